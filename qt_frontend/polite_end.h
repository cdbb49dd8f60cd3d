#pragma once
// The ends the program does not choose itself. A logout, a shutdown or Ctrl+C (SIGTERM,
// SIGHUP, SIGINT) end it as File > Exit does, so what the settings store refused is
// written; an exit() from below the program (Qt's display connection broke) writes it on
// the way out.
#include <csignal>
#include <iterator>
#include <memory>

class QSocketNotifier;

namespace plat {
class SettingsBackend;
}

namespace qtfe {

class PoliteEnd {
public:
    // While it lives, each of those signals ends every event loop, a modal box's too,
    // with status 0, and a process exit() on the main thread writes what `store` refused
    // once. A second signal of the same kind ends the process at once; a signal that was
    // ignored when the program started (nohup) stays ignored.
    explicit PoliteEnd(plat::SettingsBackend& store);
    ~PoliteEnd();
    PoliteEnd(const PoliteEnd&) = delete;
    PoliteEnd& operator=(const PoliteEnd&) = delete;

    // The application's event loop, or none when a signal came before it (in a modal
    // box of the windows' creation): the loop would not see an end asked before it ran.
    int Exec();

private:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction previous_[std::size(kSignals)] = {};
    bool installed_[std::size(kSignals)] = {};
    int pipe_[2] = {-1, -1};  // the handler writes, the event loop reads
    std::unique_ptr<QSocketNotifier> notifier_;
    bool asked_ = false;  // a signal came
};

// The program's own end has written what the store refused (File > Exit): the exit()
// that follows has nothing left to write.
void RefusedSettingsWritten();

}  // namespace qtfe
