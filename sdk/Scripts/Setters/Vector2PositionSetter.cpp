/*
 * Moves the object whenever the position variable reports a change, through a subscription made on
 * enable.
 */
#include "sdk/Scripts/Setters/Vector2PositionSetter.h"

#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void Vector2PositionSetter::OnEnable()
{
    auto& variable = RequiredReference(m_Position, *this, "m_Position");
    m_Subscription = variable.OnValueChanged.Subscribe(this, &Vector2PositionSetter::setPosition);
    // Applies the value already held, without waiting for a change.
    setPosition(variable.GetValue());
}

void Vector2PositionSetter::setPosition(engine::Vector2 i_Position)
{
    // Position (2, 3) with offset (1, 0, -5) gives (3, 3, -5).
    GetTransform().SetPosition({i_Position.x + m_Offset.x, i_Position.y + m_Offset.y, m_Offset.z});
}

} // namespace QuillfenSDK
