#include "qt_frontend/polite_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "platform/settings_store.h"

namespace qtfe {

namespace {

// The pipe's write end while a PoliteEnd lives, else -1.
volatile std::sig_atomic_t gSignalPipe = -1;

// Only what is safe in a signal handler: one byte into the pipe the event loop watches.
void NoteEndSignal(int signal) {
    const int savedErrno = errno;
    const int fd = gSignalPipe;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// The store whose refused values an exit() still writes, and the thread that may.
std::atomic<plat::SettingsBackend*> gLastWrite{nullptr};
std::atomic<std::thread::id> gMainThread{};

void WriteRefusedAtExit() {
    // An exit() on another thread leaves the store alone: the main thread may be using it.
    if (std::this_thread::get_id() != gMainThread.load()) return;
    plat::SettingsBackend* store = gLastWrite.exchange(nullptr);
    if (store == nullptr) return;
    try {
        store->WriteRefused();
    } catch (...) {
        // Nothing may escape an exit handler; the values are lost as they were before.
    }
}

}  // namespace

PoliteEnd::PoliteEnd(plat::SettingsBackend& store) {
    gMainThread.store(std::this_thread::get_id());
    gLastWrite.store(&store);
    static const bool registered = std::atexit(WriteRefusedAtExit) == 0;
    (void)registered;

    // Without the pipe the signals keep their default action: the program ends unwritten.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char bytes[16];
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        asked_ = true;
        // Ends every running event loop, not only the innermost, and any started later
        // returns at once: the run ends as File > Exit ends it, by the model's own end.
        QCoreApplication::exit(0);
    });
    gSignalPipe = pipe_[1];

    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (::sigaction(kSignals[i], nullptr, &previous_[i]) != 0) continue;
        if (!(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN) continue;
        struct sigaction polite = {};
        polite.sa_handler = NoteEndSignal;
        sigemptyset(&polite.sa_mask);
        // A second signal ends the process at once, should the polite end be stuck.
        polite.sa_flags = SA_RESTART | SA_RESETHAND;
        installed_[i] = ::sigaction(kSignals[i], &polite, nullptr) == 0;
    }
}

PoliteEnd::~PoliteEnd() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (installed_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
    gSignalPipe = -1;
    notifier_.reset();
    for (int fd : pipe_)
        if (fd >= 0) ::close(fd);
    gLastWrite.store(nullptr);
}

// QCoreApplication::exec() forgets an exit() that came before it.
int PoliteEnd::Exec() { return asked_ ? 0 : QCoreApplication::exec(); }

void RefusedSettingsWritten() { gLastWrite.store(nullptr); }

}  // namespace qtfe
