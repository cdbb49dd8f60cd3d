/*
 * Exercises the settings stores behind RegistryAccess: an in-memory MemoryBackend, a file-backed
 * FileBackend whose default location follows the environment, and a WorkingStore that keeps values
 * in memory while the store under it refuses them. Each test drives RegistryAccess through OpenKey
 * or OpenKeyReadOnly and then ReadString or WriteString. It checks the outcome through each
 * backend's Snapshot, KeyExists and Read. File tests run in a fresh TempDir and look at the disk
 * directly, through stat inode numbers, directory listings, raw bytes and inotify open events, to
 * pin down replacements, failures and nodes that are not regular files. Locale tests set LC_ALL
 * through EnvOverride so the decimal separator answer is predictable.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <locale.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/exceptions.h"
#include "platform/settings_file.h"
#include "env_override.h"
#include "file_looks.h"
#include "permissions_bind.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using plat::FileBackend;
using plat::MemoryBackend;
using plat::RegistryAccess;
using plat::RegistryError;
using plat::SettingsSnapshot;

// Key used by most tests. The runtime string has single backslashes between levels, which is why
// KeyExists("SOFTWARE") below finds it as a parent. Files written by hand in later tests double
// each backslash once more, as the file's own escape.
const std::string kKey = "Software\\Korvel PCB Design, Inc.\\PCB Marvane";
// Key whose sDecimal value the backends answer from the locale rather than from stored data.
const std::string kLocaleKey = "Control Panel\\International";

using testing_support::TempDir;

using testing_support::EnvOverride;

// Names of everything directly inside folder. Tests use it to prove that writes leave no temporary
// or leftover file beside the settings file. A set makes the listing order irrelevant.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Writes the bytes verbatim in binary mode, replacing any existing content, so CRLF line ends and
// embedded NULs reach the disk unchanged.
void WriteRaw(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

using testing_support::ReadRaw;

// ---- RegistryAccess over the memory store -----------------------------------

TEST(RegistryAccess, KeysAndNamesIgnoreCaseAndKeepFirstSpelling) {
    MemoryBackend backend;
    RegistryAccess writer(backend);
    ASSERT_TRUE(writer.OpenKey(kKey, true));
    writer.WriteString("Units", "1");
    writer.WriteString("UNITS", "0");  // same value, new text

    RegistryAccess reader(backend);
    ASSERT_TRUE(reader.OpenKeyReadOnly("software\\KORVEL PCB DESIGN, INC.\\pcb marvane"));
    // The second write replaced "1" with "0" although its name differed in case.
    EXPECT_EQ(reader.ReadString("uNiTs"), "0");
    EXPECT_TRUE(backend.KeyExists("SOFTWARE"));  // a parent of a stored key
    // Leading and trailing backslashes are ignored when a key is matched.
    EXPECT_TRUE(backend.KeyExists("\\" + kKey + "\\"));
    // A prefix that stops partway through a name is not a parent.
    EXPECT_FALSE(backend.KeyExists("Softw"));

    // The snapshot keeps "Units" from the first write and the key spelling given to OpenKey, not
    // the reader's lowercase one.
    EXPECT_EQ(backend.Snapshot(), (SettingsSnapshot{{kKey, {{"Units", "0"}}}}));
}

TEST(RegistryAccess, ReadsEmptyTextWhenNothingToRead) {
    MemoryBackend backend;
    RegistryAccess access(backend);
    EXPECT_EQ(access.ReadString("Units"), "");  // no key open

    ASSERT_TRUE(access.OpenKey(kKey, true));
    access.WriteString("Units", "1");
    EXPECT_EQ(access.ReadString("Program"), "");  // missing value

    // After CloseKey, reads give empty text again, although the value is still in the backend.
    access.CloseKey();
    EXPECT_FALSE(access.IsOpen());
    EXPECT_EQ(access.ReadString("Units"), "");
}

TEST(RegistryAccess, OpeningMissingKeyWithoutCreateFails) {
    MemoryBackend backend;
    RegistryAccess access(backend);
    // Neither read-only opening nor OpenKey with create false makes the key.
    EXPECT_FALSE(access.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(access.OpenKey(kKey, false));
    EXPECT_FALSE(backend.KeyExists(kKey));

    // A failed open does not leave the previous key open.
    ASSERT_TRUE(access.OpenKey("Software\\Other", true));
    // The failed read-only open closes the key that was open before.
    EXPECT_FALSE(access.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(access.IsOpen());
    ASSERT_TRUE(access.OpenKey("Software\\Other", false));
    EXPECT_FALSE(access.OpenKey(kKey, false));
    EXPECT_FALSE(access.IsOpen());

    // With create true the key is made, and KeyExists reports it at once.
    EXPECT_TRUE(access.OpenKey(kKey, true));
    EXPECT_TRUE(backend.KeyExists(kKey));
}

TEST(RegistryAccess, WriteWithoutWritableKeyThrowsWithValueName) {
    MemoryBackend backend;
    RegistryAccess setup(backend);
    ASSERT_TRUE(setup.OpenKey(kKey, true));
    setup.WriteString("Units", "0");

    RegistryAccess readOnly(backend);
    ASSERT_TRUE(readOnly.OpenKeyReadOnly(kKey));
    try {
        readOnly.WriteString("Units", "1");
        FAIL() << "no exception";
    } catch (const RegistryError& error) {
        // The message names the value whose write was refused.
        EXPECT_EQ(error.message(), "Failed to set data for 'Units'");
    }

    RegistryAccess closed(backend);
    // With no key open the write throws as well. The snapshot afterwards shows that neither
    // refused write reached the store.
    EXPECT_THROW(closed.WriteString("Program", "3"), RegistryError);
    EXPECT_EQ(backend.Snapshot(), (SettingsSnapshot{{kKey, {{"Units", "0"}}}}));
}

TEST(MemoryBackend, ReadOnlyStoreRefusesNewKeysAndWrites) {
    MemoryBackend backend;
    ASSERT_TRUE(backend.Write(kKey, "Units", "0"));
    // From here the store refuses key creation and writes but still serves reads.
    backend.SetReadOnly(true);

    RegistryAccess access(backend);
    // Asking to create a missing key fails instead of creating it.
    EXPECT_FALSE(access.OpenKey("Software\\Missing", true));
    EXPECT_FALSE(backend.KeyExists("Software\\Missing"));

    ASSERT_TRUE(access.OpenKey(kKey, true));  // existing keys still open
    EXPECT_THROW(access.WriteString("Units", "1"), RegistryError);
    EXPECT_EQ(access.ReadString("Units"), "0");

    // Once read-only is off, the same open RegistryAccess writes without reopening the key.
    backend.SetReadOnly(false);
    access.WriteString("Units", "1");
    EXPECT_EQ(access.ReadString("Units"), "1");
}

// ---- Locale decimal separator --------------------------------------------------

TEST(DecimalSeparator, OverrideIsAnsweredAndNeverStored) {
    for (const std::string separator : {",", ";"}) {
        MemoryBackend backend;
        // Overrides the locale's answer for this backend only.
        backend.SetDecimalSeparator(separator);
        backend.SetReadOnly(true);  // the key needs no creating

        RegistryAccess access(backend);
        // Opening the locale key with create requested succeeds on a read-only store, so the key
        // counts as already present.
        ASSERT_TRUE(access.OpenKey(kLocaleKey, true));
        EXPECT_EQ(access.ReadString("sDecimal"), separator);
        // A direct Read matches key and name regardless of case too.
        EXPECT_EQ(backend.Read("control panel\\INTERNATIONAL", "SDECIMAL"), separator);

        backend.SetReadOnly(false);
        // Writing sDecimal is refused even on a writable store, and the snapshot stays empty, so
        // the answer is never stored.
        EXPECT_THROW(access.WriteString("sDecimal", "x"), RegistryError);
        EXPECT_TRUE(backend.Snapshot().empty());
    }
}

// With LC_ALL set to C, both backends report "." and report the locale key as existing.
TEST(DecimalSeparator, CLocaleGivesPointInBothBackends) {
    EnvOverride locale("LC_ALL", "C");
    TempDir dir;
    MemoryBackend memory;
    FileBackend file((dir / "settings.ini").string());
    // Both are checked through SettingsBackend pointers, so the same calls go to each.
    for (const plat::SettingsBackend* backend : {static_cast<plat::SettingsBackend*>(&memory),
                                                 static_cast<plat::SettingsBackend*>(&file)}) {
        EXPECT_TRUE(backend->KeyExists(kLocaleKey));
        EXPECT_EQ(backend->Read(kLocaleKey, "sDecimal"), ".");
    }
    EXPECT_FALSE(fs::exists(dir / "settings.ini"));  // nothing was written to answer it
}

TEST(DecimalSeparator, CommaLocaleGivesComma) {
    EnvOverride locale("LC_ALL", "de_DE.UTF-8");
    // An empty locale name makes newlocale resolve LC_NUMERIC from the environment just set. A
    // null result means the locale is missing on this machine, and the test skips instead of
    // failing.
    locale_t probe = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ::freelocale(probe);
    MemoryBackend backend;
    EXPECT_EQ(backend.Read(kLocaleKey, "sDecimal"), ",");
}

TEST(DecimalSeparator, StoredCopyInFileIsIgnored) {
    EnvOverride locale("LC_ALL", "C");
    TempDir dir;
    // The file stores "," as sDecimal under the locale key, next to an ordinary value.
    WriteRaw(dir / "settings.ini", "[Control Panel\\\\International]\nsDecimal=,\niCountry=49\n");
    FileBackend backend((dir / "settings.ini").string());
    // The locale answer wins over the stored copy.
    EXPECT_EQ(backend.Read(kLocaleKey, "sDecimal"), ".");
    // The stored sDecimal line is dropped from the snapshot, and iCountry is kept.
    EXPECT_EQ(backend.Snapshot(), (SettingsSnapshot{{kLocaleKey, {{"iCountry", "49"}}}}));
}

// ---- File store -------------------------------------------------------------

TEST(FileBackend, AwkwardTextSurvivesAReload) {
    TempDir dir;
    // Neither folder exists yet, so the first write must create both.
    const std::string path = (dir / "nested" / "deeper" / "settings.ini").string();
    // Names and values chosen to clash with the file layout: '=' and brackets, backslashes, line
    // breaks, control bytes, multi-byte UTF-8, padding spaces, an empty name, an empty value and
    // text that looks like escapes.
    const SettingsSnapshot expected = {
        {kKey,
         {{"Units", "1"},
          {"a=b", "x=y=z"},
          {"[section]", "[not a key]"},
          {"", "default value"},
          {"back\\slash", "C:\\dir\\"},
          {"lines", "one\ntwo\r\nthree\n"},
          {"controls", std::string("\t\x01\x1f\x7f")},
          {"unicode", "\xc2\xb5\xce\xa9 \xc2\xb1" "5% \xe2\x80\x94 \xf0\x9f\x94\xa7"},
          {"spaces", "  padded  "},
          {"empty", ""},
          {"escape-like", "\\n \\x41 \\"}}},
        {"Software\\odd]key[name=", {{"v", "]"}}},
    };
    {
        // The writer is scoped so that it is gone before the reader loads the file.
        FileBackend writer(path);
        for (const auto& [key, values] : expected)
            for (const auto& [name, value] : values) ASSERT_TRUE(writer.Write(key, name, value)) << name;
        // The writer's own view already matches before any reload.
        EXPECT_EQ(writer.Snapshot(), expected);
    }
    FileBackend reader(path);
    // A fresh backend parses the file back to the same snapshot, so every escape round-trips.
    EXPECT_EQ(reader.Snapshot(), expected);

    RegistryAccess access(reader);
    ASSERT_TRUE(access.OpenKeyReadOnly(kKey));
    // A differently cased name still finds the multi-line value, with its CRLF intact.
    EXPECT_EQ(access.ReadString("LINES"), "one\ntwo\r\nthree\n");
}

TEST(FileBackend, ValuesContainingNulAreRefused) {
    TempDir dir;
    FileBackend backend((dir / "settings.ini").string());
    // The explicit length 3 keeps the embedded NUL. The write is refused, and the key is not
    // created as a side effect.
    EXPECT_FALSE(backend.Write(kKey, "bad", std::string("a\0b", 3)));
    EXPECT_FALSE(backend.KeyExists(kKey));
}

TEST(FileBackend, EmptyKeyAndCreatedKeyReload) {
    TempDir dir;
    const std::string path = (dir / "settings.ini").string();
    {
        FileBackend writer(path);
        RegistryAccess access(writer);
        // OpenKey with create stores an empty key section even though no value is written.
        EXPECT_TRUE(access.OpenKey(kKey, true));
    }
    FileBackend reader(path);
    EXPECT_TRUE(reader.KeyExists(kKey));
    EXPECT_EQ(reader.Snapshot(), (SettingsSnapshot{{kKey, {}}}));
}

TEST(FileBackend, ReplaceLeavesOnlyTheSettingsFile) {
    TempDir dir;
    FileBackend backend((dir / "settings.ini").string());
    // Three replacements in a row, leaving "2" as the last value.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(backend.Write(kKey, "Program", std::to_string(i)));
    // Only the settings file remains, so no replace left a temporary file behind.
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"settings.ini"}));
    EXPECT_EQ(FileBackend((dir / "settings.ini").string()).Read(kKey, "Program"), "2");
}

// The start-up writes values the file already holds; those leave the file untouched.
TEST(FileBackend, WritingTheStoredValueAgainLeavesTheFileInPlace) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    FileBackend backend(file.string());
    ASSERT_TRUE(backend.Write(kKey, "Program", "17"));
    // The inode number tells whether the file was replaced by a new one or left in place.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // Writing the identical value and creating an existing key both succeed without a rewrite, so
    // the inode stays the same.
    EXPECT_TRUE(backend.Write(kKey, "Program", "17"));
    EXPECT_TRUE(backend.CreateKey(kKey));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // A file written by hand in another layout is rewritten in the store's own.
    std::string crlf;
    // Turns every LF in the store's own output into CRLF, giving the same settings in a different
    // layout.
    for (char c : ReadRaw(file)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteRaw(file, crlf);
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // The value is the same, but the bytes differ from the store's layout, so the file is replaced
    // and gets a new inode.
    EXPECT_TRUE(backend.Write(kKey, "Program", "17"));
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(FileBackend(file.string()).Read(kKey, "Program"), "17");

    // A different value is still written after the layout change.
    ASSERT_TRUE(backend.Write(kKey, "Program", "18"));
    EXPECT_EQ(FileBackend(file.string()).Read(kKey, "Program"), "18");
}

TEST(FileBackend, FolderUnderRegularFileFailsWithoutChange) {
    TempDir dir;
    // A regular file stands where a parent folder would have to be created.
    WriteRaw(dir / "blocker", "not a folder");
    FileBackend backend((dir / "blocker" / "settings.ini").string());
    // Key creation and the write both fail, and neither leaves the key in the store's view.
    EXPECT_FALSE(backend.CreateKey(kKey));
    EXPECT_FALSE(backend.Write(kKey, "Units", "1"));
    EXPECT_FALSE(backend.KeyExists(kKey));
    EXPECT_TRUE(backend.Snapshot().empty());

    RegistryAccess access(backend);
    EXPECT_FALSE(access.OpenKey(kKey, true));
    // OpenKey failed, so no key is open and the write throws.
    EXPECT_THROW(access.WriteString("Units", "1"), RegistryError);
}

TEST(FileBackend, FailedReplaceRollsBackAndCleansUp) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    FileBackend backend(file.string());
    ASSERT_TRUE(backend.Write(kKey, "Units", "0"));

    // A folder where the file was makes the final rename fail.
    fs::remove(file);
    // A directory now stands in the file's place. The file "keep" written inside keeps that
    // directory non-empty.
    fs::create_directory(file);
    WriteRaw(file / "keep", "");

    // An update, a write to a new key and a bare key creation all fail.
    EXPECT_FALSE(backend.Write(kKey, "Units", "1"));
    EXPECT_FALSE(backend.Write("Software\\New", "Units", "1"));
    EXPECT_FALSE(backend.CreateKey("Software\\Other"));
    // The in-memory view keeps the last stored state. The listing below shows that no temporary
    // file is left beside the directory.
    EXPECT_EQ(backend.Snapshot(), (SettingsSnapshot{{kKey, {{"Units", "0"}}}}));
    EXPECT_FALSE(backend.KeyExists("Software\\New"));
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"settings.ini"}));
}

// Reads follow the file on disk, whether another copy replaced it or an editor
// rewrote it in place; anything that turns up in its place that is not a regular
// file answers with the last state read and is never replaced or waited on.
TEST(FileBackend, ReadsFollowTheFileAndNeverWaitOnWhatTakesItsPlace) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    FileBackend backend(file.string());
    ASSERT_TRUE(backend.Write(kKey, "Program", "17"));

    FileBackend(file.string()).Write(kKey, "Program", "5");  // another running copy
    // The next read sees the other copy's value, so reads are not answered from memory alone.
    EXPECT_EQ(backend.Read(kKey, "Program"), "5");
    {
        // Overwrites the same file from offset 0, keeping its inode. "Program=19" is one byte
        // longer than "Program=5", so the new content covers all of the old.
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        std::string content = ReadRaw(file);
        content.replace(content.find("Program=5"), 9, "Program=19");
        inPlace << content;
    }
    // The in-place edit is picked up as well, although the inode is unchanged.
    EXPECT_EQ(backend.Read(kKey, "Program"), "19");

    fs::remove(file);
    // A FIFO takes the file's place. Opening it for reading would block until a writer appeared.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // The read answers with the last state seen, 19, without blocking.
    EXPECT_EQ(backend.Read(kKey, "Program"), "19");
    // The write is refused, the FIFO stays, and nothing else is created beside it.
    EXPECT_FALSE(backend.Write(kKey, "Program", "3"));
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"settings.ini"}));
}

// A change that would make the file larger than the store reads back is refused; the
// file stays as it was and can still be read.
TEST(FileBackend, AChangeThatWouldOutgrowTheReadableSizeIsRefused) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    // A key header followed by the start of one value line.
    const std::string head = "[Software\\\\Big]\nFiller=";
    // The file totals kLargestFile minus 3 bytes: head, then kLargestFile - head.size() - 4 filler
    // bytes, then a newline. Any added key and value would push it past the limit.
    const std::string content = head + std::string(plat::settings_file::kLargestFile - head.size() - 4, 'x') + "\n";
    WriteRaw(file, content);
    FileBackend backend(file.string());
    ASSERT_TRUE(backend.KeyExists("Software\\Big"));
    // Refused, because the result would be larger than the store reads back.
    EXPECT_FALSE(backend.Write(kKey, "Program", "5"));
    // The bytes on disk are unchanged.
    EXPECT_EQ(ReadRaw(file), content);
    EXPECT_EQ(backend.Read(kKey, "Program"), std::nullopt) << "the refused value is not taken";
    // A fresh backend still reads the file, so it stayed within the readable size.
    EXPECT_TRUE(FileBackend(file.string()).KeyExists("Software\\Big"));
}

// Whether anything opened `path` while `action` ran, as the kernel reports opens.
bool OpenedDuring(const fs::path& path, const std::function<void()>& action) {
    // Non-blocking, so the read below returns at once when no event is queued instead of waiting.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // IN_OPEN reports any open of the watched path. A setup failure throws rather than reporting
    // "not opened".
    if (watch < 0 || ::inotify_add_watch(watch, path.c_str(), IN_OPEN) < 0) throw std::runtime_error("inotify");
    action();
    // Buffer aligned for inotify_event records. Any positive byte count means at least one open
    // event arrived.
    alignas(inotify_event) char events[4096];
    const bool opened = ::read(watch, events, sizeof events) > 0;
    ::close(watch);
    return opened;
}

// Opening some devices acts on its own (a tape rewinds, a watchdog arms): what is not a
// regular file in the settings file's place is never opened, at start or at a change.
TEST(SettingsFile, ANodeInTheFilesPlaceIsNeverOpened) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    // A character device node in the file's place. Creating one usually needs privilege, so on
    // failure a FIFO is used instead.
    const bool device = ::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (!device) {
        std::cout << "a device cannot be made here (" << std::strerror(errno) << "): a named pipe stands in\n";
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    // Constructing the backend, checking a key and attempting a write must produce no open event
    // on the node.
    EXPECT_FALSE(OpenedDuring(file, [&] {
        FileBackend backend(file.string());
        EXPECT_FALSE(backend.KeyExists(kKey));
        EXPECT_FALSE(backend.Write(kKey, "Program", "3"));
    }));
    // ReadFile classifies the node as Unreadable.
    EXPECT_EQ(plat::settings_file::ReadFile(file.string()).state, plat::settings_file::ReadState::Unreadable);
    // The node is never replaced by a regular file.
    EXPECT_FALSE(fs::is_regular_file(file));
}

// Running copies take turns even where the folder cannot be listed, only written to.
TEST(FolderLock, AFolderThatCannotBeListedIsLockedAllTheSame) {
    TempDir dir;
    fs::create_directory(dir / "cfg");
    // Write and search permission only, without read, so the folder cannot be listed.
    fs::permissions(dir / "cfg", fs::perms::owner_write | fs::perms::owner_exec);
    testing_support::PermissionsBind bind;
    const std::string file = (dir / "cfg" / "settings.ini").string();
    // The first lock in the unlisted folder is granted.
    plat::settings_file::FolderLock first(file, false, std::chrono::milliseconds(0));
    ASSERT_TRUE(first.Held());
    // A second lock on the same file, taken while the first is held, is not granted.
    plat::settings_file::FolderLock second(file, false, std::chrono::milliseconds(0));
    EXPECT_FALSE(second.Held());
}

// The lock file that stands in there is opened only as a regular file, never through a
// link to a device or a FIFO.
TEST(FolderLock, ALinkInTheLockFilesPlaceIsNeverOpened) {
    TempDir dir;
    fs::create_directory(dir / "cfg");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The lock file's name inside the folder is a symlink to a FIFO outside it.
    fs::create_symlink(dir / "pipe", dir / "cfg" / ".marvane.lock");
    // Read permission is removed, so the folder cannot be listed, as in the test above.
    fs::permissions(dir / "cfg", fs::perms::owner_write | fs::perms::owner_exec);
    testing_support::PermissionsBind bind;
    // Watching the FIFO itself catches an open made through the link.
    EXPECT_FALSE(OpenedDuring(dir / "pipe", [&] {
        plat::settings_file::FolderLock lock((dir / "cfg" / "settings.ini").string(), false,
                                             std::chrono::milliseconds(0));
        EXPECT_TRUE(lock.Held()) << "no lock to be had: it goes on unlocked";
    }));
}

TEST(FileBackend, KeepsPermissionsOfReplacedFile) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    WriteRaw(file, "");
    // Gives the original file mode 0640.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileBackend backend(file.string());
    ASSERT_TRUE(backend.Write(kKey, "Units", "1"));
    // The replacement file carries the same mode as the file it replaced.
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FileBackend, MissingFileIsEmptyStore) {
    TempDir dir;
    // Neither the file nor its folder exists.
    FileBackend backend((dir / "none" / "settings.ini").string());
    EXPECT_TRUE(backend.Snapshot().empty());
    EXPECT_FALSE(backend.KeyExists(kKey));
    // Reading does not create the folder.
    EXPECT_FALSE(fs::exists(dir / "none"));
}

TEST(FileBackend, GarbledLinesAreSkipped) {
    TempDir dir;
    const fs::path file = dir / "settings.ini";
    // Each garbled line is dropped on its own. A bad key header (unterminated, empty, or ending in
    // an escaped bracket) drops the values under it until the next good header.
    std::string content =
        "Orphan=before any key\n"
        "[Software\\\\Good]\r\n"
        "Units=1\r\n"
        "no separator here\n"
        "Bad=unknown \\q escape\n"
        "Cut=ends in \\\n"
        "Hex=\\x4\n"
        "Nul=\\x00\n"
        "Raw[=bracket in name\n"
        "Program=17\n"
        "[unterminated\n"
        "Lost=after a bad key\n"
        "[]\n"
        "AlsoLost=after an empty key\n"
        "[Software\\\\Bad\\]\n"
        "StillLost=1\n"
        "[Software\\\\Good]\n"
        "Tail=\\x41\\x7e\n";
    // Eight bytes, including a NUL, given with an explicit length so the NUL is kept. The line
    // they form is dropped.
    content += std::string("\0\xff\xfe[=]\\\n", 8);
    // A last line without a newline is still read.
    content += "Last=no newline";
    WriteRaw(file, content);

    // The two Software\Good sections merge into one key. "\x4" with one hex digit and "\x00" stay
    // as literal text, while "\x41\x7e" decodes to "A~".
    FileBackend backend(file.string());
    // A backslash that starts no escape is read as itself.
    EXPECT_EQ(backend.Snapshot(), (SettingsSnapshot{{"Software\\Good",
                                                     {{"Units", "1"},
                                                      {"Bad", "unknown \\q escape"},
                                                      {"Cut", "ends in \\"},
                                                      {"Hex", "\\x4"},
                                                      {"Nul", "\\x00"},
                                                      {"Program", "17"},
                                                      {"Tail", "A~"},
                                                      {"Last", "no newline"}}}}));
}

// ---- Default location -------------------------------------------------------

// A relative XDG_CONFIG_HOME or HOME would move the settings with the folder the
// program is started from: each gives way to the next place instead.
TEST(FileBackend, DefaultPathFollowsXdgConfigHome) {
    // The home directory from the password database is the last fallback when neither variable
    // gives an absolute path.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const std::string fromPasswd = std::string(user->pw_dir) + "/.config/marvane/settings.ini";
    struct Case {
        const char* home;
        const char* xdg;
        std::string expected;
    };
    // An absolute XDG_CONFIG_HOME wins even over a relative HOME, and a trailing slash is not
    // doubled. An empty or relative XDG_CONFIG_HOME falls back to HOME/.config. An empty, ".", or
    // relative HOME falls back to the password entry.
    const Case cases[] = {
        {"/home/tester", "/xdg/config", "/xdg/config/marvane/settings.ini"},
        {"/home/tester", "/xdg/config/", "/xdg/config/marvane/settings.ini"},
        {"/home/tester", "", "/home/tester/.config/marvane/settings.ini"},
        {"/home/tester", nullptr, "/home/tester/.config/marvane/settings.ini"},
        {"/home/tester", "relative/config", "/home/tester/.config/marvane/settings.ini"},
        {"relative/home", nullptr, fromPasswd},
        {".", "relative/config", fromPasswd},
        {"", nullptr, fromPasswd},
        {"relative/home", "/xdg/config", "/xdg/config/marvane/settings.ini"},
    };
    for (const Case& c : cases) {
        // A null value in a case stands for an unset variable, printed as "(unset)" in the failure
        // message.
        EnvOverride home("HOME", c.home);
        EnvOverride xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(FileBackend::DefaultPath(), c.expected) << c.home << " " << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace

namespace {

// ---- Working store --------------------------------------------------------------

TEST(WorkingStore, KeepsRefusedValuesInMemoryAndStoresThemOnceItCan) {
    MemoryBackend stored;
    stored.SetReadOnly(true);
    // The working store sits over the read-only stored backend.
    plat::WorkingStore working(&stored);

    RegistryAccess access(working);
    ASSERT_TRUE(access.OpenKey(kKey, true));  // exists in memory, though not stored
    // Each refused write still throws, but its value is kept in memory and read back.
    EXPECT_THROW(access.WriteString("Base_Weight", "4"), RegistryError);
    EXPECT_THROW(access.WriteString("Units", "1"), RegistryError);
    EXPECT_EQ(access.ReadString("Base_Weight"), "4");
    EXPECT_TRUE(stored.Snapshot().empty());
    // Reports true once after the failures and false afterwards, so a run of failures is reported
    // once.
    EXPECT_TRUE(working.TakeFirstFailure());
    EXPECT_FALSE(working.TakeFirstFailure());

    stored.SetReadOnly(false);
    // The first write after the store becomes writable also stores the two values held back before
    // it.
    access.WriteString("Program", "2");
    EXPECT_EQ(stored.Snapshot(), (SettingsSnapshot{{kKey, {{"Base_Weight", "4"}, {"Units", "1"}, {"Program", "2"}}}}));
    EXPECT_EQ(access.ReadString("Units"), "1");
}

}  // namespace
