/*
 * Checks the level map column: which number, lock and level data its buttons get, and how they
 * react to taps, refreshes and the steps of the win animation. A test first sets the selected
 * level on the rig, then builds a column with Loop() or map.Column() and runs a frame before it
 * reads the buttons. The fixture logs the select, built and refreshed events, so a test can tell a
 * rebuild from a refresh. Levels are counted from zero in the variables and from one on the
 * buttons: selected level 0 shows as "1*", where the star marks the current level.
 */
#include "sdk/Scripts/Other/SeededRandom.h"

#include "sdk/support/LevelMapRig.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

using Looks = std::vector<std::string>;

class LevelMap : public testsupport::EngineTest {
protected:
    testsupport::LevelMapRig map{Engine()};
    testsupport::CallLog log;

    LevelMap()
    {
        // Bound before any column exists, so the "built" event of the first one is not missed.
        log.Record(map.selectLevel.m_OnEventRaised, "select");
        log.Record(map.built.m_OnEventRaised, "built");
        log.Record(map.refreshed.m_OnEventRaised, "refreshed");
    }

    // The looping column used by most tests. The fields are set inside the Column callback so that
    // the column is built with them.
    LevelDataViewChain& Loop(int i_Visible, bool i_Shuffle = false, int i_Seed = 0)
    {
        return map.Column([&](LevelDataViewChain& io_Chain) {
            io_Chain.m_LoopLevels = true;
            io_Chain.m_MaxVisibleViews = i_Visible;
            io_Chain.m_ShuffleAfterExceedingLevels = i_Shuffle;
            io_Chain.m_ShuffleSeed = i_Seed;
        });
    }

    void Tap(const LevelDataView& i_View)
    {
        // Uses the place of the button on the screen, so a frame has to run after building before
        // a tap can hit it.
        const engine::Vector2 at = i_View.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        Platform().GetTouches().Down(1, at);
        RunFrames(1);
        Platform().GetTouches().Up(1, at);
        RunFrames(1);
    }
};

// The 5th draw of a generator seeded with i_Seed: the data of level 5 (index 4) once shuffled.
int fifthDraw(int i_Seed, int i_Count)
{
    SeededRandom random(i_Seed);
    int draw = 0;
    // One number is drawn for each level from the first one on, so the first four draws are needed
    // only to bring the generator to the fifth.
    for (int i = 0; i < 5; ++i) {
        draw = random.Next(0, i_Count);
    }
    return draw;
}

// The selected level and the column settings, with the looks and the level data index they should
// give. The rig's list has three entries, so when looping without shuffle the data index is the
// remainder: level index 4 gives 1, and 12 gives 0.
struct StateCase {
    const char* name;
    int selected;
    int visible; // 0: the whole list, without looping
    bool shuffle;
    int seed;
    Looks looks; // bottom (current level) up
    int levelData;
};

class LevelMapStates : public LevelMap, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LevelMapStates, NumberLockAndLevelDataFollowTheSelectedLevel)
{
    const StateCase& c = GetParam();
    map.selectedLevel.SetValue(c.selected);
    // A value that no case expects, so the check below fails if building the column does not write
    // the variable.
    map.selectedLevelData.SetValue(-7);
    if (c.visible == 0) {
        map.Column();
    } else {
        Loop(c.visible, c.shuffle, c.seed);
    }
    RunFrames(1);
    EXPECT_EQ(map.Looks(), c.looks);
    EXPECT_EQ(map.selectedLevelData.GetValue(), c.levelData);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"built"});
    // The next lines read the first two buttons, so the test has to stop here if there are fewer.
    ASSERT_GE(map.views.GetItemCount(), 2);
    const auto bottom = map.views.Items[0]->GetComponent<engine::RectTransform>()->GetScreenRect();
    const auto above = map.views.Items[1]->GetComponent<engine::RectTransform>()->GetScreenRect();
    // Entry 0 of the view list is the lowest button: its upper edge must lie below the lower edge
    // of entry 1.
    EXPECT_LT(bottom.max.y, above.min.y) << "the current level is at the bottom, the next above it";
    EXPECT_EQ(map.views.Items[0]->GetSceneObject().GetName(), "Level_Data_View_0");
}

// Shuffling only matters past the end of the list: level index 1 keeps data 1 even with a seed,
// while index 4 takes the fifth draw. Two seeds are tried so that a fixed order would not easily
// pass. The lambda at the end names the tests after the cases, so those names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LevelMapStates, ::testing::Values(
    StateCase{"WholeListAtTheFirstLevel", 0, 0, false, 0, {"1*", "lock", "lock"}, 0},
    // Without looping the column is the list itself from the current level up.
    StateCase{"WholeListAtTheSecondLevel", 1, 0, false, 0, {"2*", "lock", "lock"}, 0},
    StateCase{"LoopingAtTheFirstLevel", 0, 4, false, 0, {"1*", "lock", "lock", "lock"}, 0},
    StateCase{"LoopingAtTheSecondLevel", 1, 4, false, 0, {"2*", "lock", "lock", "lock"}, 1},
    StateCase{"LoopingPastTheEndWrapsAround", 4, 2, false, 0, {"5*", "lock"}, 1},
    StateCase{"LoopingFarPastTheEnd", 12, 5, false, 0, {"13*", "lock", "lock", "lock", "lock"}, 0},
    StateCase{"ShuffledInsideTheListKeepsItsOrder", 1, 2, true, 7, {"2*", "lock"}, 1},
    StateCase{"ShuffledPastTheEndDrawsFromTheSeed", 4, 2, true, 7, {"5*", "lock"}, fifthDraw(7, 3)},
    StateCase{"ShuffledWithAnotherSeed", 4, 2, true, 12345, {"5*", "lock"}, fifthDraw(12345, 3)}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(LevelMap, LevelDataListedTwiceIsFoundAtItsFirstPlace)
{
    // The first and third entries are now the same level data. The index is found by searching the
    // list, so level index 2 gives 0 and not 2.
    map.levels.Items[2] = map.levels.Items[0];
    map.selectedLevel.SetValue(2);
    Loop(2);
    RunFrames(1);
    EXPECT_EQ(map.selectedLevelData.GetValue(), 0);
}

TEST_F(LevelMap, ButtonsRunFromTheHighestLevelDownBehindTheFirstChild)
{
    LevelDataViewChain& chain = Loop(3);
    RunFrames(1);
    std::vector<std::string> children;
    for (const engine::Transform* child : chain.GetTransform().GetChildren()) {
        children.push_back(child->GetSceneObject().GetName());
    }
    // The reverse of the view list: the current level is the last child and so ends up at the
    // bottom, and the header that was there first stays in front.
    EXPECT_EQ(children, (std::vector<std::string>{"header", "Level_Data_View_2", "Level_Data_View_1", "Level_Data_View_0"}));
}

// Built at level 2, then level 3 is reached without a refresh: the buttons
// keep their numbers while their states follow the selected level.
TEST_F(LevelMap, OnlyAPlayedLevelRaisesItsIndexWhenTapped)
{
    map.selectedLevel.SetValue(1);
    Loop(3);
    RunFrames(1);
    // The buttons still stand for the level indices 1, 2 and 3. With 2 selected they become
    // played, current and locked, so one column covers all three states.
    map.selectedLevel.SetValue(2);
    // The log field holds the expected entries and is separate from the fixture's log. Every
    // button reports its click, but only the played one raises the select event, with its
    // zero-based index: "select:1" comes from the button that shows 2.
    struct Case {
        int button;
        const char* state;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {0, "played", {"click", "select:1"}},
        {1, "current", {"click"}},
        {2, "locked", {"click"}},
    };
    for (const Case& c : cases) {
        LevelDataView& view = *map.views.Items[c.button];
        view.OnClick.BindCall(view, [this] { log.Add("click"); });
        // Each case starts with an empty log, otherwise the entries of the previous button would
        // be compared too.
        log.Clear();
        Tap(view);
        EXPECT_EQ(log.Entries(), c.log) << c.state;
        EXPECT_EQ(view.IsLocked(), std::string(c.state) == "locked") << c.state;
        EXPECT_EQ(view.IsSelected(), std::string(c.state) == "current") << c.state;
    }
}

TEST_F(LevelMap, RefreshRenumbersOnlyWhileTheColumnStillMatches)
{
    LevelDataViewChain& chain = Loop(3);
    RunFrames(1);
    log.Clear();
    map.selectedLevel.SetValue(1);
    // Three buttons for three visible levels still match, so the existing buttons get new numbers.
    // Only "refreshed" is logged, which shows that the column was not built again.
    chain.RefreshChain();
    EXPECT_EQ(map.Looks(), (Looks{"2*", "lock", "lock"}));
    EXPECT_EQ(map.selectedLevelData.GetValue(), 1);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"refreshed"});

    // Four levels now, three buttons: nothing is renumbered, the event still comes.
    chain.m_MaxVisibleViews = 4;
    map.selectedLevel.SetValue(2);
    log.Clear();
    chain.RefreshChain();
    // The values of the previous refresh are still there. Had the buttons been renumbered, the
    // lowest would show "3*" and the level data would be 2.
    EXPECT_EQ(map.Looks(), (Looks{"2*", "lock", "lock"}));
    EXPECT_EQ(map.selectedLevelData.GetValue(), 1);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"refreshed"});
    EXPECT_EQ(map.views.GetItemCount(), 3) << "a refresh never adds or removes buttons";
}

TEST_F(LevelMap, WinAnimationStepsActOnTheFirstMatchingButton)
{
    Loop(3);
    RunFrames(1);
    for (std::size_t i = 0; i < map.views.Items.size(); ++i) {
        // The index is captured by value because the handlers run after the loop has ended.
        map.views.Items[i]->m_OnBreakLock.BindCall(*map.views.Items[i], [this, i] { log.Add("unlock " + std::to_string(i)); });
    }
    log.Clear();
    map.views.ForceNormalOnSelectedView();
    const LevelDataView& finished = *map.views.Items[0];
    EXPECT_EQ(testsupport::LevelMapRig::Look(finished), "1");
    EXPECT_EQ(finished.m_NormalBackground->GetTransform().GetLocalScale().x, 0.0f) << "it pops from nothing";
    EXPECT_EQ(finished.m_LevelText->GetTransform().GetLocalScale().x, 0.0f);

    // Buttons 1 and 2 are both locked here, and only the lower one may open.
    map.views.BreakLockOnFirstLockedView();
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"unlock 1"});
    // The buttons stand for level indices 0 to 2, all below 5, so each of them counts as played.
    // Both steps then find no button to act on and must do nothing.
    map.selectedLevel.SetValue(5);
    log.Clear();
    map.views.BreakLockOnFirstLockedView();
    map.views.ForceNormalOnSelectedView();
    EXPECT_TRUE(log.Entries().empty()) << "nothing is locked or current at level 6";
}

TEST_F(LevelMap, DistanceBetweenViewsIsTheColumnSpacing)
{
    LevelDataViewChain& single = Loop(1);
    RunFrames(1);
    EXPECT_EQ(map.views.GetDistanceBetweenViews(), 0.0f) << "one button";
    // The first column has to go before the second is built, because both put their buttons into
    // the same view list. The count of 3 below confirms that the old button has left it.
    Scene().Destroy(single.GetSceneObject());
    Loop(3);
    RunFrames(1);
    ASSERT_EQ(map.views.GetItemCount(), 3);
    // The distance runs from one button to the same point on the next, so it is the height of a
    // button plus the gap, not the gap alone.
    EXPECT_FLOAT_EQ(map.views.GetDistanceBetweenViews(), testsupport::LevelMapRig::kButton + testsupport::LevelMapRig::kSpacing);
}

TEST_F(LevelMap, LoopingOverAnEmptyListIsReported)
{
    // With no entries there is nothing to wrap around to. The column must report this once, with
    // the field and the name of the list in the message, and build no buttons.
    map.levels.Items.clear();
    Loop(3);
    RunFrames(1);
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("m_LevelDataContainer: the level list 'levels' is empty"), std::string::npos) << faults[0];
    EXPECT_EQ(map.views.GetItemCount(), 0);
}

} // namespace
} // namespace QuillfenSDK
