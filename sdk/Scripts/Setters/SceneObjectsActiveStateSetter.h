#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace QuillfenSDK {

struct SceneObjectActiveState {
    engine::Ref<engine::SceneObject> m_SceneObject;
    bool m_SetActive = false;
};

// When started, activates or deactivates each listed scene object in list
// order (so a later record for the same object wins), then reports it.
class SceneObjectsActiveStateSetter : public engine::Component {
public:
    std::vector<SceneObjectActiveState> m_SceneObjects;
    engine::CallbackList<> m_OnComplete;

protected:
    void OnStart() override
    {
        for (const auto& state : m_SceneObjects) {
            if (state.m_SceneObject) {
                state.m_SceneObject->SetActive(state.m_SetActive);
            }
        }
        m_OnComplete.Invoke();
    }
};

} // namespace QuillfenSDK
