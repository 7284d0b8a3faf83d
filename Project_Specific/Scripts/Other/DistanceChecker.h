#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK::BrindleLink {

// Fires when a tested position (typically of a collected ball) lies within
// reach of this object. The reach is squared once, when the component is
// created; later changes of m_Distance are not seen.
class DistanceChecker : public engine::Component {
public:
    float m_Distance = 0.0f;
    engine::CallbackList<> m_OnCloseEnough;

    // Matches the collected-ball event; the type is not used.
    void Check(engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position);

protected:
    void OnCreate() override { m_DistanceSqr = m_Distance * m_Distance; }

private:
    float m_DistanceSqr = 0.0f;
};

} // namespace QuillfenSDK::BrindleLink
