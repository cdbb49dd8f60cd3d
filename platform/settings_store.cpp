#include "platform/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/exceptions.h"
#include "platform/atomic_file.h"
#include "platform/folder_owner_rights.h"
#include "platform/settings_file.h"

namespace plat {

namespace {

// Folded spellings of the locale key, its parent and the separator's value name.
constexpr std::string_view kLocaleKey = "control panel\\international";
constexpr std::string_view kLocaleParentKey = "control panel";
constexpr std::string_view kDecimalName = "sdecimal";

bool IsLocaleKeyOrParent(const std::string& key) {
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    if (!normalized) return false;
    std::string folded = detail::SettingsTable::Fold(*normalized);
    return folded == kLocaleKey || folded == kLocaleParentKey;
}

bool IsLocaleValue(const std::string& key, const std::string& name) {
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    return normalized && detail::SettingsTable::Fold(*normalized) == kLocaleKey &&
           detail::SettingsTable::Fold(name) == kDecimalName;
}

// ---- File format ------------------------------------------------------------
// "[key]" lines open a key, "name=value" lines follow. Backslash escapes:
// \\ \n \r \t \xHH for every other control byte, and in keys and names also
// \= \[ \] so that neither can be mistaken for structure.

bool NeedsEscape(unsigned char c, bool structural) {
    return c < 0x20 || c == 0x7F || c == '\\' || (structural && (c == '=' || c == '[' || c == ']'));
}

void AppendEscaped(std::string& out, std::string_view text, bool structural) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Most texts hold nothing to escape: those go in whole.
    std::size_t plain = 0;
    while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]), structural)) ++plain;
    out.append(text.substr(0, plain));
    for (char ch : text.substr(plain)) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (structural && (c == '=' || c == '[' || c == ']')) {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes AppendEscaped; nullopt for a NUL or an unescaped character from `forbidden`.
// A backslash that starts none of the escapes is read as itself, as a file written by
// hand has it in a key path ("[Software\Korvel PCB Design, Inc.\PCB Marvane]").
std::optional<std::string> Unescape(std::string_view text, std::string_view forbidden) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\0' || forbidden.find(c) != std::string_view::npos) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 == text.size()) {
            out += c;
            break;
        }
        ++i;
        switch (text[i]) {
            case '\\': case '=': case '[': case ']': out += text[i]; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
                int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0 || (high == 0 && low == 0)) {
                    out += '\\';
                    --i;  // the "x" is read again as itself
                    break;
                }
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                out += '\\';
                --i;  // what follows is read again on its own
                break;
        }
    }
    return out;
}

std::size_t FindUnescaped(std::string_view text, char wanted) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == wanted) return i;
    }
    return std::string_view::npos;
}

std::string Serialize(const detail::SettingsTable& table) {
    std::string out;
    table.VisitInOrder(
        [&](const std::string& key) {
            if (!out.empty()) out += '\n';
            out += '[';
            AppendEscaped(out, key, true);
            out += "]\n";
        },
        [&](const std::string& name, const std::string& value) {
            AppendEscaped(out, name, true);
            out += '=';
            AppendEscaped(out, value, false);
            out += '\n';
        });
    return out;
}

struct Parsed {
    detail::SettingsTable table;
    bool clean = true;  // every line parsed
};

// Lines that do not parse are skipped, and so are the values under a key line
// that does not parse. A UTF-8 byte-order mark, as some editors write, is skipped.
Parsed Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Parsed parsed;
    detail::SettingsTable& table = parsed.table;
    bool& clean = parsed.clean;
    std::optional<std::string> key;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        if (line.front() == '[') {
            key.reset();
            std::optional<std::string> raw;
            // The closing bracket ends the line and is no escaped "\]".
            const std::string_view inner = line.substr(1);
            if (FindUnescaped(inner, ']') + 1 == inner.size()) raw = Unescape(inner.substr(0, inner.size() - 1), "[]");
            if (raw) key = detail::SettingsTable::NormalizeKey(*raw);
            if (key) table.AddKey(*key);
            else clean = false;
            continue;
        }
        std::size_t separator = key ? FindUnescaped(line, '=') : std::string_view::npos;
        std::optional<std::string> name, value;
        if (separator != std::string_view::npos) {
            name = Unescape(line.substr(0, separator), "[]");
            value = Unescape(line.substr(separator + 1), "");
        }
        if (!name || !value) {
            clean = false;
            continue;
        }
        if (!IsLocaleValue(*key, *name)) table.Set(*key, *name, *value);
    }
    return parsed;
}

}  // namespace

// ---- SettingsBackend --------------------------------------------------------

std::string SettingsBackend::UserDecimalSeparator() {
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return ".";
    const char* radix = ::nl_langinfo_l(RADIXCHAR, locale);
    std::string separator = (radix != nullptr && *radix != '\0') ? radix : ".";
    ::freelocale(locale);
    return separator;
}

// ---- SettingsTable ----------------------------------------------------------

namespace detail {

std::optional<std::string> SettingsTable::NormalizeKey(const std::string& key) {
    if (key.find('\0') != std::string::npos) return std::nullopt;
    std::string normalized;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string::npos) end = key.size();
        if (end > start) {
            if (!normalized.empty()) normalized += '\\';
            normalized.append(key, start, end - start);
        }
        start = end + 1;
    }
    if (normalized.empty()) return std::nullopt;
    return normalized;
}

std::string SettingsTable::Fold(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool SettingsTable::HasKey(const std::string& normalizedKey) const {
    const std::string folded = Fold(normalizedKey);
    if (keys_.count(folded) != 0) return true;
    const std::string prefix = folded + '\\';
    auto next = keys_.lower_bound(prefix);
    return next != keys_.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

bool SettingsTable::AddKey(const std::string& normalizedKey) {
    return keys_.try_emplace(Fold(normalizedKey), Key{normalizedKey, {}}).second;
}

std::optional<std::string> SettingsTable::Get(const std::string& normalizedKey,
                                              const std::string& name) const {
    auto key = keys_.find(Fold(normalizedKey));
    if (key == keys_.end()) return std::nullopt;
    auto value = key->second.values.find(Fold(name));
    if (value == key->second.values.end()) return std::nullopt;
    return value->second.text;
}

bool SettingsTable::Set(const std::string& normalizedKey, const std::string& name,
                        const std::string& value) {
    Key& key = keys_.try_emplace(Fold(normalizedKey), Key{normalizedKey, {}}).first->second;
    auto [entry, added] = key.values.try_emplace(Fold(name), Value{name, value});
    if (added) return true;
    if (entry->second.text == value) return false;
    entry->second.text = value;
    return true;
}

void SettingsTable::Erase(const std::string& normalizedKey, const std::string& name) {
    auto key = keys_.find(Fold(normalizedKey));
    if (key != keys_.end()) key->second.values.erase(Fold(name));
}

void SettingsTable::VisitInOrder(const std::function<void(const std::string&)>& key,
                                 const std::function<void(const std::string&, const std::string&)>& value) const {
    std::vector<const Key*> keys;
    keys.reserve(keys_.size());
    for (const auto& [folded, k] : keys_) keys.push_back(&k);
    std::sort(keys.begin(), keys.end(), [](const Key* a, const Key* b) { return a->path < b->path; });
    std::vector<const Value*> values;
    for (const Key* k : keys) {
        key(k->path);
        values.clear();
        for (const auto& [folded, v] : k->values) values.push_back(&v);
        std::sort(values.begin(), values.end(), [](const Value* a, const Value* b) { return a->name < b->name; });
        for (const Value* v : values) value(v->name, v->text);
    }
}

SettingsSnapshot SettingsTable::Snapshot() const {
    SettingsSnapshot snapshot;
    for (const auto& [folded, key] : keys_) {
        auto& values = snapshot[key.path];
        for (const auto& [foldedName, value] : key.values) values[value.name] = value.text;
    }
    return snapshot;
}

// ---- TableBackend -----------------------------------------------------------

bool TableBackend::KeyExists(const std::string& key) const {
    if (IsLocaleKeyOrParent(key)) return true;
    auto normalized = SettingsTable::NormalizeKey(key);
    return normalized && Current().HasKey(*normalized);
}

bool TableBackend::CreateKey(const std::string& key) {
    if (IsLocaleKeyOrParent(key)) return true;
    auto normalized = SettingsTable::NormalizeKey(key);
    if (!normalized) return false;
    if (Current().HasKey(*normalized)) return true;
    return Commit([&](SettingsTable& table) { return table.AddKey(*normalized); });
}

std::optional<std::string> TableBackend::Read(const std::string& key, const std::string& name) const {
    if (IsLocaleValue(key, name)) return DecimalSeparator();
    auto normalized = SettingsTable::NormalizeKey(key);
    if (!normalized) return std::nullopt;
    return Current().Get(*normalized, name);
}

bool TableBackend::Write(const std::string& key, const std::string& name, const std::string& value) {
    if (IsLocaleValue(key, name)) return false;
    if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos) return false;
    auto normalized = SettingsTable::NormalizeKey(key);
    if (!normalized) return false;
    return Commit([&](SettingsTable& table) { return table.Set(*normalized, name, value); });
}

SettingsSnapshot TableBackend::Snapshot() const { return Current().Snapshot(); }

bool TableBackend::Import(const std::vector<std::string>& keys, const std::vector<SettingsValue>& values) {
    std::vector<std::string> newKeys;
    for (const std::string& key : keys) {
        if (IsLocaleKeyOrParent(key)) continue;
        auto normalized = SettingsTable::NormalizeKey(key);
        if (!normalized) return false;
        newKeys.push_back(*normalized);
    }
    std::vector<SettingsValue> newValues;
    for (const SettingsValue& v : values) {
        if (IsLocaleValue(v.key, v.name)) return false;
        if (v.name.find('\0') != std::string::npos || v.text.find('\0') != std::string::npos) return false;
        auto normalized = SettingsTable::NormalizeKey(v.key);
        if (!normalized) return false;
        newValues.push_back({*normalized, v.name, v.text});
    }
    return Commit([&](SettingsTable& table) {
        bool changed = false;
        for (const std::string& key : newKeys) changed = table.AddKey(key) || changed;
        for (const SettingsValue& v : newValues) changed = table.Set(v.key, v.name, v.text) || changed;
        return changed;
    });
}

}  // namespace detail

// ---- MemoryBackend ----------------------------------------------------------

void MemoryBackend::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

void MemoryBackend::SetDecimalSeparator(std::string separator) {
    decimalSeparator_ = std::move(separator);
}

bool MemoryBackend::Commit(const Change& change) {
    if (readOnly_) return false;
    change(table_);
    return true;
}

std::string MemoryBackend::DecimalSeparator() const {
    return decimalSeparator_ ? *decimalSeparator_ : UserDecimalSeparator();
}

// ---- FileBackend ------------------------------------------------------------

namespace {

// How long a change waits for another process to let go of the folder's lock.
constexpr std::chrono::milliseconds kLockPatience{2000};
// Once a lock was kept past that, a change waits only about as long as another running
// copy's own change takes, so that a lock that is never freed does not slow every click.
constexpr std::chrono::milliseconds kLockPatienceWhileKept{100};

std::size_t ContentHash(std::string_view content) { return std::hash<std::string_view>{}(content); }

}  // namespace

bool FileBackend::IsTableFile(const settings_file::ReadResult& file) const {
    return tableFile_ && tableFile_->size == file.content.size() &&
           tableFile_->contentHash == ContentHash(file.content);
}

// The table of a file the store has read, parsed.
FileBackend::Loaded FileBackend::Load(const settings_file::ReadResult& file) const {
    Parsed parsed = Parse(file.content);
    const bool asWritten = parsed.clean && Serialize(parsed.table) == file.content;
    return {std::move(parsed.table),
            {file.identity, ContentHash(file.content), file.content.size(), parsed.clean, asWritten}};
}

void FileBackend::Take(Loaded loaded) const {
    table_ = std::move(loaded.table);
    tableFile_ = loaded.file;
}

// A file that cannot be read counts as no settings: the program starts on its defaults.
FileBackend::FileBackend(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    const file_rights::FolderOwnerRights rights(path_);
    if (!rights.Taken()) return;
    const std::string target = atomic_file::ResolveLinks(path_);
    {
        // Tidying up waits for nobody: with the lock taken, it is left for another start.
        settings_file::FolderLock lock(target, /*createFolder=*/false, std::chrono::milliseconds(0));
        if (lock.Held()) {
            atomic_file::RemoveStaleTemporaries(target);
            atomic_file::RemoveStaleTemporaries(target + ".bad");
        }
    }
    settings_file::ReadResult file = settings_file::ReadFile(target);
    if (file.state == settings_file::ReadState::Read) Take(Load(file));
}

std::string FileBackend::DefaultPath() {
    namespace fs = std::filesystem;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/')
        return (fs::path(configHome) / "marvane" / "settings.ini").string();

    std::string home;
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] == '/') {
        home = env;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        home = user->pw_dir;
    }
    if (home.empty()) return {};
    return (fs::path(home) / ".config" / "marvane" / "settings.ini").string();
}

// Reads see what other running copies wrote since, as they would in a shared store;
// the file is read again only when it has changed on disk (another inode, size or
// modification time). A file that cannot be read now leaves the last state read.
const detail::SettingsTable& FileBackend::Current() const {
    const file_rights::FolderOwnerRights rights(path_);
    if (!rights.Taken()) return table_;
    const std::string target = atomic_file::ResolveLinks(path_);
    if (tableFile_ && atomic_file::Identify(target) == tableFile_->identity) return table_;
    settings_file::ReadResult file = settings_file::ReadFile(target);
    if (file.state != settings_file::ReadState::Read) return table_;
    // The same bytes under another identity (another copy wrote them again) are not
    // parsed again: a large file left by another program is parsed once.
    if (IsTableFile(file)) tableFile_->identity = file.identity;
    else Take(Load(file));
    return table_;
}

// Changes one thing in the file as it is on disk now, so that running copies of the
// program keep each other's values: the file is read under the lock at every change,
// and parsed unless its bytes are those of the table in hand. A file that cannot be
// read is left alone; one that does not parse in full is kept beside as ".bad" before
// it is replaced.
bool FileBackend::Commit(const Change& change) {
    if (path_.empty()) return false;
    const file_rights::FolderOwnerRights rights(path_);
    if (!rights.Taken()) return false;
    const std::string target = atomic_file::ResolveLinks(path_);
    settings_file::FolderLock lock(target, /*createFolder=*/true,
                                   lockStuck_ ? kLockPatienceWhileKept : kLockPatience);
    lockStuck_ = !lock.Held();
    if (lockStuck_) return false;

    settings_file::ReadResult file = settings_file::ReadFile(target);
    if (file.state == settings_file::ReadState::Unreadable) return false;
    const bool exists = file.state == settings_file::ReadState::Read;
    // The table in hand is changed where it is when the file is the one it came from;
    // any other file is parsed first.
    const bool inHand = exists && IsTableFile(file);
    Loaded parsed;
    if (exists && !inHand) parsed = Load(file);
    const bool clean = inHand ? tableFile_->clean : parsed.file.clean || !exists;
    if (!clean) {
        if (!atomic_file::ReplaceAtomically(target + ".bad", file.content)) return false;
        damagedCopy_ = target + ".bad";
    }
    detail::SettingsTable& working = inHand ? table_ : parsed.table;
    const bool asWritten = inHand ? tableFile_->asWritten : parsed.file.asWritten;
    const bool changed = change(working);
    // A change that leaves the file as it is (a value written again, as the start-up
    // does) is taken without replacing the file and waiting for the disk, where the
    // file could be replaced: a store that cannot take writes still says so. A file
    // laid out otherwise (by hand) is rewritten in the store's own layout.
    if (!changed && asWritten && atomic_file::FolderTakesFiles(target)) {
        if (inHand) tableFile_->identity = file.identity;
        else Take(std::move(parsed));
        return true;
    }
    const std::string content = Serialize(working);
    // A file past the largest could not be read back: it is not written.
    const atomic_file::Replaced replaced = content.size() > settings_file::kLargestFile
                                               ? atomic_file::Replaced{EFBIG}
                                               : atomic_file::ReplaceAtomically(target, content);
    if (!replaced) {
        if (inHand && changed) Take(Load(file));  // back to the file as it still is
        return false;
    }
    if (!inHand) table_ = std::move(parsed.table);
    tableFile_ = FileState{replaced.identity, ContentHash(content), content.size(), true, true};
    return true;
}

// ---- WorkingStore -------------------------------------------------------------

bool WorkingStore::KeyExists(const std::string& key) const {
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    return (normalized && (unsaved_.HasKey(*normalized) || startupUnsaved_.HasKey(*normalized))) ||
           (stored_ && stored_->KeyExists(key));
}

bool WorkingStore::CreateKey(const std::string& key) {
    if (stored_ && stored_->CreateKey(key)) return true;
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    if (!normalized || IsLocaleKeyOrParent(key)) return false;
    unsaved_.AddKey(*normalized);
    return true;
}

std::optional<std::string> WorkingStore::Read(const std::string& key, const std::string& name) const {
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    if (normalized)
        if (auto value = unsaved_.Get(*normalized, name)) return value;
    if (auto value = stored_ ? stored_->Read(key, name) : std::nullopt) return value;
    return normalized ? startupUnsaved_.Get(*normalized, name) : std::nullopt;
}

bool WorkingStore::Write(const std::string& key, const std::string& name, const std::string& value) {
    auto normalized = detail::SettingsTable::NormalizeKey(key);
    if (!normalized || IsLocaleValue(key, name)) return false;
    if (stored_ && stored_->Write(key, name, value)) {
        unsaved_.Erase(*normalized, name);
        startupUnsaved_.Erase(*normalized, name);
        WriteRefused();
        return true;
    }
    if (startingUp_ && usersTurns_ == 0) {
        startupUnsaved_.Set(*normalized, name, value);
    } else {
        unsaved_.Set(*normalized, name, value);
        startupUnsaved_.Erase(*normalized, name);
    }
    return false;
}

void WorkingStore::WriteRefused() {
    if (!stored_) return;
    // The first value refused again ends the round: the store does not take writes yet.
    for (const auto& [key, values] : unsaved_.Snapshot())
        for (const auto& [name, value] : values) {
            if (!stored_->Write(key, name, value)) return;
            unsaved_.Erase(key, name);
        }
    // Start-up's values only fill in what the store lacks: the store can be read now,
    // and what it holds is the user's, not the defaults start-up fell back on.
    for (const auto& [key, values] : startupUnsaved_.Snapshot())
        for (const auto& [name, value] : values) {
            if (!stored_->Read(key, name) && !stored_->Write(key, name, value)) return;
            startupUnsaved_.Erase(key, name);
        }
}

// The import replaces what the program kept of the same values.
bool WorkingStore::Import(const std::vector<std::string>& keys, const std::vector<SettingsValue>& values) {
    if (!stored_ || !stored_->Import(keys, values)) return false;
    for (const SettingsValue& v : values) {
        if (auto normalized = detail::SettingsTable::NormalizeKey(v.key)) {
            unsaved_.Erase(*normalized, v.name);
            startupUnsaved_.Erase(*normalized, v.name);
        }
    }
    return true;
}

std::optional<std::string> FileBackend::TakeDamagedCopy() { return std::exchange(damagedCopy_, std::nullopt); }

std::optional<std::string> WorkingStore::TakeDamagedCopy() {
    return stored_ ? stored_->TakeDamagedCopy() : std::nullopt;
}

bool WorkingStore::TakeFirstFailure() {
    if (failureTaken_) return false;
    failureTaken_ = true;
    return true;
}

// ---- RegistryAccess ---------------------------------------------------------

bool RegistryAccess::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    if (!backend_.KeyExists(key) && !(canCreate && backend_.CreateKey(key))) return false;
    key_ = key;
    readOnly_ = false;
    return true;
}

bool RegistryAccess::OpenKeyReadOnly(const std::string& key) {
    CloseKey();
    if (!backend_.KeyExists(key)) return false;
    key_ = key;
    readOnly_ = true;
    return true;
}

void RegistryAccess::CloseKey() {
    key_.reset();
    readOnly_ = false;
}

std::string RegistryAccess::ReadString(const std::string& name) {
    if (!key_) return {};
    return backend_.Read(*key_, name).value_or(std::string());
}

void RegistryAccess::WriteString(const std::string& name, const std::string& value) {
    if (!key_ || readOnly_ || !backend_.Write(*key_, name, value))
        throw RegistryError("Failed to set data for '" + name + "'");
}

}  // namespace plat
