#pragma once
// Per-user settings kept as text values under backslash-separated key paths,
// in the manner of a registry: key paths and value names compare without
// regard to ASCII case. The locale's decimal separator ("sDecimal" under
// "Control Panel\International") is never stored; it is answered from the
// user's LC_NUMERIC locale.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/settings_file.h"

namespace plat {

using SettingsSnapshot = std::map<std::string, std::map<std::string, std::string>>;

// One string value of an import.
struct SettingsValue {
    std::string key, name, text;
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // A key also exists when one of its sub-keys does.
    virtual bool KeyExists(const std::string& key) const = 0;
    // Creates the key (and implicitly its parents); false if it cannot be created.
    virtual bool CreateKey(const std::string& key) = 0;
    virtual std::optional<std::string> Read(const std::string& key, const std::string& name) const = 0;
    // Creates the key if needed; false on failure (nothing changes then).
    virtual bool Write(const std::string& key, const std::string& name, const std::string& value) = 0;
    // Stored keys and values, spelled as first written.
    virtual SettingsSnapshot Snapshot() const { return {}; }
    // Writes what the store refused before, where such values are kept; called a last
    // time as the program ends.
    virtual void WriteRefused() {}
    // Where a copy of a stored file that did not parse in full was kept since last asked.
    virtual std::optional<std::string> TakeDamagedCopy() { return std::nullopt; }
    // Creates the keys and stores the values as one change: all of it or, on false,
    // nothing.
    virtual bool Import(const std::vector<std::string>& keys, const std::vector<SettingsValue>& values) = 0;

    // LC_NUMERIC radix character of the user's environment locale, "." when
    // that locale cannot be loaded.
    static std::string UserDecimalSeparator();
};

namespace detail {

// The case-insensitive key/value table both backends keep in memory.
class SettingsTable {
public:
    // Key path with empty segments dropped; nullopt when nothing is left or it holds NUL.
    static std::optional<std::string> NormalizeKey(const std::string& key);
    static std::string Fold(const std::string& text);

    bool HasKey(const std::string& normalizedKey) const;
    // Adds the key if missing; true if it was added.
    bool AddKey(const std::string& normalizedKey);
    std::optional<std::string> Get(const std::string& normalizedKey, const std::string& name) const;
    // True if the value was added or its text changed.
    bool Set(const std::string& normalizedKey, const std::string& name, const std::string& value);
    void Erase(const std::string& normalizedKey, const std::string& name);
    SettingsSnapshot Snapshot() const;
    // Each key, then each of its values, in the order of their spelling, as Snapshot()
    // has them, without copying them.
    void VisitInOrder(const std::function<void(const std::string& key)>& key,
                      const std::function<void(const std::string& name, const std::string& text)>& value) const;

private:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Key {
        std::string path;
        std::map<std::string, Value> values;  // by folded name
    };
    std::map<std::string, Key> keys_;  // by folded path
};

// Shared behaviour of the backends that hold the whole store in memory:
// locale answers, case folding, and all-or-nothing changes through Commit().
class TableBackend : public SettingsBackend {
public:
    bool KeyExists(const std::string& key) const final;
    bool CreateKey(const std::string& key) final;
    std::optional<std::string> Read(const std::string& key, const std::string& name) const final;
    bool Write(const std::string& key, const std::string& name, const std::string& value) final;
    SettingsSnapshot Snapshot() const final;
    bool Import(const std::vector<std::string>& keys, const std::vector<SettingsValue>& values) final;

protected:
    // Changes a table; true if anything in it changed.
    using Change = std::function<bool(SettingsTable&)>;
    // Applies `change` to the stored state, which then becomes table_; on false
    // the stored state and table_ stay as they were.
    virtual bool Commit(const Change& change) = 0;
    virtual std::string DecimalSeparator() const { return UserDecimalSeparator(); }
    // The state that reads answer from.
    virtual const SettingsTable& Current() const { return table_; }

    mutable SettingsTable table_;
};

}  // namespace detail

class MemoryBackend : public detail::TableBackend {
public:
    // While read-only, creating a missing key and every write fail.
    void SetReadOnly(bool readOnly);
    // Replaces the locale's answer for "sDecimal".
    void SetDecimalSeparator(std::string separator);

protected:
    bool Commit(const Change& change) override;
    std::string DecimalSeparator() const override;

private:
    bool readOnly_ = false;
    std::optional<std::string> decimalSeparator_;
};

// The store kept in one text file, shared with other running copies of the
// program: reads answer from the file as it is now (read again only once it has
// changed on disk), and every change takes the file as it is under an advisory lock
// on its folder, changes its one value and replaces the file atomically; a symbolic
// link is written through to its target. A lock that another process keeps for longer
// than about two seconds fails the change. Anything in the file's place that is not a
// regular file cannot be read and is never replaced. Temporary files of a killed write
// are removed at construction. Run as root on a user's settings, all of it is done with
// that user's rights (file_rights::FolderOwnerRights).
class FileBackend : public detail::TableBackend {
public:
    explicit FileBackend(std::string path);

    // $XDG_CONFIG_HOME/marvane/settings.ini, or $HOME/.config/marvane/settings.ini
    // when XDG_CONFIG_HOME is unset, empty or relative; a HOME that is unset, empty or
    // relative gives way to the user's home folder in the password database.
    static std::string DefaultPath();
    const std::string& Path() const { return path_; }
    // A file that does not parse in full is kept as "<file>.bad" before it is rewritten.
    std::optional<std::string> TakeDamagedCopy() override;

protected:
    bool Commit(const Change& change) override;
    const detail::SettingsTable& Current() const override;

private:
    // The file a table was read from or written as.
    struct FileState {
        atomic_file::FileIdentity identity;
        std::size_t contentHash = 0, size = 0;
        bool clean = false;      // every line parsed
        bool asWritten = false;  // laid out as the store writes it
    };
    struct Loaded {
        detail::SettingsTable table;
        FileState file;  // asWritten false when there was no file
    };
    // Whether a file read holds the bytes table_ came from.
    bool IsTableFile(const settings_file::ReadResult& file) const;
    Loaded Load(const settings_file::ReadResult& file) const;
    void Take(Loaded loaded) const;

    std::string path_;
    mutable std::optional<FileState> tableFile_;  // where table_ came from; nullopt before any file
    bool lockStuck_ = false;  // the last change found the lock kept past its patience
    std::optional<std::string> damagedCopy_;
};

// The program's view of a store: what the program writes is kept in memory
// whether or not the store takes it, and read back from there, so the program
// works on with the user's choices when the store cannot be written. Writes
// still report whether the store took them; once the store takes one again,
// the values it refused before are written too. Values that start-up could not
// store (defaults taken because the store could not be read, values written back as
// read) never replace a value the store holds by then; they are read back only while
// the store has none.
class WorkingStore : public SettingsBackend {
public:
    explicit WorkingStore(SettingsBackend* stored) : stored_(stored) {}

    bool KeyExists(const std::string& key) const override;
    // True once the key exists in memory, stored or not.
    bool CreateKey(const std::string& key) override;
    std::optional<std::string> Read(const std::string& key, const std::string& name) const override;
    bool Write(const std::string& key, const std::string& name, const std::string& value) override;
    bool Import(const std::vector<std::string>& keys, const std::vector<SettingsValue>& values) override;

    // Asked on each failed write: true the first time only, so that the user
    // hears of a store that cannot be written once per run.
    bool TakeFirstFailure();

    // From here on what the store refuses is the user's change, written over the
    // store's value once it takes writes again.
    void EndStartup() { startingUp_ = false; }
    // While it lives, what is written comes from the user's own input (a tab clicked
    // while the start-up still runs), whenever it comes.
    class UsersTurn {
    public:
        explicit UsersTurn(WorkingStore& store) : store_(store) { ++store_.usersTurns_; }
        ~UsersTurn() { --store_.usersTurns_; }
        UsersTurn(const UsersTurn&) = delete;
        UsersTurn& operator=(const UsersTurn&) = delete;

    private:
        WorkingStore& store_;
    };

    std::optional<std::string> TakeDamagedCopy() override;

    // After each write the store takes, and a last time as the program ends.
    void WriteRefused() override;

private:
    SettingsBackend* stored_;
    detail::SettingsTable unsaved_;         // the user's keys and values the store did not take
    detail::SettingsTable startupUnsaved_;  // start-up's values the store did not take
    bool startingUp_ = true;
    int usersTurns_ = 0;
    bool failureTaken_ = false;
};

// A handler's access to one key at a time.
class RegistryAccess {
public:
    explicit RegistryAccess(SettingsBackend& backend) : backend_(backend) {}

    // A failed open leaves no key open.
    bool OpenKey(const std::string& key, bool canCreate);
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    bool IsOpen() const { return key_.has_value(); }

    // "" when no key is open or the value is missing.
    std::string ReadString(const std::string& name);
    // Throws RegistryError when no key is open, the key is read-only or the
    // backend refuses the write.
    void WriteString(const std::string& name, const std::string& value);

private:
    SettingsBackend& backend_;
    std::optional<std::string> key_;
    bool readOnly_ = false;
};

}  // namespace plat
