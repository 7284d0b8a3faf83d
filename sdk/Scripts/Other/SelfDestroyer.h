#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace QuillfenSDK {

// Destroys its own scene object, now or after seconds of game time (a
// paused clock holds it back); with m_AutoDestroy after m_Lifetime on
// every enable.
class SelfDestroyer : public engine::Component {
public:
    bool m_AutoDestroy = false;
    float m_Lifetime = 0.0f;

    void SelfDestroy() { GetScene().Destroy(GetSceneObject()); }
    void SelfDestroy(float i_Delay) { GetScene().Destroy(GetSceneObject(), i_Delay); }

protected:
    void OnEnable() override
    {
        if (m_AutoDestroy) {
            SelfDestroy(m_Lifetime);
        }
    }
};

} // namespace QuillfenSDK
