#include "app/input_keys.h"

#include <map>
#include <sstream>
#include <utility>

#include "app/main_window.h"
#include "platform/exceptions.h"
#include "platform/resources.h"

namespace app {

namespace {

constexpr int kEnter = 13;
constexpr const char* kTable = "keys/Form1.txt";

struct FamilyName {
    const char* name;
    KeyFamily family;
    std::vector<plat::EventKind> events;  // the handlers of a row, in order
};

const std::vector<FamilyName>& Families() {
    using plat::EventKind;
    static const std::vector<FamilyName> families = {
        {"solve+swallow", KeyFamily::SolveAndSwallow, {EventKind::KeyDown, EventKind::KeyPress}},
        {"swallow", KeyFamily::Swallow, {EventKind::KeyPress}},
        {"solve", KeyFamily::Solve, {EventKind::KeyDown}},
        {"spin", KeyFamily::Spin, {EventKind::Changing, EventKind::Click}},
    };
    return families;
}

const FamilyName& Of(KeyFamily family) {
    for (const auto& f : Families())
        if (f.family == family) return f;
    throw plat::DescriptionError("unknown key family");
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// One behaviour per event: the key-down solves on Enter, the key-press drops Enter, and
// a spin button solves both before and after it moves (a change is never vetoed).
plat::Handler Behaviour(TForm1& form, plat::EventKind event) {
    switch (event) {
        case plat::EventKind::KeyDown:
            return [&form](plat::EventArgs& e) {
                if (e.key == kEnter) form.Button1Click();
            };
        case plat::EventKind::KeyPress:
            return [](plat::EventArgs& e) {
                if (e.key == kEnter) e.key = 0;
            };
        default:
            return [&form](plat::EventArgs&) { form.Button1Click(); };
    }
}

bool Inside(const plat::Control& control, const plat::Control& panel) {
    for (const plat::Control* c = &control; c; c = c->Parent())
        if (c == &panel) return true;
    return false;
}

}  // namespace

std::vector<KeyRow> ParseKeyTable(const std::string& text, const std::string& source) {
    std::vector<KeyRow> rows;
    std::string panel;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = source + ":" + std::to_string(number);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string& first = words.front();
        if (first.front() == '[') {
            if (words.size() != 1 || first.size() < 3 || first.back() != ']')
                throw plat::DescriptionError(where + ": expected [PanelName]");
            panel = first.substr(1, first.size() - 2);
            continue;
        }
        if (panel.empty()) throw plat::DescriptionError(where + ": a row before the first [PanelName]");
        if (words.size() < 2) throw plat::DescriptionError(where + ": expected a control, a family and handlers");
        const FamilyName* family = nullptr;
        for (const auto& f : Families())
            if (words[1] == f.name) family = &f;
        if (!family) throw plat::DescriptionError(where + ": unknown family '" + words[1] + "'");
        std::vector<std::string> handlers(words.begin() + 2, words.end());
        if (handlers.size() != family->events.size())
            throw plat::DescriptionError(where + ": " + family->name + " takes " +
                                         std::to_string(family->events.size()) + " handler names");
        rows.push_back({where, panel, first, family->family, std::move(handlers)});
    }
    return rows;
}

void BindKeyTable(TForm1& form, const std::vector<KeyRow>& rows) {
    std::map<std::string, plat::EventKind> registered;  // handler names of this table
    for (const KeyRow& row : rows) {
        plat::Control* panel = form.Find(row.panel);
        if (!panel) throw plat::DescriptionError(row.where + ": no panel '" + row.panel + "' in " + form.Name());
        plat::Control* control = form.Find(row.control);
        if (!control) throw plat::DescriptionError(row.where + ": no control '" + row.control + "' in " + form.Name());
        if (!Inside(*control, *panel))
            throw plat::DescriptionError(row.where + ": " + row.control + " is not on " + row.panel);
        if (row.family == KeyFamily::Spin && control->Kind() != plat::ControlKind::UpDown)
            throw plat::DescriptionError(row.where + ": " + row.control + " is no spin button");
        const std::vector<plat::EventKind>& events = Of(row.family).events;
        for (size_t i = 0; i < events.size(); ++i) {
            const plat::EventKind event = events[i];
            const std::string& name = row.handlers[i];
            if (control->HasHandler(event))
                throw plat::DescriptionError(row.where + ": " + row.control + "." + plat::EventPropertyName(event) +
                                             " is bound already");
            auto [it, added] = registered.emplace(name, event);
            if (!added && it->second != event)
                throw plat::DescriptionError(row.where + ": handler '" + name + "' serves " +
                                             plat::EventPropertyName(it->second) + " already");
            if (added && form.FindHandler(name))
                throw plat::DescriptionError(row.where + ": handler '" + name + "' is registered already");
            if (added) form.RegisterHandler(name, Behaviour(form, event));
            control->Bind(event, name, *form.FindHandler(name));
        }
    }
}

void BindInputKeys(TForm1& form) { BindKeyTable(form, ParseKeyTable(plat::LoadResource(kTable), kTable)); }

}  // namespace app
