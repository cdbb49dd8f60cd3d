#include "tests/qt/private_cups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cups/cups.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qtfe::testing {

namespace {

constexpr int kStartMs = 15000;  // the scheduler up and listening
constexpr int kToolMs = 20000;   // one CUPS tool run
constexpr int kPrintMs = 30000;  // a job through the filters into the file
constexpr int kStopMs = 10000;   // the scheduler gone after SIGTERM

QString Find(const char* name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return path;
}

bool Write(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

bool Listening(const QString& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return up;
}

}  // namespace

PrivateCups::PrivateCups() {
    cupsd_ = Find("cupsd");
    lpadmin_ = Find("lpadmin");
    accept_ = Find("cupsaccept");
    reject_ = Find("cupsreject");
    ppd_ = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (cupsd_.isEmpty() || lpadmin_.isEmpty() || accept_.isEmpty() || reject_.isEmpty())
        missing_ = "cupsd, lpadmin, cupsaccept or cupsreject is not installed (packages cups, cups-client)";
    else if (!QFileInfo::exists(ppd_))
        missing_ = "the CUPS-PDF printer description is not installed (package cups-pdf)";
    if (missing_.empty()) failure_ = Start();
}

std::string PrivateCups::Start() {
    if (!dir_.isValid()) return "no temporary folder";
    const QDir d(dir_.path());
    const QString socketPath = d.filePath("cups.sock");
    if (QFile::encodeName(socketPath).size() >= static_cast<int>(sizeof(sockaddr_un::sun_path)))
        return "the temporary folder's path is too long for a socket: " + socketPath.toStdString();
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "tmp", "out"})
        if (!d.mkpath(sub)) return std::string("cannot make ") + sub;
    // Run as root, the scheduler runs its filters as the user lp, which must reach
    // their temporary folder.
    ::chmod(QFile::encodeName(d.path()).constData(), 0755);
    ::chmod(QFile::encodeName(d.filePath("tmp")).constData(), 01777);

    const QString files = QStringLiteral(
                              "ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                              "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                              "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup root\n")
                              .arg(d.path());
    // Only the private socket, no network, no sharing; anyone on it may do anything.
    const QString conf = QStringLiteral(
                             "Listen %1\nBrowsing No\nWebInterface No\nLogLevel info\nErrorPolicy abort-job\n"
                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
                             "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                             "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(socketPath);
    const QString filesPath = d.filePath("conf/cups-files.conf");
    const QString confPath = d.filePath("conf/cupsd.conf");
    if (!Write(filesPath, files) || !Write(confPath, conf)) return "cannot write the configuration";

    const QByteArray program = QFile::encodeName(cupsd_);
    const QByteArray confArg = QFile::encodeName(confPath);
    const QByteArray filesArg = QFile::encodeName(filesPath);
    const QByteArray out = QFile::encodeName(d.filePath("log/cupsd.out"));
    const int log = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) return std::string("cannot open the scheduler's log: ") + std::strerror(errno);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // The scheduler ends with the test, even one that dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        const char* argv[] = {"cupsd", "-f", "-c", confArg.constData(), "-s", filesArg.constData(), nullptr};
        ::execv(program.constData(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(log);
    if (pid_ < 0) return std::string("cannot start cupsd: ") + std::strerror(errno);

    QElapsedTimer clock;
    clock.start();
    while (!Listening(socketPath)) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "cupsd ended at once: " + LogTail();
        }
        if (clock.hasExpired(kStartMs)) return "cupsd did not listen within the time limit: " + LogTail();
        QThread::msleep(20);
    }

    // This process and the tools it starts now talk to this scheduler alone.
    server_.emplace("CUPS_SERVER", QFile::encodeName(socketPath).constData());
    cupsSetServer(QFile::encodeName(socketPath).constData());

    const QString device = "file://" + d.filePath("out/page.prn");
    return RunTool(lpadmin_, {"-p", kQueue, "-v", device, "-E", "-P", ppd_});
}

PrivateCups::~PrivateCups() {
    if (server_) {
        server_.reset();
        cupsSetServer(nullptr);  // read again from the environment on next use
    }
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (clock.hasExpired(kStopMs)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
}

std::string PrivateCups::RunTool(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolMs)) {
        tool.kill();
        tool.waitForFinished(kToolMs);
        return QFileInfo(program).fileName().toStdString() + " did not finish within the time limit";
    }
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0) return {};
    return QFileInfo(program).fileName().toStdString() + " failed: " + tool.readAll().toStdString() + LogTail();
}

std::string PrivateCups::SetAccepting(bool accepting) {
    return RunTool(accepting ? accept_ : reject_, {kQueue});
}

int PrivateCups::Jobs() const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

QByteArray PrivateCups::PrintedOutput() const {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active <= 0 || clock.hasExpired(kPrintMs)) break;
        QThread::msleep(50);
    }
    QFile file(QDir(dir_.path()).filePath("out/page.prn"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string PrivateCups::LogTail() const {
    QByteArray text;
    for (const char* name : {"log/cupsd.out", "log/error_log"}) {
        QFile file(QDir(dir_.path()).filePath(name));
        if (file.open(QIODevice::ReadOnly)) text += file.readAll().right(1500);
    }
    return text.toStdString();
}

}  // namespace qtfe::testing
