#pragma once
// A CUPS scheduler of the test's own: its configuration, spool, logs and socket in a
// temporary folder, with one queue that prints into a file there. While it runs, this
// process (and the CUPS tools it starts) talk to it alone, so no printer of the machine
// is seen or changed, and none is left behind.
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include <sys/types.h>

#include "tests/env_override.h"

namespace qtfe::testing {

class PrivateCups {
public:
    static constexpr const char* kQueue = "marvane-test";

    // Starts the scheduler and makes the queue, accepting jobs; every wait is bounded.
    PrivateCups();
    // Stops the scheduler within a time limit and gives the process back its CUPS server.
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Why the test cannot run here (a CUPS program missing), else "".
    const std::string& Missing() const { return missing_; }
    // Why the scheduler or the queue did not come up, else "".
    const std::string& Failure() const { return failure_; }

    // cupsaccept or cupsreject on the queue; "" when done, else what went wrong.
    std::string SetAccepting(bool accepting);
    // The jobs the queue was given, finished or not.
    int Jobs() const;
    // What the queue's printer wrote once no job is left to print (within a time limit).
    QByteArray PrintedOutput() const;

private:
    std::string Start();
    std::string RunTool(const QString& program, const QStringList& arguments) const;
    std::string LogTail() const;

    std::string missing_, failure_;
    QString cupsd_, lpadmin_, accept_, reject_, ppd_;
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    std::optional<testing_support::EnvOverride> server_;  // CUPS_SERVER while it runs
};

}  // namespace qtfe::testing
