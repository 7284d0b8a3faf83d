#pragma once

#include "Project_Specific/Scripts/Combos/Combo_Effects/Base/ShakingComboEffectBase.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace QuillfenSDK::BrindleLink {

// The combo ball shakes, then its rockets fly out along their up directions,
// collecting every ball they pass; at the end the rockets and the ball go.
// Flying rockets are no longer the ball's children (they stay under the
// ball's parent, its level), so they also go when the ball goes first.
class RocketComboEffect : public ShakingComboEffectBase {
public:
    // Children of the combo ball; each one's first child lights up when it starts.
    std::vector<engine::Ref<engine::Transform>> m_Rockets;
    float m_RocketDuration = 1.5f;
    float m_RocketDistance = 15.0f;

    // Rockets leave at this time of the sequence, whatever the shake's length.
    static constexpr double kRocketStartTime = 0.8;
    // Balls this close to a rocket (planar) are collected as it passes.
    static constexpr float kRocketReach = 0.75f;

    void StartSequence() override;

protected:
    void OnDestroy() override { destroyRockets(); }

private:
    void destroyRockets();
    void launch(engine::Sequence& io_Sequence, engine::Transform& i_Rocket);
    void finish();
};

} // namespace QuillfenSDK::BrindleLink
