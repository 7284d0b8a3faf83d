#pragma once

#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"

namespace BrindleLink::Content {

// How a goal slot reacts, bound to its view's callbacks: while the player
// links its type it swells and a glow in the type's colour shows behind its
// icon (Light / Unlight); each drop of its number pops the icon and the
// number (Pop, bound to the text change: a rise or the first showing of a
// goal does not pop); the tick pops in when the goal is achieved. All on
// real time, so a look is never left half-way when the game clock stops
// under the win panel; disabling puts everything back at rest.
class GoalSlotLook final : public engine::Component {
public:
    engine::Ref<QuillfenSDK::BrindleLink::LevelGoalView> m_View;
    engine::Ref<engine::UIImage> m_Glow; // white art, tinted with the type's bright colour
    engine::Ref<engine::Transform> m_Icon;
    engine::Ref<engine::Transform> m_Number;
    float m_LitScale = 1.15f;
    float m_GlowAlpha = 0.9f;
    float m_LightSeconds = 0.14f;
    float m_PopScale = 0.4f;
    float m_PopSeconds = 0.3f;

    void Light();
    void Unlight();
    void Pop();
    void PopTick();

    bool IsLit() const { return m_Lit; }

protected:
    void OnDisable() override;

private:
    void scaleTo(float i_Scale);

    engine::Tween m_Scale;
    engine::Tween m_IconPop;
    engine::Tween m_NumberPop;
    engine::Tween m_TickPop;
    const QuillfenSDK::BrindleLink::LevelGoal* m_Shown = nullptr; // the goal m_LastAmount belongs to
    int m_LastAmount = 0;
    bool m_Lit = false;
};

} // namespace BrindleLink::Content
