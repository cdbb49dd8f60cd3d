// The desktop printer: with no printer set up the window goes into a PDF; a PDF is
// written whole or not at all; the setup dialog only chooses the printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cups/cups.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/main_window.h"
#include "settings/program_options.h"
#include "tests/full_disk.h"
#include "tests/permissions_bind.h"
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

// A queue that refuses jobs (cupsreject) takes none, and the print says so with CUPS's
// reason instead of passing for printed; once it accepts again the page comes out of its
// printer. The queue is on a CUPS scheduler of the test's own.
TEST(QtPrinting, APrintQueueThatRefusesTheJobFailsThePrintAndOneThatTakesItPrints) {
    PrivateCups cups;
    if (!cups.Missing().empty()) GTEST_SKIP() << cups.Missing();
    ASSERT_EQ(cups.Failure(), "");
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    auto queue = std::make_unique<QPrinter>(QPrinter::HighResolution);
    queue->setPrinterName(PrivateCups::kQueue);
    ASSERT_EQ(queue->outputFormat(), QPrinter::NativeFormat) << "Qt does not see the queue";
    printer.Choose(std::move(queue));

    ASSERT_EQ(cups.SetAccepting(false), "");
    const std::string refused = FailureOf(printer);
    EXPECT_EQ(cupsLastError(), IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
    std::string reason = cupsLastErrorString();  // CUPS's words, in the user's language
    if (reason.ends_with('.')) reason.pop_back();
    EXPECT_EQ(refused.rfind("Printing failed: the printer 'marvane-test' did not take the job (", 0), 0u) << refused;
    EXPECT_NE(refused.find(reason), std::string::npos) << refused;
    EXPECT_EQ(cups.Jobs(), 0);

    ASSERT_EQ(cups.SetAccepting(true), "");
    EXPECT_EQ(FailureOf(printer), "");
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
