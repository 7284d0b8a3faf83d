/*
 * Checks that writes made to a KeyValueStore under a Batch are kept together or dropped together,
 * in the store's memory and in its SQLite file. The fixture seeds a file in a temporary directory,
 * a test changes it through a store of its own, and State turns the result into a short string
 * such as "100 1 5". The batch cases compare that string on the live store and again on one opened
 * from the same path after the first has closed. The last suite kills a forked child instead, so
 * that no destructor gets to tidy up.
 */
#include "engine/storage/KeyValueStore.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::KeyValueStore;

// A purchase as the store sees it: coins spent, uses added, an entry dropped.
void Purchase(KeyValueStore& io_Store)
{
    io_Store.SetInt("coins", 40);
    io_Store.SetInt("uses", 4);
    io_Store.DeleteKey("old");
}

// The store before a purchase: 100 coins, 1 use and an old entry.
class StoreBatch : public ::testing::Test {
protected:
    // The store is local to the constructor, so it is closed before a test opens the same file.
    StoreBatch()
    {
        KeyValueStore store(path());
        store.SetInt("coins", 100);
        store.SetInt("uses", 1);
        store.SetInt("old", 5);
    }

    std::filesystem::path path() const { return directory.Path() / "store.sqlite3"; }

    // coins, uses and old (or "-" when missing), as the store reads them.
    static std::string State(const KeyValueStore& i_Store)
    {
        std::string state;
        for (const char* key : {"coins", "uses", "old"}) {
            // A missing key still adds "-", so the string is empty before the first key only and
            // the spaces fall right: coins 40, uses 4 and no old give "40 4 -".
            state += (state.empty() ? "" : " ") + (i_Store.HasKey(key) ? std::to_string(i_Store.GetInt(key)) : std::string("-"));
        }
        return state;
    }
    // Opens the file anew, so the answer comes from what was written there and not from another
    // store's memory.
    std::string Reopened() const { return State(KeyValueStore(path())); }

    // path() needs this member; it is constructed before the fixture's constructor body runs.
    testsupport::TempDirectory directory;
};

struct BatchCase {
    const char* name;
    std::function<void(KeyValueStore&)> run;
    const char* after; // in memory and in the file alike
};

class StoreBatches : public StoreBatch, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(StoreBatches, KeepAllOrNothing)
{
    {
        KeyValueStore store(path());
        GetParam().run(store);
        EXPECT_EQ(State(store), GetParam().after) << "in memory";
        // Holds for the abandoned batches too: undoing writes on purpose is not a write problem.
        EXPECT_FALSE(store.GetWriteProblem());
    }
    EXPECT_EQ(Reopened(), GetParam().after) << "in the file";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreBatches, ::testing::Values(
    BatchCase{"Committed", [](KeyValueStore& s) {
                  KeyValueStore::Batch batch(s);
                  Purchase(s);
                  EXPECT_TRUE(batch.Commit());
              }, "40 4 -"},
    BatchCase{"FailureInTheMiddleUndoesBoth", [](KeyValueStore& s) {
                  try {
                      // The throw unwinds the batch before the handler runs. Coins were written
                      // twice, and the undo must go back to the 100 from before the batch, not to
                      // the 40 in between.
                      KeyValueStore::Batch batch(s);
                      s.SetInt("coins", 40);
                      s.SetInt("coins", 30);
                      throw std::runtime_error("the uses could not be added");
                  } catch (const std::runtime_error&) {
                  }
              }, "100 1 5"},
    BatchCase{"AbandonedRestoresDeletedAndRemovesNew", [](KeyValueStore& s) {
                  KeyValueStore::Batch batch(s);
                  Purchase(s);
                  s.SetInt("new", 1);
                  EXPECT_TRUE(s.HasKey("new"));
              }, "100 1 5"},
    BatchCase{"InnerKeptOuterAbandoned", [](KeyValueStore& s) {
                  // The inner commit is provisional: the outer batch ends without one, so old goes
                  // 5, 6, deleted and back to 5.
                  KeyValueStore::Batch outer(s);
                  s.SetInt("old", 6);
                  KeyValueStore::Batch inner(s);
                  Purchase(s);
                  EXPECT_TRUE(inner.Commit());
              }, "100 1 5"},
    BatchCase{"InnerAbandonedOuterKept", [](KeyValueStore& s) {
                  KeyValueStore::Batch outer(s);
                  s.SetInt("old", 6);
                  {
                      // Dropping the inner batch goes back to where it began, not to where the
                      // outer one did: old returns as 6, and the outer commit keeps that.
                      KeyValueStore::Batch inner(s);
                      Purchase(s);
                  }
                  EXPECT_TRUE(outer.Commit());
              }, "100 1 6"},
    BatchCase{"WritesAfterTheBatchAreSingleAgain", [](KeyValueStore& s) {
                  {
                      KeyValueStore::Batch batch(s);
                      s.SetInt("coins", 40);
                      EXPECT_TRUE(batch.Commit());
                  }
                  // No batch is open here, so this write lasts without a Commit.
                  s.SetInt("uses", 2);
              }, "40 2 5"}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(StoreBatch, CommittingTwiceIsRefused)
{
    KeyValueStore store(path());
    KeyValueStore::Batch batch(store);
    // A batch without writes still commits successfully.
    EXPECT_TRUE(batch.Commit());
    EXPECT_THROW(batch.Commit(), std::logic_error);
}

// The file refuses the second write (a trigger planted by another
// connection): the commit reports it, the file keeps neither change, and the
// game goes on with both in memory, as for any write the disk does not take.
TEST_F(StoreBatch, WriteTheFileRefusesLeavesNeitherInTheFile)
{
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
        // The trigger is part of the file's schema, so it outlives this connection. It refuses
        // updates of uses only; the coins written before it would go through, which makes a
        // half-saved purchase possible unless the commit rolls back.
        ASSERT_EQ(sqlite3_exec(other,
                               "CREATE TRIGGER refuse BEFORE UPDATE ON entries WHEN new.key = 'uses' "
                               "BEGIN SELECT RAISE(ABORT, 'no room for uses'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
    }
    {
        KeyValueStore store(path());
        ASSERT_FALSE(store.GetOpenProblem());
        KeyValueStore::Batch batch(store);
        Purchase(store);
        EXPECT_FALSE(batch.Commit());
        EXPECT_EQ(State(store), "40 4 -");
        ASSERT_TRUE(store.GetWriteProblem());
        EXPECT_NE(store.GetWriteProblem()->find("cannot save 'uses'"), std::string::npos) << *store.GetWriteProblem();
    }
    EXPECT_EQ(Reopened(), "100 1 5");
}

// The process is killed (SIGKILL, nothing closed) at a moment of the purchase.
struct KillCase {
    const char* name;
    // Counts from the front of the child's list of writes: 1 means coins only, 3 means the whole
    // purchase.
    int writesBeforeKill; // of coins, uses, old
    bool committed;
    const char* after;
};

class StoreBatchKills : public StoreBatch, public ::testing::WithParamInterface<KillCase> {};

TEST_P(StoreBatchKills, LeaveBothChangesOrNeither)
{
    // No store is open at the fork. An SQLite connection must not be carried into a child process,
    // so the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child does not leave this block: SIGKILL cannot be caught, so it ends here with neither
    // the batch nor the store destroyed, and it never goes on as a second test runner.
    if (child == 0) {
        KeyValueStore store(path());
        KeyValueStore::Batch batch(store);
        const std::function<void()> writes[] = {[&] { store.SetInt("coins", 40); }, [&] { store.SetInt("uses", 4); },
                                                [&] { store.DeleteKey("old"); }};
        for (int i = 0; i < GetParam().writesBeforeKill; ++i) {
            writes[i]();
        }
        if (GetParam().committed) {
            batch.Commit();
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    // The file is looked at only after the child is dead.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Reopened(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Moments, StoreBatchKills, ::testing::Values(
    KillCase{"BeforeAnyWrite", 0, false, "100 1 5"},
    KillCase{"AfterTheCoins", 1, false, "100 1 5"},
    KillCase{"AfterEveryWriteBeforeTheCommit", 3, false, "100 1 5"},
    KillCase{"AfterTheCommit", 3, true, "40 4 -"}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

} // namespace
