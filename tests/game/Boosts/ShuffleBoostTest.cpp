/*
 * Runs the shuffle boost against a real track, joined by events in both directions. Selecting the
 * boost raises the command, the mover starts to shuffle, and its start and completion callbacks
 * raise the events the boost listens to. The start event must arrive while the command is still
 * being raised: without it the boost ends at once and keeps its use. One log records both the
 * boost's callbacks and the track's, so the tests can check how they interleave.
 */
#include "Project_Specific/Scripts/Boosts/ShuffleBoost.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "sdk/support/TrackRig.h"

#include <gmock/gmock.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using ::testing::ElementsAre;

// The shuffle boost against a real track: the command starts the mover's
// shuffle, whose start and completion come back as events.
class Shuffle : public testsupport::EngineTest {
protected:
    Shuffle()
    {
        // The balls stay where they were put, so the shuffle is the movement under test.
        rig.mover->EnableMovement(false);
        command.m_OnEventRaised.Bind(*rig.mover, &SplineMoverModule::ShufflePositions);
        rig.mover->OnShuffleTweenStart.BindCall(started, [this] { started.Raise(); });
        rig.mover->OnShuffleTweenCompleted.BindCall(completed, [this] { completed.Raise(); });
        boost.RemainingUses.SetValue(2);
        boost.m_SelectedBoost = selected;
        boost.m_ShuffleCommandEvent = command;
        boost.m_ShuffleTweenCompletedEvent = completed;
        boost.m_ShuffleTweenStartedEvent = started;
        log.Record(boost.OnSelect, "select");
        log.Record(boost.OnUseInitiated, "initiated");
        log.Record(boost.OnUse, "use");
        log.Record(boost.OnDeselect, "deselect");
        // Bound after the relays above, so the boost reacts first: on completion "use" and
        // "deselect" are logged before "track done". Moving these lines up would change the order
        // the tests expect.
        log.Record(rig.mover->OnShuffleTweenStart, "track shuffles");
        log.Record(rig.mover->OnShuffleTweenCompleted, "track done");
    }

    // The engine goes first, while log still exists for the callbacks bound to it.
    void TearDown() override { m_Engine.reset(); }

    void PutBalls(int i_Count)
    {
        for (int i = 0; i < i_Count; ++i) {
            // Balls sit 0.1 apart along the path, starting at 0.
            rig.mover->InsertObject(Scene().CreateObject("ball" + std::to_string(i)), 0.1 * i);
        }
    }

    void RunFor(float i_Seconds)
    {
        // Without a tolerance, rounding may add one more step. That does no harm here, since the
        // tests need the shuffle to be over and not to stop at an exact time.
        for (float t = 0.0f; t < i_Seconds; t += 0.05f) {
            StepSeconds(0.05f);
        }
    }

    // The rig is declared first and the constructor body runs after the last member, so the mover
    // and the events all exist when they are wired.
    testsupport::TrackRig rig{Engine(), {testsupport::Knot(0, 0), testsupport::Knot(4, 3), testsupport::Knot(8, 0)}};
    engine::AssetLibrary& assets = Engine().GetAssets();
    BoostRuntimeScriptableVariable& selected = assets.Create<BoostRuntimeScriptableVariable>("selected");
    Event& command = assets.Create<Event>("shuffle command");
    Event& started = assets.Create<Event>("shuffle started");
    Event& completed = assets.Create<Event>("shuffle completed");
    ShuffleBoost& boost = assets.Create<ShuffleBoost>("shuffle");
    testsupport::CallLog log;
};

TEST_F(Shuffle, ThePressShufflesAtOnceAndTheUseIsSpentWhenTheShuffleEnds)
{
    PutBalls(4);
    boost.TrySelect();
    // No frame has run yet: command, start of the shuffle and start event all happen inside
    // TrySelect().
    EXPECT_THAT(log.Entries(), ElementsAre("select", "initiated", "track shuffles"));
    EXPECT_TRUE(boost.GetIsEffectActive());
    EXPECT_EQ(boost.RemainingUses.GetValue(), 2);
    // Unlike a boost that waits for a press, a running shuffle cannot be cancelled by selecting
    // again.
    boost.TrySelect();
    EXPECT_EQ(log.Entries().size(), 3u) << "a press while the shuffle runs is ignored";
    RunFor(1.0f);
    EXPECT_THAT(log.Entries(), ElementsAre("select", "initiated", "track shuffles", "use", "deselect", "track done"));
    EXPECT_EQ(boost.RemainingUses.GetValue(), 1);
    EXPECT_FALSE(selected.GetValue().IsSet());
    EXPECT_FALSE(boost.GetIsEffectActive());
}

// The track ignores the command without balls or while it already shuffles
// and then reports nothing: the boost ends at once and keeps its use.
TEST_F(Shuffle, AnIgnoredCommandEndsTheBoostWithoutSpendingTheUse)
{
    // The round without balls must come first, because the balls added in the second round stay on
    // the track.
    for (bool alreadyShuffling : {false, true}) {
        SCOPED_TRACE(alreadyShuffling ? "already shuffling" : "no ball");
        log.Clear();
        if (alreadyShuffling) {
            PutBalls(3);
            // This shuffle is started on the mover directly, so it does not belong to the boost.
            // Its own log entry is cleared before the boost is tried.
            rig.mover->ShufflePositions();
            log.Clear();
        }
        boost.TrySelect();
        EXPECT_THAT(log.Entries(), ElementsAre("select", "initiated", "deselect"));
        EXPECT_FALSE(boost.GetIsEffectActive());
        EXPECT_FALSE(selected.GetValue().IsSet()) << "other boosts can be chosen again";
        // In the second round this lets the other shuffle finish and raise the completed event,
        // which the deselected boost must not take for its own.
        RunFor(1.0f);
        EXPECT_EQ(boost.RemainingUses.GetValue(), 2) << "a shuffle the boost did not start spends nothing";
    }
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
