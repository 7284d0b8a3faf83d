#pragma once

#include "content/GameScene.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace BrindleLink::Content {

// A player made of code. It plays only through the platform's touch list, as
// a finger would: it looks at the balls on screen, picks the largest group of
// one type that a drag can chain (each ball within the link radius of one
// before it), presses on its first ball, drags across the others over a few
// frames each, following the balls as they roll, and lifts. Boosts help
// where a link does not: the hammer on the leading ball once it nears the
// end of the track, the bomb on a cluster that holds at least one ball
// more than the best link (and at least kBombCluster), and the shuffle when
// no group of a link's length is on screen (not merely one it lets grow)
// and the track holds at least kShuffleBalls balls to mix: it taps the boost's button in the boost row, then
// its target. Around the levels it goes through the screens by taps too: the
// current level on the map, continue after a win, retry after a loss, and on
// the purchase page (opened by a boost button without uses) it buys a pack
// when its coins reach, else it closes the page.
//
// Its strength is authored (GameData::PlayerStrength): a reaction time
// after every move, a drag time per ball, and a look-ahead, the number of
// balls of the chain it takes in counted from the leading one (a person
// watches the front of the chain, not all of it). Times run on the engine's
// unscaled clock, so a headless run is the same on every machine.
class Autoplayer {
public:
    // A finger id above the ones a real hand uses, so both can play at once.
    static constexpr int kFinger = 9;
    // Path position past which the leading ball is hammered.
    static constexpr double kDangerPathPosition = 0.93;
    // How many balls a group at the very end of the track counts for beyond its own.
    static constexpr double kFrontWeight = 3.0;
    // Balls within the bomb's reach that make a press worth a bomb.
    static constexpr int kBombCluster = 4;
    // Balls on the track that make a shuffle worth it (fewer hardly mix).
    static constexpr int kShuffleBalls = 10;

    // Full strength: the first authored strength.
    explicit Autoplayer(const GameScene& i_Game) : Autoplayer(i_Game, i_Game.data.players.front()) {}
    Autoplayer(const GameScene& i_Game, GameData::PlayerStrength i_Strength)
        : m_Game(i_Game), m_Strength(std::move(i_Strength)), m_Wait(m_Strength.reactionSeconds)
    {
    }

    // One frame of touches; made to be a platform's touch script.
    void Play(std::uint64_t i_Frame, engine::TouchTracker& io_Touches);
    engine::TouchScript AsTouchScript()
    {
        return [this](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) { Play(i_Frame, io_Touches); };
    }

    // The group it would drag across now, in drag order (empty: nothing worth
    // a drag on screen).
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> PickLink() const;

    // From now on the first link of at least i_Balls balls is held: the
    // finger stays down on its last ball (following it as it rolls) and the
    // player does nothing more (a look at a link in progress).
    void HoldLinkOf(int i_Balls) { m_HoldFrom = i_Balls; }

    int GetLinksPlayed() const { return m_LinksPlayed; }
    int GetBoostsUsed() const { return m_BoostsUsed; }
    int GetBoostsBought() const { return m_BoostsBought; }
    int GetCoinsSpent() const { return m_CoinsSpent; }

private:
    // The balls it takes in (on screen, and within the look-ahead), with their path positions.
    std::vector<std::pair<double, engine::Ref<QuillfenSDK::LinkableObject>>> seenBalls() const;
    // The best group of a link's length on screen (empty: none), unordered.
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> bestGroup() const;
    // The group as a drag, unless its player lets it grow first (empty then).
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> linkOf(std::vector<engine::Ref<QuillfenSDK::LinkableObject>> i_Group) const;
    // The button a screen asks for now (none while playing or waiting).
    engine::Ref<QuillfenSDK::Button> screenButton();
    void pressBoost(QuillfenSDK::BrindleLink::BoostBase& io_Boost);
    void countUses();
    std::optional<engine::Vector2> screenOf(const engine::Ref<QuillfenSDK::LinkableObject>& i_Ball) const;
    void press(engine::TouchTracker& io_Touches);
    void drag(engine::TouchTracker& io_Touches, float i_Seconds);
    void tap(engine::TouchTracker& io_Touches);
    void tapButton(engine::TouchTracker& io_Touches);
    // Selects a boost that helps now (and aims its tap); false when none does.
    bool tryBoost(bool i_GroupOnScreen);
    bool canSelect(const QuillfenSDK::BrindleLink::BoostBase& i_Boost) const;
    engine::Ref<engine::SceneObject> leadingBallInDanger() const;
    // The ball at the centre of the most balls within the bomb's reach, if they are at least i_AtLeast.
    engine::Ref<engine::SceneObject> densestCluster(int i_AtLeast) const;

    const GameScene& m_Game;
    GameData::PlayerStrength m_Strength;
    std::vector<engine::Ref<QuillfenSDK::LinkableObject>> m_Path;
    std::size_t m_Next = 0;
    float m_DragLeft = 0.0f; // seconds to the next ball of the path
    float m_Wait;            // seconds until it acts again
    bool m_Pressed = false;
    engine::Vector2 m_Finger{0.0f};
    int m_LinksPlayed = 0;
    int m_HoldFrom = 0; // 0: every link is released
    engine::Ref<engine::SceneObject> m_TapTarget;
    bool m_TapDown = false;
    engine::Ref<QuillfenSDK::Button> m_Button; // being tapped
    bool m_ButtonDown = false;
    int m_Uses = -1; // the boosts' uses at the last frame
    int m_BoostsUsed = 0;
    int m_BoostsBought = 0;
    int m_CoinsSpent = 0;
};

} // namespace BrindleLink::Content
