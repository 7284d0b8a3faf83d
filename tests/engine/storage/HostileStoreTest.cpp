/*
 * Opens the key-value store on damaged, foreign, unwritable and non-file paths, and checks what it
 * reads, reports and leaves on disk. A table pairs each way of making the path with a setting, an
 * expected outcome and words the report must contain. For each row a forked child enters the
 * setting, makes the path, opens the store and collects its findings as text. The text comes back
 * through a pipe, and empty text means success; the fork keeps mounts and changes of user out of
 * the test process. Two shorter tests at the end open stores directly.
 */
#include "engine/storage/KeyValueStore.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <functional>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Hostile files and surroundings at the store path. Whatever is there, the
// store starts with what was valid, says so in one line, and overwrites
// nothing: only damaged bytes are moved aside (and kept), paths that are not
// files are refused.
namespace {

namespace fs = std::filesystem;

// runCase repeats the values of Coins and SelectedLevel in its full-disk check, so a change to
// either here must be made there too.
const std::map<std::string, int> kProgress{
    {"SelectedLevel", 12}, {"Coins", 777}, {"BombUses", 3}, {"HammerUses", 2}, {"ShuffleUses", 1}};

// The store closes on return, so whatever a case does next to the file, such as adding SQL or
// cutting it short, happens with no store open on it.
void writeProgress(const fs::path& i_Path)
{
    engine::KeyValueStore store(i_Path);
    for (const auto& [key, value] : kProgress) {
        store.SetInt(key, value);
    }
}

// sqlite3_open creates the file if there is none, which is how the cases with a wrong table begin.
void sql(const fs::path& i_Path, const char* i_Statements)
{
    sqlite3* database = nullptr;
    sqlite3_open(i_Path.c_str(), &database);
    sqlite3_exec(database, i_Statements, nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

void writeBytes(const fs::path& i_Path, const std::string& i_Bytes)
{
    std::ofstream(i_Path, std::ios::binary) << i_Bytes;
}

// A missing or empty file gives an empty string.
std::string readBytes(const fs::path& i_Path)
{
    std::ifstream in(i_Path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string randomBytes(std::size_t i_Count)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(17);
    std::string bytes(i_Count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// Where the case runs. The first three need the kernel's help to be real even
// for root: a private mount (a small tmpfs), and for root a read-only mount or
// an unprivileged user.
enum class Setting { Plain, ReadOnlyFile, ReadOnlyFolder, FullDisk };

enum class Outcome {
    ReadAll,         // every progress entry read, the file untouched
    ReadAllButOne,   // the foreign row named and left out, the rest read, saving goes on
    ReadNothingKept, // a database that is not a store: untouched, nothing read, no saving
    MovedAside,      // damaged: kept byte for byte under a new name, a new store works
    Refused,         // not a file: StorePathError, nothing changed at the path
};

struct Case {
    // Also the name of the case's folder, so it must be unique and usable in a path.
    const char* name;
    Setting setting;
    // Called by enter, after any mount and before write access is taken away.
    std::function<void(const fs::path&)> make;
    Outcome outcome;
    const char* says; // part of the one line (the problem), "" for none
};

const Case kCases[] = {
    {"truncated", Setting::Plain,
     [](const fs::path& p) {
         writeProgress(p);
         sql(p, "CREATE TABLE padding(x); INSERT INTO padding VALUES(zeroblob(20000));");
         // The 20000-byte blob makes the file much longer than this, so the cut loses content. As
         // 6000 is not a multiple of 512, the smallest SQLite page, the file also ends in the
         // middle of a page.
         fs::resize_file(p, 6000);
     },
     Outcome::MovedAside, "damaged"},
    {"random bytes", Setting::Plain, [](const fs::path& p) { writeBytes(p, randomBytes(8192)); }, Outcome::MovedAside,
     "damaged"},
    {"huge file", Setting::Plain,
     [](const fs::path& p) {
         // The file must exist before it can be resized. Growing it to 1 GiB this way adds zeros
         // without writing them one by one.
         writeBytes(p, "");
         fs::resize_file(p, std::uintmax_t{1} << 30);
     },
     Outcome::MovedAside, "damaged"},
    {"wrong schema", Setting::Plain, [](const fs::path& p) { sql(p, "CREATE TABLE settings(name TEXT, value TEXT);"); },
     Outcome::ReadNothingKept, "not a store"},
    {"wrong columns", Setting::Plain, [](const fs::path& p) { sql(p, "CREATE TABLE entries(name TEXT, amount TEXT);"); },
     Outcome::ReadNothingKept, "'entries' table is not a store's"},
    {"foreign row", Setting::Plain,
     [](const fs::path& p) {
         writeProgress(p);
         // The row fits the table's two columns, but its value is text where the store keeps
         // integers; the report has to name its key.
         sql(p, "INSERT INTO entries VALUES('Theme', 'dark');");
     },
     Outcome::ReadAllButOne, "'Theme'"},
    {"read-only file", Setting::ReadOnlyFile, writeProgress, Outcome::ReadAll, "cannot be saved"},
    {"read-only folder", Setting::ReadOnlyFolder, writeProgress, Outcome::ReadAll, "cannot be saved"},
    {"full disk", Setting::FullDisk, writeProgress, Outcome::ReadAll, ""},
    {"directory", Setting::Plain, [](const fs::path& p) { fs::create_directory(p); }, Outcome::Refused, "a folder"},
    {"FIFO", Setting::Plain, [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, Outcome::Refused, "a FIFO"},
    {"dangling link", Setting::Plain, [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
     Outcome::Refused, "a link to nothing"},
    {"link to a folder", Setting::Plain, [](const fs::path& p) { fs::create_directory_symlink(p.parent_path(), p); },
     Outcome::Refused, "a link to a folder"},
};

// The child's findings: empty when the case went as expected.
class Findings {
public:
    // Adds a line and carries on, so one run can show several failures. A gtest check in the child
    // would mark only the child's copy of the test state, which is lost when it exits.
    void Expect(bool i_Holds, const std::string& i_What)
    {
        if (!i_Holds) {
            m_Text += i_What + "\n";
        }
    }
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

// Makes the setting real in this (child) process; false when the kernel will not.
bool enter(Setting i_Setting, const fs::path& i_Folder, const fs::path& i_Store, const Case& i_Case, std::string& o_Why)
{
    const bool root = ::geteuid() == 0;
    // Root is not held back by permission bits, so read-only settings need a mount there, while an
    // ordinary user can do with the bits alone. A full disk needs a small file system of its own
    // for either.
    const bool needsMount = i_Setting == Setting::FullDisk || (root && i_Setting != Setting::Plain);
    if (needsMount) {
        // Read before unshare: in a new user namespace without a mapping, these calls no longer
        // return the real ids.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // Root needs only a mount namespace; an ordinary user also needs a user namespace, in
        // which it gains the right to mount.
        if (::unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            o_Why = "no private mounts here";
            return false;
        }
        if (!root) {
            // Must come before gid_map, which the kernel does not let an unprivileged process
            // write while setgroups is allowed. Each map then ties id 0 inside to the caller's own
            // id outside, for example "0 1000 1".
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        // 256k is just 64 blocks of 4096 bytes, quickly filled. The open mode lets the child still
        // create files in the folder after it has given up root.
        const char* size = i_Setting == Setting::FullDisk ? "size=256k,mode=0777" : "size=4m,mode=0777";
        if (::mount("tmpfs", i_Folder.c_str(), "tmpfs", 0, size) != 0) {
            o_Why = "tmpfs cannot be mounted here";
            return false;
        }
    }
    // Made after the mount, which would otherwise hide it, and before the limits below, which
    // would prevent its creation.
    i_Case.make(i_Store);
    switch (i_Setting) {
    case Setting::Plain: break;
    case Setting::FullDisk: {
        // Fill every block that is left.
        std::ofstream filler(i_Folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block brings a full disk to light at once; unflushed data could wait in
        // the stream's buffer. The loop ends on the first failure, and the filler file stays to
        // hold the space.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        break;
    }
    case Setting::ReadOnlyFile:
        fs::permissions(i_Store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The group goes first, because after setuid the process no longer has the right to change
        // it. The file stays readable for others, so the new user can open it but not write it.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            o_Why = "cannot become an unprivileged user";
            return false;
        }
        break;
    case Setting::ReadOnlyFolder:
        if (root) {
            ::mount(nullptr, i_Folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        } else {
            // The file keeps its own write permission, but SQLite cannot create side files next to
            // it. The execute bit stays, since without it nothing in the folder could be reached.
            fs::permissions(i_Folder, fs::perms::owner_read | fs::perms::owner_exec);
        }
        break;
    }
    return true;
}

std::vector<fs::path> keptCopies(const fs::path& i_Folder)
{
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(i_Folder)) {
        const std::string name = entry.path().filename().string();
        // Side files carrying the same mark are passed over, so one damaged database counts as one
        // copy.
        if (name.find(".broken-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

// Runs in the child and returns empty text for success, the findings one per line, or "SKIP " and
// a reason; the parent looks for that exact prefix.
std::string runCase(const Case& i_Case, const fs::path& i_Folder)
{
    const fs::path store = i_Folder / "store.sqlite3";
    std::string why;
    if (!enter(i_Case.setting, i_Folder, store, i_Case, why)) {
        return "SKIP " + why;
    }
    Findings check;
    std::error_code error;
    // Does not follow links, so a link to nothing is seen as a link and not as a missing file.
    const fs::file_type before = fs::symlink_status(store, error).type();
    const bool regular = before == fs::file_type::regular;
    // Files of 1 MiB or more are not read into memory; for the 1 GiB case bytes stays empty and
    // only the size is compared later.
    const std::string bytes = regular && fs::file_size(store) < (1u << 20) ? readBytes(store) : "";
    const std::uintmax_t size = regular ? fs::file_size(store) : 0;

    std::optional<std::string> problem;
    std::map<std::string, int> read;
    bool saving = false;
    try {
        // Closed at the end of the try block, so the later checks read the files and reopen the
        // path with this store gone.
        engine::KeyValueStore opened(store);
        problem = opened.GetOpenProblem();
        saving = opened.IsSaving();
        for (const auto& [key, value] : kProgress) {
            // Asking first keeps absent entries out of the map, where a default value would pass
            // for one that was read.
            if (opened.HasKey(key)) {
                read[key] = opened.GetInt(key);
            }
        }
        check.Expect(!opened.HasKey("Theme"), "a foreign row was read");
        if (i_Case.setting == Setting::FullDisk) {
            // Said once: at the open when it already fails there, or at the first write.
            opened.SetInt("Coins", 778);
            const bool said = saving ? opened.GetWriteProblem().has_value()
                                     : problem && problem->find("cannot be saved") != std::string::npos;
            check.Expect(said, "a full disk went unreported");
        }
        if (i_Case.outcome == Outcome::MovedAside) {
            // Done after the reading loop, so read still shows only what the damaged file yielded;
            // the value is looked for again through a new store below.
            opened.SetInt("Coins", 5);
        }
    } catch (const engine::StorePathError& refused) {
        check.Expect(i_Case.outcome == Outcome::Refused, std::string("refused: ") + refused.what());
        check.Expect(std::string(refused.what()).find(i_Case.says) != std::string::npos,
                     std::string("the refusal does not say '") + i_Case.says + "': " + refused.what());
        check.Expect(fs::symlink_status(store, error).type() == before, "the refused path was changed");
        check.Expect(keptCopies(i_Folder).empty(), "a refused path was moved aside");
        // With the path refused there is no store, report or copy left to check.
        return check.Text();
    }
    check.Expect(i_Case.outcome != Outcome::Refused, "not refused");
    const std::string line = problem.value_or("");
    check.Expect(line.find('\n') == std::string::npos, "more than one line: " + line);
    check.Expect(line.find(i_Case.says) != std::string::npos, std::string("does not say '") + i_Case.says + "': " + line);
    check.Expect(*i_Case.says == '\0' || line.find(store.string()) != std::string::npos, "does not name the file: " + line);
    check.Expect(line.find("defaults") == std::string::npos, "says it starts with defaults: " + line);

    const auto kept = keptCopies(i_Folder);
    switch (i_Case.outcome) {
    case Outcome::ReadAll:
    case Outcome::ReadAllButOne:
        check.Expect(read == kProgress, "not every valid entry was read");
        check.Expect(kept.empty(), "a healthy file was moved aside");
        // Saving must go on for the foreign row and be off for the read-only settings. On a full
        // disk either is accepted, as the failure may come at the open or at the first write.
        check.Expect(saving == (i_Case.outcome == Outcome::ReadAllButOne) || i_Case.setting == Setting::FullDisk,
                     "saving is " + std::to_string(saving));
        break;
    case Outcome::ReadNothingKept:
        check.Expect(read.empty() && !saving && kept.empty(), "a foreign database was used or moved");
        check.Expect(readBytes(store) == bytes, "a foreign database was changed");
        break;
    case Outcome::MovedAside:
        check.Expect(read.empty(), "entries read from a damaged file");
        check.Expect(kept.size() == 1, "kept copies: " + std::to_string(kept.size()));
        if (kept.size() == 1) {
            // The truncated file (6000 bytes) and the random one (8192) are compared byte for
            // byte, the huge one by size alone.
            check.Expect(fs::file_size(kept[0]) == size && (bytes.empty() || readBytes(kept[0]) == bytes),
                         "the kept copy is not the original");
            check.Expect(line.find(kept[0].string()) != std::string::npos, "does not say where it was kept: " + line);
        }
        check.Expect(engine::KeyValueStore(store).GetInt("Coins") == 5, "the new store does not keep a write");
        break;
    case Outcome::Refused: break;
    }
    // Covers the full disk as well: the attempt to write 778 must leave the file as it was. It has
    // to run before the filler is removed and the store opened again.
    if (i_Case.outcome == Outcome::ReadAll && !bytes.empty()) {
        check.Expect(readBytes(store) == bytes, "the file was changed");
    }
    if (i_Case.setting == Setting::FullDisk) {
        fs::remove(i_Folder / "filler");
        engine::KeyValueStore again(store);
        // 777, not 778: the write that failed must not turn up later.
        check.Expect(again.GetInt("Coins") == 777 && again.GetInt("SelectedLevel") == 12,
                     "the progress did not survive the full disk");
    }
    return check.Text();
}

TEST(HostileStoreTest, EachCaseStartsWithWhatWasValidAndOverwritesNothing)
{
    testsupport::TempDirectory directory;
    // A child that has changed user must still be able to pass through this directory to its
    // folder.
    fs::permissions(directory.Path(), fs::perms::all);
    for (const Case& hostile : kCases) {
        SCOPED_TRACE(hostile.name);
        const fs::path folder = directory.Path() / hostile.name;
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            std::string findings;
            // An exception leaving this block would run on into the test framework inside the
            // child, so it is turned into a finding.
            try {
                findings = runCase(hostile, folder);
            } catch (const std::exception& error) {
                findings = std::string("threw: ") + error.what();
            }
            // A short write ends in exit code 3, which the parent reports as an unfinished case.
            // _exit skips the destructors of objects copied from the parent, such as the temporary
            // directory.
            const ssize_t written = ::write(pipe[1], findings.data(), findings.size());
            ::_exit(written == static_cast<ssize_t>(findings.size()) ? 0 : 3);
        }
        ::close(pipe[1]);
        std::string findings;
        char buffer[512];
        // Ends when no write end is open, which is why the parent closes its own first. Reading
        // comes before waitpid because a child with more text than the pipe holds would block, and
        // both would wait for ever.
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
            findings.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the case did not finish";
        if (findings.rfind("SKIP ", 0) == 0) {
            std::cout << "[  SKIPPED ] " << hostile.name << ": " << findings.substr(5) << "\n";
            continue;
        }
        EXPECT_EQ(findings, "");
        std::error_code ignored;
        // Gives back the write permission a read-only case took from the folder, without which its
        // contents could not be deleted.
        fs::permissions(folder, fs::perms::all, ignored);
    }
}

TEST(HostileStoreTest, TheSystemsNullDeviceIsRefusedAndLeftAlone)
{
    EXPECT_THROW(engine::KeyValueStore("/dev/null"), engine::StorePathError);
    // A process with root's rights could rename or replace the device, so its type is checked
    // after the refusal.
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}

TEST(HostileStoreTest, DamagedFilesInTheSameSecondAreKeptUnderTheirOwnNames)
{
    testsupport::TempDirectory directory;
    const fs::path store = directory.Path() / "store.sqlite3";
    // The two rounds follow each other closely, so a name built from the time in seconds alone
    // could make the second copy replace the first.
    for (const char* bytes : {"first damaged file, not a database at all.......", "second damaged file, also not one......"}) {
        writeBytes(store, bytes);
        engine::KeyValueStore opened(store);
        ASSERT_TRUE(opened.GetOpenProblem());
    }
    std::set<std::string> kept;
    for (const fs::path& copy : keptCopies(directory.Path())) {
        // Six characters are enough to tell the copies apart: "first " with its space, and
        // "second". The set makes the order of the directory listing irrelevant.
        kept.insert(readBytes(copy).substr(0, 6));
    }
    EXPECT_EQ(kept, (std::set<std::string>{"first ", "second"}));
}

} // namespace
