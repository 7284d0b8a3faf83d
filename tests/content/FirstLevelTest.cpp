#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "content/support/Offscreen.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace BrindleLink::Content {
namespace {

class FirstLevel : public testsupport::EngineTest {
protected:
    static constexpr int kWidth = testsupport::Offscreen::kWidth;
    static constexpr int kHeight = testsupport::Offscreen::kHeight;

    GameScene game = BuildGame(Engine());
    FirstLevel() { testsupport::OpenLevel(game); }

    void attachOffscreen() { testsupport::Offscreen::Attach(Engine()); }
    engine::Image captureNextFrame() { return testsupport::Offscreen::Capture(Engine(), [this] { RunFrames(1); }); }
    engine::Vector2 screenOf(engine::Vector3 i_World) const
    {
        const engine::Vector3 p = game.camera->WorldToScreenPoint(i_World);
        return {p.x, p.y};
    }
    static engine::Color pixelAt(const engine::Image& i_Frame, engine::Vector2 i_Screen)
    {
        return testsupport::Offscreen::PixelAt(i_Frame, i_Screen);
    }
    // How far a colour is from a type's shading, the line from its dark to its bright colour.
    static float distanceToShading(const engine::Color& i_Color, const QuillfenSDK::CollectableType& i_Type)
    {
        const engine::Vector3 c(i_Color.r, i_Color.g, i_Color.b);
        const engine::Vector3 dark(i_Type.GetDarkColor().r, i_Type.GetDarkColor().g, i_Type.GetDarkColor().b);
        const engine::Vector3 bright(i_Type.GetBrightColor().r, i_Type.GetBrightColor().g, i_Type.GetBrightColor().b);
        const engine::Vector3 along = bright - dark;
        const float t = std::clamp(glm::dot(c - dark, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::length(c - (dark + along * t));
    }
    const QuillfenSDK::CollectableType* nearestType(const engine::Color& i_Color) const
    {
        const QuillfenSDK::CollectableType* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& type : game.types) {
            const float d = distanceToShading(i_Color, *type);
            if (d < bestDistance) {
                best = type.Get();
                bestDistance = d;
            }
        }
        return best;
    }
};

// The balls the mover placed show their own type's colours where the camera
// puts them; a scripted press and drag draws the elastic link line in the
// colour of the linked ball's type.
TEST_F(FirstLevel, BallsShowTheirTypeAndADragDrawsTheLinkLine)
{
    RunFrames(900);
    attachOffscreen();
    const engine::Image frame = captureNextFrame();
    int checked = 0;
    engine::Ref<engine::SceneObject> middle;
    for (const auto& ball : game.shared->trackObjects.Items) {
        const engine::Vector2 at = screenOf(ball->GetTransform().GetPosition());
        if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) {
            continue;
        }
        const auto* type = ball->GetComponent<QuillfenSDK::CollectableObject>()->Type.Get();
        EXPECT_EQ(nearestType(pixelAt(frame, at)), type) << ball->GetName() << " at " << engine::ToString(at);
        EXPECT_LT(distanceToShading(pixelAt(frame, at), *type), 0.12f) << ball->GetName();
        ++checked;
        if (!middle || std::abs(ball->GetTransform().GetPosition().x) < std::abs(middle->GetTransform().GetPosition().x)) {
            middle = ball;
        }
    }
    ASSERT_GE(checked, 8) << "the chain has come on screen";

    // Press on the ball nearest the middle of a row and pull the finger 2
    // units straight up, into the space between two rows of the track.
    const engine::Vector3 ballAt = middle->GetTransform().GetPosition();
    const std::uint64_t start = Platform().GetFrame();
    Platform().SetTouchScript([&, start](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
        const engine::Vector3 now = middle ? middle->GetTransform().GetPosition() : ballAt;
        if (i_Frame == start + 1) {
            io_Touches.Down(3, screenOf(now));
        } else {
            io_Touches.Move(3, screenOf(now + engine::Vector3(0.0f, 2.0f, 0.0f)));
        }
    });
    RunFrames(4);
    const engine::Image linked = captureNextFrame();
    ASSERT_EQ(game.shared->linked.GetItemCount(), 1);
    const engine::Vector3 from = game.shared->linked.Items.front()->GetTransform().GetPosition();
    const engine::Color onLine = pixelAt(linked, screenOf(from + engine::Vector3(0.0f, 1.2f, 0.0f)));
    const engine::Color beside = pixelAt(linked, screenOf(from + engine::Vector3(0.6f, 1.2f, 0.0f)));
    const engine::Color line =
        engine::RefCast<QuillfenSDK::CollectableType>(game.shared->linked.Items.front()->GetType())->GetBrightColor();
    EXPECT_EQ(game.linkLook->LinkColor(), line);
    EXPECT_NEAR(onLine.r, line.r, 0.1f) << engine::ToString(from);
    EXPECT_NEAR(onLine.g, line.g, 0.1f);
    EXPECT_NEAR(onLine.b, line.b, 0.12f);
    EXPECT_LT(beside.r + beside.g, 0.8f) << "the line is narrow; beside it the backdrop shows";
}

// The first level (two minutes at most) played by the autoplayer through
// the touch list: every collect comes from a press, drag and release of its
// finger on the play field (taps on the screens' buttons are no links).
TEST_F(FirstLevel, TheAutoplayerCollectsThroughTheRealInputPath)
{
    Autoplayer player(game);
    CollectTally tally(game.shared->ballCollected);
    int presses = 0;
    int releases = 0;
    bool down = false;
    game.shared->pointerPressed.m_OnEventRaised.BindCall(*game.camera, [&] {
        ++presses;
        down = true;
    });
    game.shared->pointerReleased.m_OnEventRaised.BindCall(*game.camera, [&] {
        releases += down ? 1 : 0;
        down = false;
    });
    Platform().SetTouchScript(player.AsTouchScript());
    for (int second = 0; second < 2 * 60 && game.levels->IsPlaying(); ++second) {
        RunFrames(60);
    }

    EXPECT_EQ(game.levels->GetLevelsWon(), 1) << "the small first goals are met within two minutes";
    EXPECT_GE(player.GetLinksPlayed(), 3);
    EXPECT_GE(tally.GetTotal(), game.data.minimumLinkLength * player.GetLinksPlayed()) << tally.Summary();
    EXPECT_GE(tally.GetCounts().size(), 3u) << tally.Summary();
    EXPECT_EQ(releases, player.GetLinksPlayed());
    EXPECT_TRUE(presses == releases || presses == releases + 1) << "at most one link still being dragged";
}

// Held for a look at a link in progress: the first link long enough stays
// linked under the finger, however long the game then runs.
TEST_F(FirstLevel, TheAutoplayerHoldsALinkWhenAsked)
{
    constexpr int kHeld = 4;
    Autoplayer player(game);
    player.HoldLinkOf(kHeld);
    Platform().SetTouchScript(player.AsTouchScript());
    const auto linked = [&] { return game.linkSystem->m_LinkedObjects->Items.size(); };
    for (int frame = 0; frame < 60 * 60 && linked() < static_cast<std::size_t>(kHeld); ++frame) {
        RunFrames(1);
    }
    ASSERT_GE(linked(), static_cast<std::size_t>(kHeld)) << "a link of " << kHeld << " within a minute";
    RunFrames(60);
    const std::size_t held = linked();
    RunFrames(240);
    EXPECT_EQ(linked(), held) << "still held, not released";
    EXPECT_GE(held, static_cast<std::size_t>(kHeld));
    EXPECT_EQ(player.GetLinksPlayed(), 0) << "no link was released";
}

// The link a player would drag: the largest group of one type in reach. A
// patient player leaves a shorter group to grow while the front is early.
TEST_F(FirstLevel, TheAutoplayerPicksAGroupOfOneTypeChainedWithinTheRadius)
{
    RunFrames(900);
    GameData::PlayerStrength eager = game.data.players.front();
    eager.waitForLink = 0;
    const auto path = Autoplayer(game, eager).PickLink();
    ASSERT_GE(static_cast<int>(path.size()), game.data.minimumLinkLength);
    GameData::PlayerStrength patient = eager;
    patient.waitForLink = static_cast<int>(path.size()) + 1;
    patient.waitWhileFrontBefore = 1.0f;
    EXPECT_TRUE(Autoplayer(game, patient).PickLink().empty());
    const float radius = game.data.linkRadius;
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(path[i]->GetType(), path[0]->GetType());
        const bool reachable = std::any_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i), [&](const auto& v) {
            return glm::length(v->GetTransform().GetPosition() - path[i]->GetTransform().GetPosition()) <= radius;
        });
        EXPECT_TRUE(reachable) << "ball " << i;
    }
}

} // namespace
} // namespace BrindleLink::Content
