#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace testsupport {

// A new object carrying one C, configured before it comes to life.
template <class C>
C& Spawn(engine::Scene& io_Scene, const std::string& i_Name, const std::function<void(C&)>& i_Configure = {})
{
    C* component = nullptr;
    io_Scene.Build(i_Name, [&](engine::SceneObject& i_Root) {
        component = &i_Root.AddComponent<C>();
        if (i_Configure) {
            i_Configure(*component);
        }
    });
    return *component;
}

} // namespace testsupport
