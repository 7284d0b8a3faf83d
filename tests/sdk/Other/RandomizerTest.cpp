/*
 * Runs the integer divider, integer randomizer and random letter helper through engine frames and
 * checks what they hand out. The fixture's dividers sit on one shared holder object, and their
 * callback appends a time and a chunk to paid, which Chunks reduces to plain values for
 * comparison. Looping tests reuse that log, so each pass clears it first and destroys its divider
 * last, which keeps results of one case out of the next.
 */
#include "sdk/Scripts/Other/IntDevider.h"
#include "sdk/Scripts/Other/IntRandomizer.h"
#include "sdk/Scripts/Other/Utils.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace QuillfenSDK {
namespace {

class Randomizers : public testsupport::EngineTest {
protected:
    engine::SceneObject& holder = Scene().CreateObject("randomizers");
    // (unscaled seconds, chunk) per emission
    std::vector<std::pair<double, int>> paid;

    // Chunk sizes are drawn with an exclusive upper bound, so 5 and 6 give 5 each time and tests
    // can expect exact lists. The 0.3 s delay concerns automatic division: after a direct Devide
    // call the first timed chunk is expected near 0.1 s.
    IntDevider& MakeDevider(int i_Min, int i_Max, bool i_Timed)
    {
        auto& devider = holder.AddComponent<IntDevider>();
        devider.m_MinChunkValue = i_Min;
        devider.m_MaxChunkValue = i_Max;
        devider.m_DoDynamicDevision = i_Timed;
        devider.m_Intervals = 0.1f;
        devider.m_Delay = 0.3f;
        // Stamps use unscaled time so they keep advancing while a test holds the time scale at
        // zero.
        devider.m_OnDevide.BindCall(holder, [this](int i_Chunk) {
            paid.emplace_back(Engine().GetClock().GetUnscaledTimeAsDouble(), i_Chunk);
        });
        return devider;
    }
    std::vector<int> Chunks() const
    {
        std::vector<int> chunks;
        for (const auto& entry : paid) {
            chunks.push_back(entry.second);
        }
        return chunks;
    }
    // Frames last 0.05 s, half the fixture's default interval, so two frames make one timed chunk
    // due.
    void Run(int i_Frames)
    {
        for (; i_Frames > 0; --i_Frames) {
            StepSeconds(0.05f);
        }
    }
};

TEST_F(Randomizers, DeviderPaysChunksThenTheRemainder)
{
    struct Case {
        int amount, min, max;
        bool timed;
        std::vector<int> chunks;
    };
    // For 23 with chunks of 5, four full chunks leave 3, which is paid as a smaller last chunk.
    // Timed and immediate modes must give the same list.
    const std::vector<Case> cases{
        {23, 5, 6, false, {5, 5, 5, 5, 3}},
        {23, 5, 6, true, {5, 5, 5, 5, 3}},
        {20, 5, 5, false, {5, 5, 5, 5}},  // equal bounds give that bound
        {3, 5, 6, false, {3}},            // smaller than one chunk
        {3, 5, 6, true, {3}},
        {0, 5, 6, false, {}},
        {-7, 5, 6, false, {}},            // nothing to pay
        {-7, 5, 6, true, {}},
        {23, 0, 1, false, {}},            // a chunk of 0 cannot divide
        {23, -5, -4, false, {}},          // nor can a negative one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " in chunks from " << c.min << " to " << c.max << (c.timed ? ", timed" : ""));
        paid.clear();
        auto& devider = MakeDevider(c.min, c.max, c.timed);
        devider.Devide(c.amount);
        // One second of frames covers the longest timed case, whose fourth and last interval ends
        // at 0.4 s.
        Run(20);
        EXPECT_EQ(Chunks(), c.chunks);
        Scene().Destroy(devider);
        StepSeconds(0.05f);
    }
}

TEST_F(Randomizers, TimedChunksComeOnePerIntervalAndOutliveADisable)
{
    auto& devider = MakeDevider(5, 6, true);
    const double start = Engine().GetClock().GetUnscaledTimeAsDouble();
    // With scaled time stopped, chunks can arrive only if the intervals are measured in unscaled
    // time.
    Engine().GetClock().SetTimeScale(0.0f);
    devider.Devide(23);
    Run(5);
    // About 0.25 s have passed here, so chunks are still owed when the component is disabled, and
    // they must be paid all the same.
    devider.SetEnabled(false);
    Run(10);
    ASSERT_EQ(Chunks(), (std::vector<int>{5, 5, 5, 5, 3}));
    // A chunk that falls due just after a frame waits for the next one, so the tolerance is
    // slightly more than one 0.05 s frame.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(paid[i].first - start, 0.1 * static_cast<double>(i + 1), 0.051) << "chunk " << i;
    }
    // The remainder has no interval of its own: 3 is paid in the same frame as the fourth 5, so
    // both stamps are exactly equal.
    EXPECT_EQ(paid[4].first, paid[3].first);
}

TEST_F(Randomizers, RandomChunksAlwaysAddUpToTheAmount)
{
    for (const int amount : {1, 2, 7, 23, 100, 997}) {
        for (const auto& [timed, interval] : {std::pair{false, 0.0f}, std::pair{true, 0.0f}, std::pair{true, 0.01f}}) {
            SCOPED_TRACE(testing::Message() << amount << (timed ? ", timed, interval " : ", at once ") << interval);
            paid.clear();
            auto& devider = MakeDevider(1, 9, timed);
            devider.m_Intervals = interval;
            devider.Devide(amount);
            // The slowest case is 997 paid as chunks of 1 every 0.01 s, which takes 9.97 s; 220
            // frames give 11 s.
            Run(220); // several chunks fall due within one frame
            const auto chunks = Chunks();
            EXPECT_EQ(std::accumulate(chunks.begin(), chunks.end(), 0), amount);
            Scene().Destroy(devider);
            StepSeconds(0.05f);
        }
    }
}

TEST_F(Randomizers, AutomaticDivisionWaitsItsDelayAndADisableCancelsIt)
{
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(testing::Message() << "disabled: " << disable);
        paid.clear();
        auto& object = Scene().CreateObject("auto");
        // The object stays inactive until its fields are set, so that activation starts the
        // automatic division with the final values.
        object.SetActive(false);
        auto& devider = object.AddComponent<IntDevider>();
        devider.m_MinChunkValue = 4;
        devider.m_MaxChunkValue = 5;
        devider.m_Auto = true;
        devider.m_Delay = 0.3f;
        devider.m_Value = 9;
        devider.m_OnDevide.BindCall(holder, [this](int i_Chunk) { paid.emplace_back(0.0, i_Chunk); });
        object.SetActive(true);
        // Four frames reach 0.2 s, short of the 0.3 s delay; the next four reach 0.4 s, when 9 has
        // been split into 4, 4 and 1.
        Run(4);
        EXPECT_TRUE(paid.empty());
        if (disable) {
            object.SetActive(false);
        }
        Run(4);
        EXPECT_EQ(Chunks(), (disable ? std::vector<int>{} : std::vector<int>{4, 4, 1}));
        Scene().Destroy(object);
        StepSeconds(0.05f);
    }
}

TEST_F(Randomizers, DrawsStayInTheirRangesAndASeedRepeatsThem)
{
    auto& randomizer = holder.AddComponent<IntRandomizer>();
    randomizer.m_MinValue = 1;
    randomizer.m_MaxValue = 4;
    std::vector<int> draws;
    randomizer.m_OnRandomized.BindCall(holder, [&draws](int i_Value) { draws.push_back(i_Value); });
    std::string letters;
    Engine().GetRandom().Seed(7);
    for (int i = 0; i < 300; ++i) {
        randomizer.Randomize();
        // Numbers and letters draw from the same engine generator, so the second run must
        // interleave the calls in this order to repeat both sequences.
        letters += Utils::GetRandomEnglishLetter();
    }
    EXPECT_EQ(std::set<int>(draws.begin(), draws.end()), (std::set<int>{1, 2, 3}));
    const std::set<char> seen(letters.begin(), letters.end());
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), 'A');
    EXPECT_EQ(*seen.rbegin(), 'Z');

    // The callback holds a reference to draws, so the first run is moved out and the same vector
    // is left empty for the second.
    const auto first = std::exchange(draws, {});
    Engine().GetRandom().Seed(7);
    std::string again;
    for (int i = 0; i < 300; ++i) {
        randomizer.Randomize();
        again += Utils::GetRandomEnglishLetter();
    }
    EXPECT_EQ(draws, first);
    EXPECT_EQ(again, letters);
}

} // namespace
} // namespace QuillfenSDK
