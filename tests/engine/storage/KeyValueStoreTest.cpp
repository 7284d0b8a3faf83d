/*
 * Checks that integers in the store outlive closing, a process that ends abruptly and an engine
 * restart, and that a corrupt file is put aside for a new store. Most tests write through one
 * store, let it close at the end of a scope or vanish with a forked child, then open the same path
 * again and read. One also queries the file through SQLite itself, to see what a new store looks
 * like on disk.
 */
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path storePath() const { return directory.Path() / "store.sqlite3"; }
    testsupport::TempDirectory directory;
};

TEST_F(KeyValueStoreTest, EntriesSurviveReopening)
{
    {
        engine::KeyValueStore store(storePath());
        EXPECT_FALSE(store.GetOpenProblem());
        store.SetInt("Coins", 250);
        store.SetInt("Sound", 0);
        // The second write to a key must replace the first, so 1 is expected after reopening.
        store.SetInt("Sound", 1);
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        store.SetInt("min", INT32_MIN);
    }
    engine::KeyValueStore reopened(storePath());
    EXPECT_EQ(reopened.GetInt("Coins"), 250);
    EXPECT_EQ(reopened.GetInt("Sound"), 1);
    EXPECT_EQ(reopened.GetInt("min"), INT32_MIN);
    EXPECT_FALSE(reopened.HasKey("gone"));
    // A deleted key behaves like one never set: the caller's default comes back.
    EXPECT_EQ(reopened.GetInt("gone", 42), 42);
}

TEST_F(KeyValueStoreTest, KeysAreTakenLiterallyNotAsSql)
{
    // Pasted into a statement, the quote would end the string and the rest would drop the table.
    // Finding both entries after reopening shows that the key was stored as plain text.
    const std::string key = "x'); DROP TABLE entries; --";
    {
        engine::KeyValueStore store(storePath());
        store.SetInt(key, 3);
        store.SetInt("other", 4);
    }
    engine::KeyValueStore reopened(storePath());
    EXPECT_EQ(reopened.GetInt(key), 3);
    EXPECT_EQ(reopened.GetInt("other"), 4);
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    std::filesystem::create_directories(storePath().parent_path());
    {
        // Closed at the end of the block, so the bytes are in the file before the store opens it.
        std::ofstream garbage(storePath(), std::ios::binary);
        garbage << "this is not a database, just some bytes that look nothing like one...........";
    }
    engine::KeyValueStore store(storePath());
    ASSERT_TRUE(store.GetOpenProblem());
    EXPECT_NE(store.GetOpenProblem()->find(storePath().string()), std::string::npos) << *store.GetOpenProblem();
    EXPECT_FALSE(store.HasKey("Coins"));

    store.SetInt("Coins", 9);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        // Each matching name adds 1, as the comparison converts to 0 or 1.
        kept += entry.path().filename().string().find(".broken-") != std::string::npos;
    }
    EXPECT_EQ(kept, 1) << "the broken file is kept for inspection";
    // The first store is still open here, so its write must be visible to a second connection on
    // the same file.
    engine::KeyValueStore reopened(storePath());
    EXPECT_FALSE(reopened.GetOpenProblem());
    EXPECT_EQ(reopened.GetInt("Coins"), 9);
}

TEST_F(KeyValueStoreTest, CompletedWriteSurvivesAProcessThatDiesWithoutClosing)
{
    // Forked before any store is opened, because an SQLite connection must not be carried across a
    // fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::KeyValueStore store(storePath());
        store.SetInt("Coins", 1234);
        _exit(0); // no destructors, no close: as if the process were killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    engine::KeyValueStore reopened(storePath());
    // Passes only if SetInt had handed the value to the files before returning; a write put off
    // until closing would be lost.
    EXPECT_EQ(reopened.GetInt("Coins"), 1234);
}

// A new store is whole from the moment it is made: a process that dies right
// after leaves a store in log mode with its empty table, and nothing else
// beside it but SQLite's own side files.
TEST_F(KeyValueStoreTest, ANewStoreIsWholeAtOnce)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::KeyValueStore store(storePath());
        // The exit code carries the result, since a failed gtest check in the child would not
        // reach the parent.
        _exit(store.GetOpenProblem() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        files.insert(entry.path().filename().string());
    }
    // The side files may or may not be there; erasing an absent name does nothing. Any other
    // leftover makes the comparison fail.
    files.erase("store.sqlite3-wal");
    files.erase("store.sqlite3-shm");
    EXPECT_EQ(files, std::set<std::string>{"store.sqlite3"});

    sqlite3* database = nullptr;
    // Opened without the store class, which might put something right on opening and so hide what
    // the child left.
    ASSERT_EQ(sqlite3_open_v2(storePath().c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> answers;
    for (const char* query : {"PRAGMA journal_mode", "PRAGMA integrity_check", "SELECT count(*) FROM entries"}) {
        sqlite3_stmt* statement = nullptr;
        // Stays in place if a query fails, so a missing table shows up in the comparison below.
        std::string answer = "(failed)";
        if (sqlite3_prepare_v2(database, query, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into the string at once, because SQLite's text pointer is no longer valid
            // after sqlite3_finalize. The count is converted to text, hence "0".
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        answers.push_back(answer);
    }
    sqlite3_close(database);
    EXPECT_EQ(answers, (std::vector<std::string>{"wal", "ok", "0"}));

    engine::KeyValueStore reopened(storePath());
    EXPECT_FALSE(reopened.GetOpenProblem());
    reopened.SetInt("Coins", 5);
    EXPECT_FALSE(reopened.GetWriteProblem());
}

// The engine opens its store on another thread; what it promised of the
// store still holds: a path that can never be one is refused at once, a store
// nobody asked for is closed whole, and a write through it is kept.
TEST_F(KeyValueStoreTest, AnEnginesStoreIsAsKeptAsOneOpenedDirectly)
{
    engine::EngineSettings refused;
    refused.storePath = directory.Path();
    EXPECT_THROW(engine::Engine{refused}, engine::StorePathError);
    // A constructor that throws must not leave its engine registered as the current one.
    EXPECT_FALSE(engine::Engine::HasCurrent());

    engine::EngineSettings settings;
    settings.storePath = storePath();
    { engine::Engine unasked(settings); }
    {
        // The engine above never asked for its store, yet by the end of its destructor the file
        // must be complete and free to open.
        engine::KeyValueStore store(storePath());
        EXPECT_FALSE(store.GetOpenProblem());
        EXPECT_TRUE(store.IsSaving());
    }
    {
        engine::Engine game(settings);
        game.GetStore().SetInt("Coins", 3);
    }
    EXPECT_EQ(engine::KeyValueStore(storePath()).GetInt("Coins"), 3);
}

class StoreRestartTest : public testsupport::EngineTest {};

TEST_F(StoreRestartTest, EngineRestartKeepsTheStore)
{
    Engine().GetStore().SetInt("SelectedLevel", 7);
    Restart();
    // The store is fetched anew, since a reference taken before the restart could belong to the
    // old engine.
    EXPECT_EQ(Engine().GetStore().GetInt("SelectedLevel"), 7);
}

} // namespace
