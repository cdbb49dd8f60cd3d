#include "app/probe_script.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string_view>

#include "app/driver.h"

namespace app {

namespace {

// Splits "verb control rest-of-line"; the rest keeps its blanks.
struct Command {
    std::string verb, control, rest;
};

Command Parse(const std::string& line) {
    Command c;
    std::istringstream in(line);
    in >> c.verb >> c.control;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    c.rest = rest;
    return c;
}

int Number(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (error == std::errc::result_out_of_range) throw std::invalid_argument("'" + text + "' is out of range");
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("'" + text + "' is not a whole number");
    return n;
}

// One of two words, as "up|down" or "yes|no": true for the first.
bool Either(const std::string& word, const char* first, const char* second) {
    if (word == first) return true;
    if (word == second) return false;
    throw std::invalid_argument("'" + word + "' is neither " + first + " nor " + second);
}

// The locale's decimal separator as the script gives it: a radix character some locale
// has. The program reads "," as the decimal comma and any other as ".", so a word, a
// digit or a sign would only hide a mistake in the script.
std::string DecimalSeparator(const std::string& word) {
    if (word == "." || word == "," || word == "\u066B") return word;  // U+066B: ps_AF's radix
    throw std::invalid_argument("'" + word + "' is not a decimal separator (one of . , \u066B)");
}

// The directory the program takes as current: the one given, or a fresh temporary
// folder removed at the end. The probe's own is restored at the end.
class WorkingDirectory {
public:
    WorkingDirectory() {
        std::error_code error;
        previous_ = std::filesystem::current_path(error);
    }
    ~WorkingDirectory() {
        std::error_code error;
        if (!previous_.empty()) std::filesystem::current_path(previous_, error);
        if (!temporary_.empty()) std::filesystem::remove_all(temporary_, error);
    }
    void Use(const std::string& dir) { std::filesystem::current_path(dir); }
    void UseTemporary() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marvane-probe-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        temporary_ = pattern;
        std::filesystem::current_path(temporary_);
    }

private:
    std::filesystem::path previous_, temporary_;
};

// UTF-8 without control characters: what a user can type, and what prints back as it is.
bool IsText(const std::string& line) {
    for (size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) return false;
        size_t length = 0;  // of the character this byte starts; 0: it starts none
        if (byte < 0x80) length = 1;
        else if (byte >= 0xC2 && byte <= 0xDF) length = 2;
        else if (byte >= 0xE0 && byte <= 0xEF) length = 3;
        else if (byte >= 0xF0 && byte <= 0xF4) length = 4;
        if (length == 0 || i + length > line.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Each command's words as the script writes them. A command is given exactly these; a
// last TEXT or DIR takes the rest of the line, blanks and all, and may be empty.
constexpr const char* kUsages[] = {
    "store NAME TEXT",  "nostore",           "decimal C",        "cwd DIR",         "start",
    "answer yes|no",    "type CONTROL TEXT", "enter CONTROL",    "click CONTROL",   "select CONTROL N",
    "choose CONTROL N", "track CONTROL N",   "spin CONTROL up|down", "exit CONTROL", "tick",
    "close FORM",       "stored NAME",       "text CONTROL",     "caption CONTROL", "items CONTROL",
    "index CONTROL",    "checked CONTROL",   "position CONTROL", "visible CONTROL", "enabled CONTROL",
    "color CONTROL",    "hint CONTROL",
};

// Throws, with the command's usage, when the line has too few or too many words.
void CheckWords(const Command& c) {
    const auto found = std::find_if(std::begin(kUsages), std::end(kUsages), [&c](std::string_view usage) {
        return usage.substr(0, usage.find(' ')) == c.verb;
    });
    if (found == std::end(kUsages)) throw std::invalid_argument("unknown command '" + c.verb + "'");
    const std::string_view usage = *found;
    const auto words = std::count(usage.begin(), usage.end(), ' ');
    const bool restIsText = usage.ends_with(" TEXT") || usage.ends_with(" DIR");
    const bool fits = words == 0   ? c.control.empty() && c.rest.empty()
                      : restIsText ? !c.control.empty()
                      : words == 1 ? !c.control.empty() && c.rest.empty()
                                   : !c.control.empty() && !c.rest.empty() && c.rest.find(' ') == std::string::npos;
    if (!fits) throw std::invalid_argument("usage: " + std::string(usage));
}

}  // namespace

int RunProbeScript(std::istream& in, std::ostream& out) {
    DriverOptions options;
    std::unique_ptr<Driver> driver;
    WorkingDirectory cwd;
    bool cwdGiven = false;
    bool ended = false;  // the program ended itself; only the store is still read
    static const std::set<std::string> queries = {"text",     "caption", "items",   "index", "checked",
                                                  "position", "visible", "enabled", "color", "hint"};
    std::string line;
    int status = 0;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsText(line)) {
            out << "probe: line " << lineNumber << ": not text (a control character or a byte that is not UTF-8)\n";
            status = 1;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        // "store NAME TEXT": the text is everything after the name.
        Command c = Parse(line);
        try {
            CheckWords(c);
            if (!driver) {
                if (c.verb == "store") {
                    options.store[c.control] = c.rest;
                    continue;
                }
                if (c.verb == "nostore") {
                    options.noStore = true;
                    continue;
                }
                if (c.verb == "decimal") {
                    options.decimal = DecimalSeparator(c.control);
                    continue;
                }
                if (c.verb == "cwd") {
                    cwd.Use(c.rest.empty() ? c.control : c.control + " " + c.rest);
                    cwdGiven = true;
                    continue;
                }
                if (c.verb != "start") throw std::invalid_argument("'" + c.verb + "' before start");
                if (!cwdGiven) cwd.UseTemporary();
                driver = std::make_unique<Driver>(options);
                driver->Events().onLine = [&out](const std::string& event) { out << event << '\n'; };
                driver->Start();
                continue;
            }
            Driver& d = *driver;
            if (c.verb == "start" || c.verb == "store" || c.verb == "nostore" || c.verb == "decimal" || c.verb == "cwd")
                throw std::invalid_argument("'" + c.verb + "' after start");
            // Once the program has ended, each line is checked as before but only the store
            // is read: the driver runs no action and a query prints nothing.
            if (c.verb == "answer") {
                const bool yes = Either(c.control, "yes", "no");
                if (!ended) d.AnswerNext(yes);
            }
            else if (c.verb == "type") d.Type(c.control, c.rest);
            else if (c.verb == "enter") d.Enter(c.control);
            else if (c.verb == "click") d.Click(c.control);
            else if (c.verb == "select") d.Select(c.control, Number(c.rest));
            else if (c.verb == "choose") d.Choose(c.control, Number(c.rest));
            else if (c.verb == "track") d.Track(c.control, Number(c.rest));
            else if (c.verb == "spin") d.Spin(c.control, Either(c.rest, "up", "down"));
            else if (c.verb == "exit") d.Exit(c.control);
            else if (c.verb == "tick") d.Tick();
            else if (c.verb == "close") d.Close(c.control);
            else if (c.verb == "stored") {
                auto value = d.Stored(c.control);
                out << c.control << " = " << (value ? *value : "<none>") << '\n';
            } else if (queries.count(c.verb)) {
                // Read first: a query that fails prints only its error line.
                const std::string value = d.Query(c.verb, c.control);
                if (!ended) out << c.control << " = " << value << '\n';
            }
            else throw std::invalid_argument("unknown command '" + c.verb + "'");
        } catch (const ExitRequested& e) {
            out << "exit: " << e.code << '\n';
            ended = true;
            if (driver) driver->StopActions();
        } catch (const std::exception& e) {
            out << "probe: " << line << ": " << e.what() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace app
