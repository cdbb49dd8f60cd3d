#include "qt_frontend/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <cstdlib>
#include <ctime>

#include "platform/desktop_programs.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/polite_end.h"
#include "qt_frontend/print_page.h"
#include "qt_frontend/printer_setup_dialog.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/style_palettes.h"
#include "qt_frontend/view_set.h"
#include "qt_frontend/window_view.h"

namespace qtfe {

QWidget* DialogParent() {
    QWidget* active = QApplication::activeWindow();
    return active && active->isEnabled() ? active : nullptr;
}

// ---- messages ------------------------------------------------------------------

namespace {

int RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, ToQt(caption), ToQt(text), buttons, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int answer = box.exec();
    // The focus goes back to the field it came from, whether or not a window manager
    // passes it on when the box closes.
    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    return answer;
}

}  // namespace

// The plain box of notices and input checks: the text and OK, no icon.
void QtMessages::ShowMessage(const std::string& caption, const std::string& text) {
    RunBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::AskYesNo(const std::string& caption, const std::string& text) {
    return RunBox(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void QtMessages::ShowException(const std::string& caption, const std::string& text) {
    RunBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

// ---- shell, clock, pump ----------------------------------------------------------

namespace {

// The desktop's opener, through Qt; on a platform whose plugin opens nothing (the
// offscreen one), xdg-open itself, which Qt would have asked on a desktop.
void OpenWithDesktop(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

}  // namespace

void DesktopShell::Open(const std::string& target) {
    // The system calculator and text editor are asked for by their Windows names.
    if (target == "calc.exe" || target == "notepad.exe") {
        const plat::DesktopEnvironment env = plat::DesktopEnvironment::FromProcess();
        const auto command = target == "calc.exe" ? plat::FindCalculator(env) : plat::FindTextEditor(env);
        if (!command) return;  // none on this desktop: nothing happens
        QStringList arguments;
        for (size_t i = 1; i < command->size(); ++i) arguments << ToQt((*command)[i]);
        QProcess::startDetached(ToQt(command->front()), arguments);
        return;
    }
    const QString what = ToQt(target);
    const QUrl url(what);
    if (url.isValid() && url.scheme().size() > 1) {
        OpenWithDesktop(url);
        return;
    }
    // A document goes to the desktop's opener whatever its mode bits say: on a FAT or
    // NTFS mount, or after a "chmod -R 755", every file looks like a program, and a file
    // named as a document is never run. What cannot be opened fails silently.
    OpenWithDesktop(QUrl::fromLocalFile(QFileInfo(what).absoluteFilePath()));
}

std::tm SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void QtPump::ProcessMessages() {
    if (views_) views_->RefreshAll();
    QApplication::processEvents();
}

// Before the wait the windows take the model's latest state, handling no input: a
// progress bar paints its new position at once, as it does while a loop waits.
void QtPump::Sleep(int milliseconds) {
    if (views_) views_->RefreshAll();
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// ---- printer ---------------------------------------------------------------------

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::SetupDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (chosen_) {
        printer->setPrinterName(chosen_->printerName());
        printer->setOutputFileName(chosen_->outputFileName());
    }
    PrinterSetupDialog dialog(printer.get(), DialogParent());
    if (dialog.exec() != QDialog::Accepted) return false;
    Choose(std::move(printer));
    return true;
}

std::string QtPrinter::PrintWindow(const std::string& formName) {
    WindowView* view = views_ ? views_->Find(formName) : nullptr;
    if (!view) return {};
    QPrinter fallback(QPrinter::HighResolution);
    QPrinter* printer = chosen_.get();
    std::string pdf;
    if (!printer) {
        printer = &fallback;
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        if (!system.isNull()) {
            printer->setPrinterName(system.printerName());
        } else {
            QString dir = documentsDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                 : documentsDir;
            if (dir.isEmpty()) dir = QDir::homePath();
            const QString name = QStringLiteral("PCB Marvane %1.pdf")
                                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
            const QString path = QDir(dir).filePath(name);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            pdf = FromQt(path);
        }
    }
    views_->RefreshAll();  // the window as the model has it now, without the print progress
    PrintPage(view->Window().Client().grab(), *printer);
    return pdf;
}

// ---- styles, exit ------------------------------------------------------------------

bool QtStyles::Apply(const std::string& styleName) { return ApplyStyle(styleName); }

// The application has just written what the settings store refused: the exit leaves
// it at that.
void ProcessExit::Exit(int code) {
    RefusedSettingsWritten();
    std::exit(code);
}

// ---- the bundle --------------------------------------------------------------------

plat::Services QtServices::With(plat::SettingsBackend& settings) {
    return {.messages = &messages, .shell = &shell, .clock = &clock, .pump = &pump,
            .printer = &printer, .styles = &styles, .process = &process, .settings = &settings};
}

void QtServices::Attach(ViewSet& views) {
    pump.Attach(&views);
    printer.Attach(&views);
}

}  // namespace qtfe
