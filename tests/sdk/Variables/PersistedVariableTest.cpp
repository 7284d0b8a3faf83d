/*
 * Checks variables that save themselves to the engine's key-value store. With AutoSave on, reads
 * and writes go to the entry under SaveKey, and m_Value serves as the default while there is no
 * entry; with it off, m_Value holds the value itself. The tests write to the store directly or
 * restart the engine to show which of the two a read came from.
 */
#include "sdk/Scripts/Variables/Variables/BoolVariable.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <optional>

namespace QuillfenSDK {
namespace {

class PersistedVariable : public testsupport::EngineTest {
protected:
    engine::KeyValueStore& Store() { return Engine().GetStore(); }
};

TEST_F(PersistedVariable, IntReadsTheStoreAndWritesUnderTheExactKey)
{
    IntVariable coins;
    coins.AutoSave = true;
    coins.SaveKey = "Coins Amount";
    coins.m_Value = 50;

    EXPECT_EQ(coins.GetValue(), 50) << "no entry: the in-memory default";
    coins.SetValue(7);
    EXPECT_EQ(coins.GetValue(), 7);
    EXPECT_EQ(coins.m_Value, 50) << "assignments leave the default alone";
    EXPECT_TRUE(Store().HasKey("Coins Amount"));
    EXPECT_EQ(Store().GetInt("Coins Amount"), 7);

    // Written past the variable, so a value cached by SetValue would still read 7.
    Store().SetInt("Coins Amount", 12);
    EXPECT_EQ(coins.GetValue(), 12) << "every read goes to the store";
    Store().DeleteKey("Coins Amount");
    EXPECT_EQ(coins.GetValue(), 50);
}

TEST_F(PersistedVariable, TriggerPassesTheStoredValue)
{
    IntVariable uses;
    uses.AutoSave = true;
    uses.SaveKey = "uses";
    uses.m_Value = 3;
    // Differs from the default of 3, so the log shows which of the two is announced.
    Store().SetInt("uses", 9);
    testsupport::CallLog log;
    log.Record(uses.OnValueChanged, "changed");
    uses.TriggerOnValueChanged();
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"changed:9"});
}

struct BoolCase {
    const char* name;
    friend void PrintTo(const BoolCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    bool defaultValue;
    // Empty when the store has no entry, the one case in which defaultValue counts.
    std::optional<int> stored;
    bool expected;
};

class PersistedBool : public PersistedVariable, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(PersistedBool, ReadsOnlyOneAsTrue)
{
    const BoolCase& c = GetParam();
    if (c.stored) {
        Store().SetInt("sound", *c.stored);
    }
    BoolVariable sound;
    sound.AutoSave = true;
    sound.SaveKey = "sound";
    sound.m_Value = c.defaultValue;
    EXPECT_EQ(sound.GetValue(), c.expected);
}

// Of the stored numbers tried, only 1 reads as true; 0, 2 and -1 read as false although the
// default is true.
INSTANTIATE_TEST_SUITE_P(Cases, PersistedBool, ::testing::Values(
    BoolCase{"MissingTrueDefault", true, {}, true},
    BoolCase{"MissingFalseDefault", false, {}, false},
    BoolCase{"StoredOne", false, 1, true},
    BoolCase{"StoredZero", true, 0, false},
    BoolCase{"StoredTwo", true, 2, false},
    BoolCase{"StoredNegative", true, -1, false}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(PersistedVariable, BoolWritesOneOrZero)
{
    BoolVariable music;
    music.AutoSave = true;
    music.SaveKey = "music";
    music.SetValue(true);
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(Store().GetInt("music", -1), 1);
    music.SetValue(false);
    EXPECT_EQ(Store().GetInt("music", -1), 0);
    EXPECT_FALSE(music.m_Value);
}

TEST_F(PersistedVariable, ValuesSurviveARestart)
{
    {
        IntVariable level;
        level.AutoSave = true;
        level.SaveKey = "level";
        level.SetValue(4);
        BoolVariable vibration;
        vibration.AutoSave = true;
        vibration.SaveKey = "vibration";
        vibration.m_Value = true;
        vibration.SetValue(false);
    }
    // The first pair of variables is gone by now, so the new pair can get the values only from the
    // store.
    Restart();

    IntVariable level;
    level.AutoSave = true;
    level.SaveKey = "level";
    BoolVariable vibration;
    vibration.AutoSave = true;
    vibration.SaveKey = "vibration";
    // The opposite of the saved value, so falling back to the default would fail the check.
    vibration.m_Value = true;
    EXPECT_EQ(level.GetValue(), 4);
    EXPECT_FALSE(vibration.GetValue());
}

TEST_F(PersistedVariable, InMemoryValueDoesNotTouchTheStore)
{
    IntVariable score;
    score.SaveKey = "score";
    score.SetValue(5);
    EXPECT_EQ(score.m_Value, 5);
    EXPECT_FALSE(Store().HasKey("score"));
}

} // namespace
} // namespace QuillfenSDK
