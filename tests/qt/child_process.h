#pragma once
// A child process for a test: its standard input a socket the test writes to, its
// standard output a pipe the test reads by lines, every wait bounded by a deadline.
// A child still running when the object goes is killed and reaped.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qtfe::testing {

class ChildProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Runs `argv` (argv[0] a path) with the test's environment, changed by `env`;
    // with `quiet` its standard error goes to /dev/null. Throws when it cannot start.
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 bool quiet = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the child printed, without its newline; nullopt when it printed
    // none before the deadline or closed its output.
    std::optional<std::string> NextLine(Deadline deadline);
    // One byte on the child's standard input.
    void Input(char byte);
    void Signal(int signal);
    // The child's wait status once it ended before the deadline; else it is killed
    // and nullopt returned.
    std::optional<int> Wait(Deadline deadline);

private:
    pid_t pid_ = -1;
    int input_ = -1;   // our end of its standard input
    int output_ = -1;  // our end of its standard output
    std::string buffered_;
};

// A deadline `seconds` from now.
ChildProcess::Deadline In(int seconds);

}  // namespace qtfe::testing
