/*
 * Checks when a reward flown to the counter is credited to its resource: on the frame the icon
 * lands, or at once if the icon is disabled on the way. SetUp wires one set of assets into the
 * icon's recipe, and spawner() builds a spawner over the same assets. The tests spawn, advance the
 * engine with StepSeconds, then read the coin amount, the log and the children of the parent
 * transform.
 */
#include "engine/scene/Template.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/Spawners/IntScriptableResourceFeedbackSpawner.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <vector>

namespace {

using namespace QuillfenSDK;

// Coins flying from a chest to the counter: a 0.125 s burst, then a 0.375 s
// flight (lengths that add up exactly in binary, as the frames do).
class ResourceFeedbacks : public testsupport::EngineTest {
protected:
    IntScriptableResource& coins = Engine().GetAssets().Create<IntScriptableResource>("coins");
    BurstScriptableTween& burst = Engine().GetAssets().Create<BurstScriptableTween>("burst");
    MoveScriptableTween& move = Engine().GetAssets().Create<MoveScriptableTween>("move");
    engine::Template& coin = Engine().GetAssets().Create<engine::Template>("coin");
    TransformRuntimeScriptableVariable& parent = Engine().GetAssets().Create<TransformRuntimeScriptableVariable>("parent");
    TransformRuntimeScriptableVariable& chest = Engine().GetAssets().Create<TransformRuntimeScriptableVariable>("chest");
    TransformRuntimeScriptableVariable& counter = Engine().GetAssets().Create<TransformRuntimeScriptableVariable>("counter");
    testsupport::CallLog log;

    void SetUp() override
    {
        burst.Duration = 0.125f;
        move.Duration = 0.375f;
        coins.RemainingAmount.SetValue(100);
        // Hooking the log inside the recipe puts it in place before an icon can land. The lambda
        // captures this, so it may run only while the fixture lives.
        coin.SetRecipe([this](engine::SceneObject& i_Root) {
            auto& feedback = i_Root.AddComponent<IntResourceCollectFeedback>();
            feedback.m_BurstTween = burst;
            feedback.m_MoveTween = move;
            feedback.m_Image = i_Root.AddComponent<engine::UIImage>();
            log.Record(feedback.m_OnTweenCompleted, "landed");
        });
        parent.SetValue(&Scene().CreateObject("feedbacks").GetTransform());
        auto& from = Scene().CreateObject("chest").GetTransform();
        from.SetPosition({0, -5, 0});
        chest.SetValue(&from);
        auto& to = Scene().CreateObject("counter").GetTransform();
        to.SetPosition({3, 8, 0});
        counter.SetValue(&to);
    }

    // Builds a new spawner on each call, so a test that spawns repeatedly from one keeps the
    // reference, as the last test does.
    IntScriptableResourceFeedbackSpawner& spawner()
    {
        return testsupport::Spawn<IntScriptableResourceFeedbackSpawner>(Scene(), "spawner", [&](auto& i_Spawner) {
            i_Spawner.m_Resource = coins;
            i_Spawner.m_Template = coin;
            i_Spawner.m_Parent = parent;
            i_Spawner.m_SpawnPoint = chest;
            i_Spawner.m_DestinationPoint = counter;
        });
    }
    std::size_t flying() const { return parent.GetValue()->GetChildCount(); }
};

// Two steps of 0.0625 s cover the 0.125 s burst and six more the 0.375 s move, so the amount must
// stay at 100 for seven frames and change on the eighth.
TEST_F(ResourceFeedbacks, CreditTheRewardAtTheFrameTheIconLandsAndNotBefore)
{
    spawner().spawn(5);
    IntResourceCollectFeedback& feedback = *parent.GetValue()->GetChild(0).GetSceneObject().GetComponent<IntResourceCollectFeedback>();
    EXPECT_EQ(feedback.GetTransform().GetPosition(), engine::Vector3(0, -5, 0)) << "starts at the spawn point";
    int frames = 0;
    // Steps that add up exactly in binary.
    while (coins.RemainingAmount.GetValue() == 100 && frames < 100) {
        StepSeconds(0.0625f);
        ++frames;
        if (coins.RemainingAmount.GetValue() == 100) {
            EXPECT_NE(feedback.GetTransform().GetPosition(), engine::Vector3(3, 8, 0)) << "not there yet at frame " << frames;
        }
    }
    EXPECT_EQ(frames, 8) << "credited on the frame the 0.5 s flight ends";
    EXPECT_EQ(coins.RemainingAmount.GetValue(), 105);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"landed:coins"}));
    StepSeconds(0.0f);
    EXPECT_EQ(flying(), 0u) << "and it is gone";
}

TEST_F(ResourceFeedbacks, DisabledMidFlightCreditsAtOnceAndGoes)
{
    spawner().spawn(7);
    // 0.2 s is past the 0.125 s burst, so the icon is disabled during the move, 0.3 s before it
    // would land.
    StepSeconds(0.2f);
    parent.GetValue()->GetChild(0).GetSceneObject().SetActive(false);
    EXPECT_EQ(coins.RemainingAmount.GetValue(), 107);
    EXPECT_EQ(log.Entries().size(), 1u);
    StepSeconds(0.0f);
    EXPECT_EQ(flying(), 0u);
    // A full second outlasts the rest of the flight, so a second credit at the usual landing time
    // would show here.
    StepSeconds(1.0f);
    EXPECT_EQ(coins.RemainingAmount.GetValue(), 107) << "exactly once";
}

TEST_F(ResourceFeedbacks, SeveralFlightsCreditOneStepEach)
{
    // The flights start at 0, 0.1 and 0.2 s and last 0.5 s each, so they land about 0.3, 0.4 and
    // 0.5 s into the loop, well inside its 20 frames of 0.05 s.
    auto& sender = spawner();
    sender.spawn(5);
    StepSeconds(0.1f);
    sender.spawn(5);
    StepSeconds(0.1f);
    sender.spawn(10);
    std::vector<int> amounts;
    for (int frame = 0; frame < 20; ++frame) {
        StepSeconds(0.05f);
        if (amounts.empty() || amounts.back() != coins.RemainingAmount.GetValue()) {
            amounts.push_back(coins.RemainingAmount.GetValue());
        }
    }
    EXPECT_EQ(amounts, (std::vector<int>{100, 105, 110, 120}));
}

} // namespace
