#pragma once
// Services that record what the program asks of the desktop, for the tests and the probe.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace app {

// Every message box, exception box and shell open, in order, as "message: TEXT",
// "error: TEXT" and "open: TARGET".
class EventLog {
public:
    void Add(std::string line);
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    std::function<void(const std::string&)> onLine;  // told of each line as it happens

private:
    std::vector<std::string> lines_;
};

class RecordingMessages : public plat::MessageService {
public:
    explicit RecordingMessages(EventLog& log) : log_(log) {}
    void ShowMessage(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowException(const std::string& caption, const std::string& text) override;
    void AnswerNext(bool yes) { answers_.push_back(yes); }  // unscripted questions are answered No

private:
    EventLog& log_;
    std::deque<bool> answers_;
};

class RecordingShell : public plat::ShellService {
public:
    explicit RecordingShell(EventLog& log) : log_(log) {}
    void Open(const std::string& target) override { log_.Add("open: " + target); }

private:
    EventLog& log_;
};

class SetClock : public plat::Clock {
public:
    SetClock();
    std::tm Now() const override { return now; }
    std::tm now;
};

// `input`, when set, stands for what the user does while the program pumps its
// messages; it is given how many times the pump ran before.
class InstantPump : public plat::EventPump {
public:
    void ProcessMessages() override {
        if (input) input(processed);
        ++processed;
    }
    void Sleep(int milliseconds) override { slept += milliseconds; }
    int processed = 0;
    long slept = 0;
    std::function<void(int)> input;
};

// Logs "print: setup" and "print: FORM" when given a log; `pdf` stands for a machine
// with no printer set up, `failure` for a printer that reports an error.
class RecordingPrinter : public plat::Printer {
public:
    bool SetupDialog() override;
    std::string PrintWindow(const std::string& formName) override;
    EventLog* log = nullptr;
    std::string pdf;
    std::string failure;
    int setups = 0;
    std::vector<std::string> printed;
};

class RecordingStyles : public plat::StyleService {
public:
    bool Apply(const std::string& styleName) override;
    std::vector<std::string> applied;
};

// Ending the process unwinds to whoever drives the model.
struct ExitRequested {
    int code;
};
class ThrowingExit : public plat::ProcessControl {
public:
    [[noreturn]] void Exit(int code) override { throw ExitRequested{code}; }
};

}  // namespace app
