#pragma once

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace QuillfenSDK {

// A line through a list of transforms, redrawn every frame after the balls
// have moved. Once an end of the line is gone it stays as last drawn.
class TransformLink : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> m_Renderer;

    void Init(engine::Ref<engine::Transform> i_startTranfrom, engine::Ref<engine::Transform> i_endTranform)
    {
        m_LinkedObjects.push_back(i_startTranfrom);
        m_LinkedObjects.push_back(i_endTranform);
    }

    const std::vector<engine::Ref<engine::Transform>>& GetLinkedObjects() const { return m_LinkedObjects; }

protected:
    void OnLateStep() override { updateRenderer(); }

private:
    void updateRenderer();

    std::vector<engine::Ref<engine::Transform>> m_LinkedObjects;
};

} // namespace QuillfenSDK
