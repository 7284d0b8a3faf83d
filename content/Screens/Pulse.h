#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace BrindleLink::Content {

// Breathes while enabled: its object's scale swings between 1 and m_Scale
// and back, gently, on real time; disabled, it rests at 1. Marks what the
// player should tap next (the map's current level).
class Pulse final : public engine::Component {
public:
    float m_Scale = 1.08f;
    float m_Seconds = 0.7f; // one way

protected:
    void OnEnable() override
    {
        GetTransform().SetLocalScale(engine::Vector3(1.0f));
        m_Tween = engine::tween::ScaleLocal(GetTransform(), engine::Vector3(m_Scale, m_Scale, 1.0f), m_Seconds)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetUpdate(true);
    }
    void OnDisable() override
    {
        m_Tween.Kill();
        GetTransform().SetLocalScale(engine::Vector3(1.0f));
    }

private:
    engine::Tween m_Tween;
};

} // namespace BrindleLink::Content
