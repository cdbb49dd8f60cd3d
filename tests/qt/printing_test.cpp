// The desktop printer: with no printer set up the window goes into a PDF; a PDF is
// written whole or not at all; the setup dialog only chooses the printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cups/cups.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/main_window.h"
#include "settings/program_options.h"
#include "tests/full_disk.h"
#include "tests/permissions_bind.h"
#include "tests/qt/child_process.h"
#include "tests/qt/panel_shots.h"
#include "tests/qt/private_cups.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

TEST(QtPrinting, WithoutAPrinterTheWindowIsWrittenAsAPdfInTheDocumentsFolder) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printer.documentsDir = dir.filePath("Documents");  // made when missing
    const std::string path = printer.PrintWindow("Form1");
    const QFileInfo file(QString::fromStdString(path));
    EXPECT_EQ(file.absolutePath(), dir.filePath("Documents"));
    EXPECT_TRUE(file.fileName().startsWith("PCB Marvane ")) << path;
    EXPECT_TRUE(file.fileName().endsWith(".pdf")) << path;
    QFile pdf(file.filePath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

TEST(QtPrinting, AnUnwritablePdfIsAnErrorNotASilentDrop) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    printer.documentsDir = "/proc/no-such-folder";
    EXPECT_THROW(printer.PrintWindow("Form1"), plat::Exception);
}

// Where a PDF print goes: the one in the documents folder when no printer is set up, or
// the file chosen as "Print to File (PDF)" in Printer Setup, also through a symbolic
// link ("link.pdf" to "form.pdf"), which is written through as an editor would.
struct PdfTarget {
    const char* name;
    bool chosen;
    bool throughLink = false;
};
constexpr PdfTarget kPdfTargets[] = {
    {"no printer set up", false}, {"a PDF file chosen", true}, {"a link to a PDF file chosen", true, true}};

// A printer on `target` in `folder`, attached to the program's windows; the path of
// the file the PDF lands in ("" for the documents folder, whose file is named when it
// prints).
QString Prepare(QtPrinter& printer, Program& p, const PdfTarget& target, const QString& folder) {
    printer.Attach(p.views.get());
    printer.documentsDir = folder;
    if (!target.chosen) return {};
    const QString path = QDir(folder).filePath("form.pdf");
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    chosen->setOutputFormat(QPrinter::PdfFormat);
    chosen->setOutputFileName(path);
    if (target.throughLink) {
        chosen->setOutputFileName(QDir(folder).filePath("link.pdf"));
        QFile::link("form.pdf", chosen->outputFileName());
    }
    printer.Choose(std::move(chosen));
    return path;
}

// What the folder holds after a print into `file`: the file, and the link to it.
std::vector<std::string> Expected(const PdfTarget& target, const QString& file) {
    std::vector<std::string> names{QFileInfo(file).fileName().toStdString()};
    if (target.throughLink) names.push_back("link.pdf");
    return names;
}

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::vector<std::string> FilesIn(const QString& folder) {
    std::vector<std::string> names;
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder).entryList(filter)) names.push_back(name.toStdString());
    return names;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(QtPrinting, APdfPrintIsAWholeDocumentReadableAsTheUmaskAllows) {
    struct Umask {
        mode_t before = ::umask(022);
        ~Umask() { ::umask(before); }
    } umask;
    for (const PdfTarget& target : kPdfTargets) {
        SCOPED_TRACE(target.name);
        if (!target.chosen && HasDefaultPrinter()) continue;  // the form goes to that printer
        Program p;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QtPrinter printer;
        const QString chosen = Prepare(printer, p, target, dir.path());
        const std::string shown = printer.PrintWindow("Form1");
        EXPECT_EQ(shown.empty(), target.chosen) << "only the fallback PDF is told to the user";
        const QString path = target.chosen ? chosen : QString::fromStdString(shown);
        EXPECT_EQ(FilesIn(dir.path()), Expected(target, path)) << "no temporary file is left";
        if (target.throughLink) {
            EXPECT_TRUE(QFileInfo(dir.filePath("link.pdf")).isSymLink());
        }
        const QByteArray pdf = Contents(path);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_GT(pdf.size(), 1000);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0644u);
    }
}

// The most any pixel's channels differ: 0 for a grey picture (a little for JPEG's rounding).
int ColourSpread(const QImage& image) {
    int spread = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const auto [low, high] = std::minmax({c.red(), c.green(), c.blue()});
            spread = std::max(spread, high - low);
        }
    return spread;
}

// The page as the chosen printer sets it up: A5 across and in grey, not the default
// portrait page in colour.
TEST(QtPrinting, AChosenPdfFileKeepsThePrintersPageSetup) {
    Program p;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrinter printer;
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    chosen->setOutputFileName(dir.filePath("a5.pdf"));
    chosen->setPageSize(QPageSize(QPageSize::A5));
    chosen->setPageOrientation(QPageLayout::Landscape);
    chosen->setColorMode(QPrinter::GrayScale);
    printer.Attach(p.views.get());
    printer.Choose(std::move(chosen));
    printer.PrintWindow("Form1");
    const QByteArray pdf = Contents(dir.filePath("a5.pdf"));
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 419.5, 1.0);
    // The window's picture is the PDF's one image stream.
    const qsizetype start = pdf.indexOf("stream\n", pdf.indexOf("/Subtype /Image")) + 7;
    const QImage picture = QImage::fromData(pdf.mid(start, pdf.indexOf("endstream", start) - start));
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(ColourSpread(picture), 4);
}

const QByteArray kYesterdaysPrint = "%PDF-1.4 the form printed yesterday";

// An earlier print in the chosen file, read-only when asked.
void PrintedYesterday(const QString& path, bool readOnly) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kYesterdaysPrint);
    old.close();
    if (readOnly) {
        ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
}

// The message of a print that fails, "" when it does not.
std::string FailureOf(QtPrinter& printer) {
    try {
        printer.PrintWindow("Form1");
    } catch (const plat::Exception& e) {
        return e.message();
    }
    return {};
}

// On a full disk the print fails with the reason and the folder is as it was: no part
// of a PDF under the target's name, no temporary file, a chosen file's old content.
TEST(QtPrinting, AFullDiskFailsThePrintAndChangesNothing) {
    for (const PdfTarget& target : kPdfTargets) {
        SCOPED_TRACE(target.name);
        if (!target.chosen && HasDefaultPrinter()) continue;
        Program p;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QtPrinter printer;
        const QString chosen = Prepare(printer, p, target, dir.path());
        if (target.chosen) PrintedYesterday(chosen, false);
        std::string message;
        {
            testing_support::FullDisk full;
            message = FailureOf(printer);
        }
        const std::string reason = "' could not be written (" + std::string(std::strerror(EFBIG)) + ").";
        if (target.chosen) {
            const QString named = target.throughLink ? dir.filePath("link.pdf") : chosen;  // as the user chose it
            EXPECT_EQ(message, "The form could not be printed: '" + named.toStdString() + reason);
            EXPECT_EQ(FilesIn(dir.path()), Expected(target, chosen));
            EXPECT_EQ(Contents(chosen), kYesterdaysPrint);
        } else {
            const std::string start = "The form could not be printed: '" + dir.filePath("PCB Marvane ").toStdString();
            EXPECT_EQ(message.rfind(start, 0), 0u) << message;
            EXPECT_TRUE(message.ends_with(".pdf" + reason)) << message;
            EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{});
        }
    }
}

// A PDF file the user made read-only is not replaced, though its folder takes new
// files: the print fails as writing into it would.
TEST(QtPrinting, AReadOnlyPdfFileIsNotReplaced) {
    for (const PdfTarget& target : kPdfTargets) {
        if (!target.chosen) continue;
        SCOPED_TRACE(target.name);
        Program p;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QtPrinter printer;
        const QString chosen = Prepare(printer, p, target, dir.path());
        PrintedYesterday(chosen, true);
        std::string message;
        {
            testing_support::PermissionsBind bind;
            message = FailureOf(printer);
        }
        EXPECT_TRUE(message.ends_with("' could not be written (" + std::string(std::strerror(EACCES)) + ")."))
            << message;
        EXPECT_EQ(FilesIn(dir.path()), Expected(target, chosen));
        EXPECT_EQ(Contents(chosen), kYesterdaysPrint);
    }
}

// A FIFO or a device under the chosen PDF's name (or at the end of its link) is never
// opened or replaced: a FIFO would hold the program until something read it, and as
// root "/dev/null" chosen in Printer Setup would be replaced. The print fails and says why.
struct Node {
    const char* what;
    int (*make)(const char* path);  // 0 on success
    mode_t kind;
};
constexpr Node kNodes[] = {
    {"named pipe", [](const char* path) { return ::mkfifo(path, 0600); }, S_IFIFO},
    {"character device", [](const char* path) { return ::mknod(path, S_IFCHR | 0666, makedev(1, 3)); }, S_IFCHR},
};

// "a link to a PDF file chosen" as "ALinkToAPDFFileChosen", for a test's name.
std::string Joined(const char* words) {
    std::string name;
    bool start = true;
    for (const char* c = words; *c != '\0'; ++c) {
        if (*c == ' ') {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        start = false;
    }
    return name;
}

using NodeCase = std::tuple<PdfTarget, Node>;
std::string NodeCaseName(const ::testing::TestParamInfo<NodeCase>& info) {
    const auto& [target, node] = info.param;
    return Joined(target.name) + "_" + Joined(node.what);
}

class ANodeUnderThePdfsName : public ::testing::TestWithParam<NodeCase> {};

TEST_P(ANodeUnderThePdfsName, IsLeftAsItWas) {
    const auto& [target, node] = GetParam();
    Program p;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrinter printer;
    const QString chosen = Prepare(printer, p, target, dir.path());
    const QByteArray path = QFile::encodeName(chosen);
    if (node.make(path.constData()) != 0) {
        const int error = errno;
        GTEST_SKIP() << "a " << node.what << " cannot be made here (" << std::strerror(error) << ")";
    }
    ::alarm(20);  // an open of the FIFO for writing would wait for a reader
    const std::string message = FailureOf(printer);
    ::alarm(0);
    const QString named = target.throughLink ? dir.filePath("link.pdf") : chosen;
    EXPECT_EQ(message, "The form could not be printed: '" + named.toStdString() +
                           "' could not be written (it is not a regular file).");
    struct stat info {};
    ASSERT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, node.kind);
    EXPECT_EQ(FilesIn(dir.path()), Expected(target, chosen));
}

INSTANTIATE_TEST_SUITE_P(QtPrinting, ANodeUnderThePdfsName,
                         // The chosen files: the fallback PDF's name is a new one at each print.
                         ::testing::Combine(::testing::Values(kPdfTargets[1], kPdfTargets[2]),
                                            ::testing::ValuesIn(kNodes)),
                         NodeCaseName);

// A documents folder that is a link to a folder since removed is named as the reason.
TEST(QtPrinting, ADocumentsFolderLinkToNothingIsTheReasonGiven) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer: the form goes there";
    Program p;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrinter printer;
    printer.Attach(p.views.get());
    ASSERT_TRUE(QFile::link(dir.filePath("removed"), dir.filePath("Documents")));
    printer.documentsDir = dir.filePath("Documents");
    const std::string message = FailureOf(printer);
    EXPECT_TRUE(message.ends_with(".pdf' could not be written (its folder is a symbolic link to nothing).")) << message;
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"Documents"});
}

// The form printed to the private queue by a child process that, as the program, does
// not link libcups, and that refuses to print should libcups be loaded before: the
// libcups the print asks whether the queue took the job is then Qt's CUPS plugin's. The
// child finds the scheduler through CUPS_SERVER, which `PrivateCups` sets in this
// process's environment. The print's failure, "" when it printed; nullopt, with a
// failure added, when the child could not print so.
std::optional<std::string> PrintedByAChild() {
    ChildProcess child({MARVANE_PRINT_TO_QUEUE, PrivateCups::kQueue}, {{"QT_QPA_PLATFORM", "offscreen"}});
    const std::optional<std::string> told = child.NextLine(In(60));
    const std::optional<int> status = child.Wait(In(30));
    if (!status) {
        ADD_FAILURE() << "the printing child was still running at the deadline";
        return std::nullopt;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0 || !told) {
        ADD_FAILURE() << "the printing child ended with status " << *status << ": " << told.value_or("(nothing told)");
        return std::nullopt;
    }
    return told;
}

// CUPS's words for a job the queue refuses, in the user's language, as this process is
// told them when it offers the queue a job of its own; without the closing full stop.
std::string RefusalReason() {
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, PrivateCups::kQueue, "refused", 0, nullptr);
    EXPECT_EQ(job, 0) << "the queue took a job";
    EXPECT_EQ(cupsLastError(), IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
    std::string reason = cupsLastErrorString();
    EXPECT_FALSE(reason.empty());
    if (reason.ends_with('.')) reason.pop_back();
    return reason;
}

// A queue that refuses jobs (cupsreject) takes none, and the print says so with CUPS's
// reason instead of passing for printed; once it accepts again the page comes out of its
// printer. The queue is on a CUPS scheduler of the test's own.
TEST(QtPrinting, APrintQueueThatRefusesTheJobFailsThePrintAndOneThatTakesItPrints) {
    PrivateCups cups;
    if (!cups.Missing().empty()) GTEST_SKIP() << cups.Missing();
    ASSERT_EQ(cups.Failure(), "");

    ASSERT_EQ(cups.SetAccepting(false), "");
    const std::optional<std::string> refused = PrintedByAChild();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, "Printing failed: the printer 'marvane-test' did not take the job (" + RefusalReason() + ").");
    EXPECT_EQ(cups.Jobs(), 0);

    ASSERT_EQ(cups.SetAccepting(true), "");
    EXPECT_EQ(PrintedByAChild(), "");
    EXPECT_EQ(cups.Jobs(), 1);
    const QByteArray page = cups.PrintedOutput();  // the queue's printer speaks PostScript
    EXPECT_TRUE(page.startsWith("%!PS")) << page.left(200).toStdString();
    EXPECT_GT(page.size(), 1000);
}

// Runs `look` on the print dialog while its exec() shows it, then closes it. The timer
// fires in the dialog's own event loop, where the dialog is up; should it fire sooner
// it looks again, a bounded number of times.
void WhileTheDialogShows(const std::function<void(QPrintDialog&)>& look, int tries = 200) {
    QTimer::singleShot(0, [look, tries] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible()) {
                look(*dialog);
                dialog->reject();
                return;
            }
        if (tries > 0) WhileTheDialogShows(look, tries - 1);
    });
}

TEST(QtPrinting, PrinterSetupIsTitledSoAndAcceptsWithOk) {
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    for (const std::string& style : settings::StyleNames()) {
        SCOPED_TRACE(style);
        ChooseStyle(p, style);
        bool shown = false;
        WhileTheDialogShows([&](QPrintDialog& dialog) {
            shown = true;
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Printer Setup");
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text().toStdString(), "OK");
            EXPECT_TRUE(ok->isVisible());
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                EXPECT_FALSE(button->isVisible() && button->text().remove('&') == "Print")
                    << "a button still says it prints";
            const QString dir = QStringLiteral(MARVANE_ARTIFACT_DIR);
            EXPECT_TRUE(QDir().mkpath(dir));
            const QString file = dir + "/printer_setup_" + QString::fromStdString(StyleStem(style)) + ".png";
            EXPECT_TRUE(dialog.grab().save(file, "PNG"));
        });
        EXPECT_FALSE(printer.SetupDialog());
        EXPECT_TRUE(shown);
    }
}

// What became of one Printer Setup run: whether it chose, the file name its window
// showed, the text of each box it put up, and whether it was still open once OK was done.
struct SetupRun {
    bool accepted = false;
    QString shownFile;
    std::vector<std::string> boxes;
    bool openAfterOk = false;
};

// A printer attached to the program's windows, with the PDF file `chosen` as if chosen in
// Printer Setup.
void ChoosePdfFile(QtPrinter& printer, Program& p, const QString& chosen) {
    printer.Attach(p.views.get());
    auto file = std::make_unique<QPrinter>(QPrinter::HighResolution);
    file->setOutputFormat(QPrinter::PdfFormat);
    file->setOutputFileName(chosen);
    printer.Choose(std::move(file));
}

// Runs Printer Setup on `printer` and presses OK once, as a user would; every box is
// answered Yes (Qt's question whether to overwrite a file) or OK, and a window still
// open after the press is cancelled. Bounded: after 10 s the window is cancelled.
SetupRun PressOkInPrinterSetup(QtPrinter& printer) {
    SetupRun run;
    bool pressed = false, clicked = false;
    QElapsedTimer clock;
    clock.start();
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                run.boxes.push_back(box->text().toStdString());
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->button(QMessageBox::Ok))->click();
                return;
            }
        for (QWidget* window : windows) {
            auto* dialog = qobject_cast<QPrintDialog*>(window);
            if (!dialog || !dialog->isVisible()) continue;
            if (!pressed) {
                pressed = true;
                if (auto* name = dialog->findChild<QLineEdit*>("filename")) run.shownFile = name->text();
                QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                // From a timer of its own: the press may put up a box, which this one answers.
                QTimer::singleShot(0, ok, [ok, &clicked] {
                    ok->click();
                    clicked = true;
                });
            } else if (clicked || clock.hasExpired(10000)) {
                run.openAfterOk = clicked;
                dialog->reject();
            }
            return;
        }
    });
    driver.start();
    run.accepted = printer.SetupDialog();
    return run;
}

// Should the window open a named pipe, the open waits for a reader: after `seconds` this
// thread becomes that reader, so the test ends and tells, rather than hanging.
class PipeReaderWatchdog {
public:
    PipeReaderWatchdog(const QString& path, int seconds)
        : thread_([this, name = QFile::encodeName(path), seconds] {
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stop_; })) return;
              struct stat info {};
              if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) return;
              fired_ = true;
              reader_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          }) {}
    ~PipeReaderWatchdog() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        done_.notify_all();
        thread_.join();
        if (reader_ >= 0) ::close(reader_);
    }
    bool Fired() {
        std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool stop_ = false, fired_ = false;
    int reader_ = -1;
    std::thread thread_;
};

// A listening Unix socket at `path`, for as long as it lives.
struct BoundSocket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    explicit BoundSocket(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), std::min(sizeof address.sun_path - 1, size_t(name.size())));
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    }
    ~BoundSocket() { ::close(fd); }
};

// The file chosen in Printer Setup as the window opens, and what OK does with it: a
// file, or a name nothing has, is taken (an earlier file after Qt's question whether to
// overwrite it); anything else is refused with a box saying what it is, and the window
// stays open. Pressing OK never waits, though a named pipe has no reader.
enum class Made { Nothing, File, Fifo, Socket, Folder, Device };
struct SetupFile {
    const char* name;
    Made made;
    bool throughLink;     // chosen by a symbolic link to it
    const char* refusal;  // what the box says it is; nullptr when taken
};
constexpr SetupFile kSetupFiles[] = {
    {"a new file", Made::Nothing, false, nullptr},
    {"an earlier PDF", Made::File, false, nullptr},
    {"a link to an earlier PDF", Made::File, true, nullptr},
    {"a named pipe", Made::Fifo, false, " is a named pipe (FIFO), not a file: "},
    {"a link to a named pipe", Made::Fifo, true, " is a named pipe (FIFO), not a file: "},
    {"a socket", Made::Socket, false, " is a socket, not a file."},
    {"a device", Made::Device, false, " is a device, not a file."},
    {"a folder", Made::Folder, false, " is a folder, not a file."},
};

TEST(QtPrinting, PrinterSetupTakesOnlyAFileAndNeverWaitsOnOne) {
    for (const SetupFile& choice : kSetupFiles) {
        SCOPED_TRACE(choice.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = choice.made == Made::Device ? QStringLiteral("/dev/null") : dir.filePath("form.pdf");
        std::unique_ptr<BoundSocket> socket;
        switch (choice.made) {
            case Made::File: PrintedYesterday(target, false); break;
            case Made::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0); break;
            case Made::Socket: socket = std::make_unique<BoundSocket>(target); break;
            case Made::Folder: ASSERT_TRUE(QDir().mkdir(target)); break;
            case Made::Nothing:
            case Made::Device: break;
        }
        QString chosen = target;
        if (choice.throughLink) {
            chosen = dir.filePath("link.pdf");
            ASSERT_TRUE(QFile::link("form.pdf", chosen));
        }
        Program p;
        QtPrinter printer;
        ChoosePdfFile(printer, p, chosen);

        PipeReaderWatchdog watchdog(target, 5);
        const SetupRun run = PressOkInPrinterSetup(printer);
        EXPECT_FALSE(watchdog.Fired()) << "Printer Setup waited on the named pipe";
        EXPECT_EQ(run.shownFile, chosen);
        EXPECT_EQ(run.accepted, choice.refusal == nullptr);
        EXPECT_EQ(run.openAfterOk, choice.refusal != nullptr);
        if (choice.refusal) {
            ASSERT_EQ(run.boxes.size(), 1u);
            EXPECT_EQ(run.boxes[0].rfind(chosen.toStdString() + choice.refusal, 0), 0u) << run.boxes[0];
            EXPECT_TRUE(run.boxes[0].ends_with("\nPlease choose a different file name.")) << run.boxes[0];
        }
    }
}

// Run as root, a name in a user's folder is checked with the user's rights as OK is
// pressed: Qt opens it to append, making it for a moment when it is new. The user's link
// to a new name in a root-only folder is refused as a file the user cannot write, and
// nothing is made there; a new name of the user's own is taken and leaves nothing.
TEST(QtPrinting, PrinterSetupChecksAUsersFileWithTheUsersRights) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it checks a user's file as root";
    constexpr uid_t kUser = 1001;
    constexpr gid_t kGroup = 1001;
    for (const bool toRootsFolder : {true, false}) {
        SCOPED_TRACE(toRootsFolder ? "a link to a root-only folder" : "a new name in the user's folder");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                          QFileDevice::ExeOther));
        const QString home = dir.filePath("home"), rootOnly = dir.filePath("root-only");
        ASSERT_TRUE(QDir().mkdir(home) && QDir().mkdir(rootOnly));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), kUser, kGroup), 0);
        const QString chosen = home + "/form.pdf";
        if (toRootsFolder) {
            ASSERT_TRUE(QFile::link(rootOnly + "/form.pdf", chosen));
            ASSERT_EQ(::lchown(QFile::encodeName(chosen).constData(), kUser, kGroup), 0);
        }
        Program p;
        QtPrinter printer;
        ChoosePdfFile(printer, p, chosen);

        const SetupRun run = PressOkInPrinterSetup(printer);
        EXPECT_TRUE(FilesIn(rootOnly).empty()) << "a file was made in root's folder";
        EXPECT_EQ(FilesIn(home), toRootsFolder ? std::vector<std::string>{"form.pdf"} : std::vector<std::string>{});
        EXPECT_EQ(run.accepted, !toRootsFolder);
        if (toRootsFolder) {
            ASSERT_EQ(run.boxes.size(), 1u);
            EXPECT_NE(run.boxes[0].find(" is not writable."), std::string::npos) << run.boxes[0];
        }
    }
}

TEST(QtPrinting, TheProgressBarShowsEachStepOfThePrintLoop) {
    Program p;
    QtPump pump;  // the real waits, which the loop makes between its steps
    pump.Attach(p.views.get());
    auto& bar = p.model->Form1().Get<plat::ProgressBar>("ProgressBar3");
    bar.visible = true;
    for (int step : {0, 40, 100}) {
        bar.SetPosition(step);
        pump.Sleep(0);
        auto& shown = p.WidgetAs<QProgressBar>("Form1", "ProgressBar3");
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.value(), step);
    }
}

}  // namespace
}  // namespace qtfe::testing
