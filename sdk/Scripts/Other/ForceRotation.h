#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// Holds its object at one world rotation, whatever its parents do.
class ForceRotation : public engine::Component {
public:
    engine::Vector3 m_EulerAngles{0.0f}; // degrees

protected:
    void OnStep() override { GetTransform().SetRotation(engine::math::Euler(m_EulerAngles)); }
};
