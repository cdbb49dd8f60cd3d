#pragma once
// The desktop's services for the real program: message boxes, the shell, the clock,
// the event pump, the printer, the styles and ending the process.
#include <QPrinter>
#include <memory>

#include "platform/application.h"

class QWidget;

namespace qtfe {

class ViewSet;

class QtMessages : public plat::MessageService {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowException(const std::string& caption, const std::string& text) override;
};

// Web addresses go to the browser, documents to their program, programs are started.
class DesktopShell : public plat::ShellService {
public:
    void Open(const std::string& target) override;
};

class SystemClock : public plat::Clock {
public:
    std::tm Now() const override;
};

// Handling pending input also shows the model's latest state in every window.
class QtPump : public plat::EventPump {
public:
    void Attach(ViewSet* views) { views_ = views; }
    void ProcessMessages() override;
    void Sleep(int milliseconds) override;

private:
    ViewSet* views_ = nullptr;
};

// Prints on the printer chosen in the setup dialog (a printer or a PDF file), else on
// the system's default printer, else into a PDF in the user's documents folder.
class QtPrinter : public plat::Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    void Attach(ViewSet* views) { views_ = views; }
    // Titled "Printer Setup" with an OK button: it chooses the printer, it prints nothing.
    bool SetupDialog() override;
    // The printer the next prints go to, as the setup dialog leaves it.
    void Choose(std::unique_ptr<QPrinter> printer) { chosen_ = std::move(printer); }
    // Prints the window's client area scaled to the page, without asking again. A PDF
    // file is written whole or not at all; a failure throws plat::Exception.
    std::string PrintWindow(const std::string& formName) override;

    // Where the PDF goes when no printer is set up; the documents folder when empty.
    QString documentsDir;

private:
    ViewSet* views_ = nullptr;
    std::unique_ptr<QPrinter> chosen_;  // kept from the setup dialog
};

class QtStyles : public plat::StyleService {
public:
    bool Apply(const std::string& styleName) override;
};

class ProcessExit : public plat::ProcessControl {
public:
    [[noreturn]] void Exit(int code) override;
};

// All of them for one run of the program.
struct QtServices {
    QtMessages messages;
    DesktopShell shell;
    SystemClock clock;
    QtPump pump;
    QtPrinter printer;
    QtStyles styles;
    ProcessExit process;

    plat::Services With(plat::SettingsBackend& settings);
    // The pump and the printer reach the windows once they exist.
    void Attach(ViewSet& views);
};

// Where a dialog belongs: the active window while it takes input, else none (centred
// on the screen then).
QWidget* DialogParent();

}  // namespace qtfe
