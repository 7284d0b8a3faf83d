#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QuillfenSDK {

// Places its object at an authored local position when told to.
class LocalPositionSetter : public engine::Component {
public:
    engine::Vector3 m_LocalPosition{0.0f};

    void Set() { GetTransform().SetLocalPosition(m_LocalPosition); }
};

} // namespace QuillfenSDK
