#pragma once

#include "content/GameScene.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace BrindleLink::Content {

// A player made of code. It plays only through the platform's touch list, as
// a finger would: it looks at the balls on screen, picks the largest group of
// one type that a drag can chain (each ball within the link radius of one
// before it), presses on its first ball, drags across the others over a few
// frames each, following the balls as they roll, and lifts. Boosts help
// where a link does not: the hammer on the leading ball once it nears the
// end of the track, the bomb on a cluster that holds at least one ball
// more than the best link (and at least kBombCluster), and when no link is
// on screen the shuffle. There are no boost buttons yet, so it selects a
// boost through the boost's own selection (what a button press calls) and
// then taps its target through the touch list.
class Autoplayer {
public:
    // A finger id above the ones a real hand uses, so both can play at once.
    static constexpr int kFinger = 9;
    static constexpr int kFramesPerBall = 5;
    static constexpr int kThinkFrames = 18;
    // Path position past which the leading ball is hammered.
    static constexpr double kDangerPathPosition = 0.93;
    // Balls within the bomb's reach that make a press worth a bomb.
    static constexpr int kBombCluster = 4;

    explicit Autoplayer(const GameScene& i_Game) : m_Game(i_Game) {}

    // One frame of touches; made to be a platform's touch script.
    void Play(std::uint64_t i_Frame, engine::TouchTracker& io_Touches);
    engine::TouchScript AsTouchScript()
    {
        return [this](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) { Play(i_Frame, io_Touches); };
    }

    // The group it would drag across now, in drag order (empty: nothing worth
    // a drag on screen).
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> PickLink() const;

    int GetLinksPlayed() const { return m_LinksPlayed; }
    int GetBoostsSelected() const { return m_BoostsSelected; }

private:
    std::optional<engine::Vector2> screenOf(const engine::Ref<QuillfenSDK::LinkableObject>& i_Ball) const;
    void press(engine::TouchTracker& io_Touches);
    void drag(engine::TouchTracker& io_Touches);
    void tap(engine::TouchTracker& io_Touches);
    // Selects a boost that helps now (and aims its tap); false when none does.
    bool tryBoost();
    bool canSelect(const QuillfenSDK::BrindleLink::BoostBase& i_Boost) const;
    engine::Ref<engine::SceneObject> leadingBallInDanger() const;
    // The ball at the centre of the most balls within the bomb's reach, if they are at least i_AtLeast.
    engine::Ref<engine::SceneObject> densestCluster(int i_AtLeast) const;

    const GameScene& m_Game;
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> m_Path;
    std::size_t m_Next = 0;
    int m_FramesLeft = 0;
    int m_Wait = kThinkFrames;
    bool m_Pressed = false;
    engine::Vector2 m_Finger{0.0f};
    int m_LinksPlayed = 0;
    engine::Ref<engine::SceneObject> m_TapTarget;
    bool m_TapDown = false;
    int m_BoostsSelected = 0;
};

} // namespace BrindleLink::Content
