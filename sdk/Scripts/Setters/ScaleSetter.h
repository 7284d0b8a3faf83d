#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// Sets its object's local scale and puts back the one it had when created.
class ScaleSetter : public engine::Component {
public:
    engine::Vector3 m_TargetScale{1.0f};

    void Apply() { SetScale(m_TargetScale); }
    void SetScale(engine::Vector3 i_Scale) { GetTransform().SetLocalScale(i_Scale); }
    void Revert() { SetScale(m_DefaultScale); }

protected:
    void OnCreate() override { m_DefaultScale = GetTransform().GetLocalScale(); }

private:
    engine::Vector3 m_DefaultScale{1.0f};
};
