/*
 * Checks when the items of a tween sequence run, in which order, and what may be put into one. The
 * fixture advances the engine in quarter seconds and counts the updates; callbacks made by note()
 * log that count with a label, so a test compares the log with a list of pairs. Tweens from
 * number() are linear, which lets the expected values be worked out by hand. Sequences are built
 * in full before the first update, since a started one refuses new items.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Ease;
namespace tween = engine::tween;

// Notes what happened in which update of a sequence stepped by 0.25 s.
class SequenceTest : public testsupport::EngineTest {
protected:
    // The update number is read when the callback runs, not when it is made. The callback holds
    // the fixture's pointer, so it must not run after the fixture is gone.
    std::function<void()> note(std::string i_What)
    {
        return [this, what = std::move(i_What)] { m_Log.push_back({m_Update, what}); };
    }
    void update()
    {
        // Counted before the step, so callbacks in the first update are logged under 1.
        ++m_Update;
        StepSeconds(0.25f);
    }
    void updates(int i_Count)
    {
        for (int i = 0; i < i_Count; ++i) {
            update();
        }
    }
    // The tween keeps a reference to i_Value, so the variable must live as long as the tween may
    // run.
    engine::Tween number(float& i_Value, float i_Target, float i_Duration)
    {
        return tween::FloatTo([&i_Value] { return i_Value; }, [&i_Value](float v) { i_Value = v; }, i_Target,
                              i_Duration)
            .SetEase(Ease::Linear);
    }

    using Entry = std::pair<int, std::string>;
    std::vector<Entry> m_Log;
    int m_Update = 0;
};

TEST_F(SequenceTest, ItemsAndCallbacksRunAtTheirTimes)
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    auto sequence = tween::NewSequence();
    // Append and AppendInterval go to the current end, Join starts beside the item appended last,
    // and Insert takes an absolute time. The end follows the longest item: b runs to 1, so the
    // next callback sits at 1 and the interval ends at 1.5.
    sequence.AppendCallback(note("start"))
        .Append(number(a, 1.0f, 0.5f).OnComplete(note("a done")))   // 0 .. 0.5
        .Join(number(b, 1.0f, 1.0f).OnComplete(note("b done")))     // 0 .. 1
        .AppendCallback(note("after a and b"))                     // 1
        .Insert(0.25, number(c, 1.0f, 0.25f).OnComplete(note("c done"))) // 0.25 .. 0.5
        .InsertCallback(0.75, note("at 0.75"))
        .AppendInterval(0.5)                                       // ends at 1.5
        .OnComplete(note("complete"));
    EXPECT_DOUBLE_EQ(sequence.GetDuration(), 1.5);

    update(); // 0.25
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    // c starts at exactly 0.25, so this update shows its start value.
    EXPECT_EQ(c, 0.0f);
    updates(5); // 1.5
    // Within one update, entries follow the timeline; a and c both end at 0.5 and come in the
    // order they were added.
    const std::vector<Entry> expected = {
        {1, "start"},  {2, "a done"},        {2, "c done"},   {3, "at 0.75"},
        {4, "b done"}, {4, "after a and b"}, {6, "complete"},
    };
    EXPECT_EQ(m_Log, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPrependedIntervalsAndDelays)
{
    float a = 0.0f;
    auto inner = tween::NewSequence();
    inner.AppendCallback(note("inner start")).Append(number(a, 1.0f, 0.5f)).AppendCallback(note("inner end"));
    auto outer = tween::NewSequence();
    outer.Append(inner).PrependInterval(0.25).OnComplete(note("outer complete")).SetDelay(0.25f);
    // The delay counts as part of the duration: 0.25 delay, 0.25 interval and 0.5 for the inner
    // sequence.
    EXPECT_DOUBLE_EQ(outer.GetDuration(), 1.0);
    EXPECT_TRUE(inner.IsActive());
    inner.Kill(); // played by the outer sequence: does nothing
    updates(2);   // 0.5: delay and interval just over
    EXPECT_EQ(a, 0.0f);
    updates(1);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    updates(1);
    const std::vector<Entry> expected = {{2, "inner start"}, {4, "inner end"}, {4, "outer complete"}};
    EXPECT_EQ(m_Log, expected);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtTheNextUpdateNeverInsideTheCall)
{
    bool completed = false;
    tween::NewSequence().OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    // No scaled time passes from here on, so completion has to come from the update itself and not
    // from elapsed time.
    Engine().GetClock().SetTimeScale(0.0f); // even a standing clock updates
    StepSeconds(0.25f);
    EXPECT_TRUE(completed);

    // Made inside an update: completes at the following one.
    completed = false;
    tween::DelayedCall(0.0f, [&] { tween::NewSequence().OnComplete([&] { completed = true; }); });
    StepSeconds(0.25f);
    EXPECT_FALSE(completed);
    StepSeconds(0.25f);
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, CompletingRunsWhatIsAheadInTimelineOrder)
{
    float a = 0.0f;
    float b = 0.0f;
    auto sequence = tween::NewSequence();
    sequence.Append(number(a, 1.0f, 1.0f).OnComplete(note("a done")))
        .AppendCallback(note("between"))
        .Append(number(b, 2.0f, 1.0f).OnComplete(note("b done")))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    update();
    // Only 0.25 s of 2 s have been played. The rest runs inside this call, so the whole log
    // carries update 1, with the kill after the completion.
    sequence.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    const std::vector<Entry> expected = {{1, "a done"}, {1, "between"}, {1, "b done"}, {1, "complete"}, {1, "kill"}};
    EXPECT_EQ(m_Log, expected);

    // Killing without completion runs none of it.
    m_Log.clear();
    auto second = tween::NewSequence();
    second.AppendInterval(1.0).AppendCallback(note("late")).OnComplete(note("complete"));
    update();
    second.Kill();
    // Two seconds, well past the callback at 1 s, so a late run would show.
    updates(8);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRest)
{
    engine::Sequence sequence = tween::NewSequence();
    // Both callbacks sit at time 0 and fall due in the same update, so the kill has to take effect
    // between them.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(note("after")).OnComplete(note("complete"));
    updates(2);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsReplayFromTheStart)
{
    float a = 0.0f;
    auto sequence = tween::NewSequence();
    sequence.AppendCallback(note("loop")).Append(number(a, 1.0f, 0.5f)).SetLoops(2);
    update();
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    update(); // the first loop ends and the second begins, from the start value
    EXPECT_EQ(a, 0.0f);
    updates(2);
    EXPECT_EQ(a, 1.0f);
    const std::vector<Entry> expected = {{1, "loop"}, {2, "loop"}};
    EXPECT_EQ(m_Log, expected);
    // Sequences can restart but not run backwards.
    EXPECT_THROW(tween::NewSequence().SetLoops(2, engine::LoopType::Yoyo), std::invalid_argument);
}

TEST_F(SequenceTest, ASequenceEaseShapesItsWholeTimeline)
{
    float a = 0.0f;
    // The ease bends the sequence's own time: half way through, InQuad gives 0.25, and the linear
    // tween inside shows just that.
    tween::NewSequence().Append(number(a, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    updates(2);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
}

TEST_F(SequenceTest, ADestroyedTargetInsideASequenceIsSkippedAndTheRestPlaysOn)
{
    auto& doomed = Scene().CreateObject("doomed").GetTransform();
    auto& kept = Scene().CreateObject("kept").GetTransform();
    auto sequence = tween::NewSequence();
    sequence.Append(tween::MoveLocalPosition(doomed, {1, 0, 0}, 1.0f).OnComplete(note("doomed done")))
        .Join(tween::MoveLocalPosition(kept, {1, 0, 0}, 1.0f).OnComplete(note("kept done")))
        .OnComplete(note("complete"));
    update();
    Scene().Destroy(doomed.GetSceneObject());
    updates(4);
    // The destroyed target's tween drops out without its completion callback, yet its end still
    // comes at 1 s for the others.
    const std::vector<Entry> expected = {{4, "kept done"}, {4, "complete"}};
    EXPECT_EQ(m_Log, expected);
    EXPECT_EQ(kept.GetLocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, OnlyFreshTweensGoIntoUnstartedSequences)
{
    float a = 0.0f;
    auto running = number(a, 1.0f, 1.0f);
    update();
    EXPECT_THROW(tween::NewSequence().Append(running), std::logic_error);

    auto sequence = tween::NewSequence();
    // Once inside a sequence, a tween can neither join another one nor be changed through its own
    // handle.
    auto nested = number(a, 1.0f, 1.0f);
    sequence.Append(nested);
    EXPECT_THROW(tween::NewSequence().Append(nested), std::logic_error);
    EXPECT_THROW(nested.SetDelay(1.0f), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // An endless item would leave the sequence without an end.
    EXPECT_THROW(sequence.Append(number(a, 1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
    auto killed = number(a, 1.0f, 1.0f);
    killed.Kill();
    EXPECT_THROW(sequence.Append(killed), std::invalid_argument);
    update();
    EXPECT_THROW(sequence.AppendInterval(1.0), std::logic_error);
}

TEST_F(SequenceTest, AnUpdateCallbackRunsEveryUpdate)
{
    int updatesSeen = 0;
    tween::NewSequence().AppendInterval(1.0).OnUpdate([&] { ++updatesSeen; });
    updates(6);
    // The sequence ends in the fourth update, which still counts; the two after it do not.
    EXPECT_EQ(updatesSeen, 4);
}

} // namespace
