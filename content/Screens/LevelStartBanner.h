#pragma once

#include "content/GameData.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace BrindleLink::Content {

class ScreenKit;
class ScreenPanel;
struct SharedAssets;

// The banner a level starts with, in the goal bar's look: the card pops in,
// then the level's goals (icon over an outlined amount, on the goal bar's
// panel) pop in one after another (OnGoal each, for the sound); as the
// banner leaves, the card shrinks away under the fade. On real time (the
// clock is stopped under it); a banner hidden or disabled early ends at rest.
class LevelStartBanner final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Card;
    engine::Ref<engine::RectTransform> m_Goals; // the row the goals are made in
    engine::Ref<SharedAssets> m_Shared;         // the level's goals
    engine::Ref<const ScreenKit> m_Kit;
    GameData::GoalBar m_Look;
    float m_PopSeconds = 0.35f;
    float m_GoalDelay = 0.12f;
    float m_LeaveSeconds = 0.25f;
    engine::CallbackList<> OnGoal;

    // Makes the goals of the level now selected and pops everything in.
    void Play();
    // Shrinks the card away (the panel fades it meanwhile).
    void Leave();

    // Dresses a banner panel: the goal row under its card's title, played
    // as the panel shows, leaving as it hides.
    static LevelStartBanner& Dress(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card,
                                   const GameData::GoalBar& i_Look, engine::Ref<engine::Sprite> i_Panel, SharedAssets& io_Shared);

    // The goal slots of the level now shown, in order.
    std::vector<engine::Ref<engine::Transform>> GetGoalSlots() const;

protected:
    void OnDisable() override;

private:
    void makeGoals();
    engine::Sequence m_Timeline;
};

} // namespace BrindleLink::Content
