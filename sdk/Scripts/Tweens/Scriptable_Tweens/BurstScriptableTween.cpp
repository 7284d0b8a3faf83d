/*
 * Builds a sequence that waits, throws the target to a randomly chosen point, and then rests for
 * EndDelay. The angle, radius and destination are fixed while building, from the target's position
 * at that moment, so a sequence played later still heads for the same point. The optional scale
 * step runs beside the move.
 */
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

namespace {

constexpr float kSmallestDirection = 1e-5f;

// The axis out of the screen towards the viewer (the camera looks along +z).
const engine::Vector3 kTowardsViewer{0.0f, 0.0f, -1.0f};

// Vectors too short to divide by reliably become zero, and a zero direction leaves the target
// where it is.
template <class V>
V normalizedOrZero(const V& i_Vector)
{
    const float length = glm::length(i_Vector);
    return length > kSmallestDirection ? i_Vector / length : V(0.0f);
}

} // namespace

engine::Sequence BurstScriptableTween::Tween(engine::Transform& i_Target, std::function<void()> i_OnComplete)
{
    engine::Sequence sequence = ScriptableTweenBase::Tween(std::move(i_OnComplete));
    engine::Random& random = engine::Engine::Current().GetRandom();
    // Half the width lies on either side: 60 degrees gives a turn from -30 to 30.
    const float angle = random.Range(-m_SpreadAngle * 0.5f, m_SpreadAngle * 0.5f);
    const engine::Quaternion turn = glm::angleAxis(glm::radians(angle), kTowardsViewer);

    const engine::Vector3 position = i_Target.GetPosition();
    engine::Vector2 direction;
    if (m_UseCustomSpreadCenter) {
        const engine::Vector2 center = m_SpreadCenter->GetValue();
        const engine::Vector3 away{position.x - center.x, position.y - center.y, position.z};
        direction = engine::Vector2(turn * normalizedOrZero(away));
    } else {
        const engine::Vector3 turned = turn * engine::Vector3(m_BurstDirection, 0.0f);
        // Normalizing makes the radius alone set the distance, so a direction of (0,5) throws no
        // further than (0,1).
        direction = normalizedOrZero(engine::Vector2(turned));
    }
    const float radius = random.Range(m_MinBurstRadius, m_MaxBurstRadius);

    const engine::Vector3 destination = position + engine::Vector3(direction * radius, 0.0f);
    sequence.Append(engine::tween::MovePosition(i_Target, destination, Duration).SetEase(Ease).SetSnapping(false));
    if (m_DOScale) {
        // The move was appended after the start delay, so inserting at m_SequenceDelay counts both
        // from the same moment.
        insertScale(sequence, i_Target, m_SequenceDelay, Duration, m_ScaleDelay, m_RelativeScale, m_StartScale,
                    m_EndScale, m_ScaleEase);
    }
    sequence.AppendInterval(EndDelay);
    return sequence;
}

} // namespace QuillfenSDK
