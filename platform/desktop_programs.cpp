#include "platform/desktop_programs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/settings_file.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// XDG base directories: the user's own first, then the system's.
std::vector<fs::path> DataDirs(const DesktopEnvironment& env) {
    std::vector<fs::path> dirs;
    if (!env.dataHome.empty() && env.dataHome[0] == '/') dirs.emplace_back(env.dataHome);
    else if (!env.home.empty()) dirs.push_back(fs::path(env.home) / ".local/share");
    for (const std::string& d : SplitList(env.dataDirs.empty() ? "/usr/local/share:/usr/share" : env.dataDirs, ':'))
        if (d[0] == '/') dirs.emplace_back(d);
    return dirs;
}

std::vector<fs::path> ConfigDirs(const DesktopEnvironment& env) {
    std::vector<fs::path> dirs;
    if (!env.configHome.empty() && env.configHome[0] == '/') dirs.emplace_back(env.configHome);
    else if (!env.home.empty()) dirs.push_back(fs::path(env.home) / ".config");
    for (const std::string& d : SplitList(env.configDirs.empty() ? "/etc/xdg" : env.configDirs, ':'))
        if (d[0] == '/') dirs.emplace_back(d);
    return dirs;
}

// The keys of one group of an ini-style file. Read as the settings file is: what is not
// a regular file (a named pipe would wait for a writer, a link to /dev/zero never ends)
// counts as no file.
std::map<std::string, std::string> ReadGroup(const fs::path& file, const std::string& group) {
    std::map<std::string, std::string> keys;
    const settings_file::ReadResult read = settings_file::ReadFile(atomic_file::ResolveLinks(file.string()));
    if (read.state != settings_file::ReadState::Read) return keys;
    std::istringstream in(read.content);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inside = line == "[" + group + "]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inside || eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t"));
            s.erase(s.find_last_not_of(" \t") + 1);
            return s;
        };
        keys.emplace(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return keys;
}

struct Entry {
    std::string id;  // "org.example.Calc.desktop", with sub-folders joined by "-"
    fs::path file;
};

// Every desktop entry, the first of each id winning (the user's over the system's).
std::vector<Entry> Entries(const DesktopEnvironment& env) {
    std::vector<Entry> entries;
    std::map<std::string, bool> seen;
    for (const fs::path& data : DataDirs(env)) {
        const fs::path apps = data / "applications";
        std::error_code error;
        if (!fs::is_directory(apps, error)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(apps, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error))
            if (it->path().extension() == ".desktop") files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::string id = fs::relative(f, apps, error).string();
            for (char& c : id)
                if (c == '/') c = '-';
            if (seen[id]) continue;
            seen[id] = true;
            entries.push_back({id, f});
        }
    }
    return entries;
}

// A usable graphical application's command; nothing for other entries.
std::optional<Command> Launchable(const fs::path& file) {
    auto keys = ReadGroup(file, "Desktop Entry");
    if (keys["Type"] != "Application" || keys["Terminal"] == "true" || keys["Hidden"] == "true") return std::nullopt;
    Command command = ExecCommand(keys["Exec"]);
    if (command.empty()) return std::nullopt;
    return command;
}

bool HasCategory(const fs::path& file, const std::string& category) {
    for (const std::string& c : SplitList(ReadGroup(file, "Desktop Entry")["Categories"], ';'))
        if (c == category) return true;
    return false;
}

std::optional<Command> ByCategory(const DesktopEnvironment& env, const std::string& category) {
    for (const Entry& e : Entries(env))
        if (HasCategory(e.file, category))
            if (auto command = Launchable(e.file)) return command;
    return std::nullopt;
}

std::optional<Command> OnPath(const DesktopEnvironment& env, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (const std::string& dir : SplitList(env.path, ':')) {
            const fs::path candidate = fs::path(dir) / name;
            if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) return Command{candidate.string()};
        }
    return std::nullopt;
}

// The default application of a MIME type, from the mimeapps.list files in their order
// of precedence.
std::optional<Command> DefaultFor(const DesktopEnvironment& env, const std::string& mime) {
    std::vector<fs::path> lists;
    for (const fs::path& d : ConfigDirs(env)) lists.push_back(d / "mimeapps.list");
    for (const fs::path& d : DataDirs(env)) lists.push_back(d / "applications" / "mimeapps.list");
    const std::vector<Entry> entries = Entries(env);
    for (const fs::path& list : lists)
        for (const std::string& id : SplitList(ReadGroup(list, "Default Applications")[mime], ';'))
            for (const Entry& e : entries)
                if (e.id == id)
                    if (auto command = Launchable(e.file)) return command;
    return std::nullopt;
}

}  // namespace

DesktopEnvironment DesktopEnvironment::FromProcess() {
    return {Env("HOME"), Env("XDG_DATA_HOME"), Env("XDG_DATA_DIRS"), Env("XDG_CONFIG_HOME"), Env("XDG_CONFIG_DIRS"),
            Env("PATH")};
}

Command ExecCommand(const std::string& exec) {
    Command words;
    std::string word;
    bool quoted = false, any = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == '\\' && quoted && i + 1 < exec.size()) {
            word += exec[++i];
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any || !word.empty()) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    if (any || !word.empty()) words.push_back(word);
    Command command;
    for (std::string& w : words) {
        if (w.size() == 2 && w[0] == '%') continue;  // a field code standing alone
        std::string out;
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i] == '%' && i + 1 < w.size()) {
                if (w[i + 1] == '%') out += '%';
                ++i;
                continue;
            }
            out += w[i];
        }
        if (!out.empty()) command.push_back(out);
    }
    return command;
}

std::optional<Command> FindCalculator(const DesktopEnvironment& env) {
    if (auto c = ByCategory(env, "Calculator")) return c;
    return OnPath(env, {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "speedcrunch",
                        "xcalc"});
}

std::optional<Command> FindTextEditor(const DesktopEnvironment& env) {
    if (auto c = DefaultFor(env, "text/plain")) return c;
    if (auto c = ByCategory(env, "TextEditor")) return c;
    return OnPath(env, {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad",
                        "leafpad"});
}

}  // namespace plat
