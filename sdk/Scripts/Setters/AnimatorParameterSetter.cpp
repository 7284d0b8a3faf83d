/*
 * Writes one animator parameter, on creation if asked or whenever Set is called. The type picks
 * the animator call and which value fields count.
 */
#include "sdk/Scripts/Setters/AnimatorParameterSetter.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void AnimatorParameterSetter::OnCreate()
{
    if (m_AutoSetOnCreate) {
        Set();
    }
}

void AnimatorParameterSetter::Set()
{
    engine::Animator& animator = RequiredReference(m_TargetAnimator, *this, "m_TargetAnimator");
    engine::Random& random = engine::Engine::Current().GetRandom();
    switch (m_ParameterType) {
    case AnimatorParameterType::Float:
        // A range is drawn afresh on each call, so repeated calls can give different values.
        animator.SetFloat(m_ParameterID, m_UseRange ? random.Range(m_FloatValueRange.x, m_FloatValueRange.y) : m_FloatValue);
        break;
    case AnimatorParameterType::Integer:
        animator.SetInteger(m_ParameterID, m_UseRange ? random.Range(m_IntegerValueRange.first, m_IntegerValueRange.second)
                                                      : m_IntegerValue);
        break;
    case AnimatorParameterType::Trigger:
        // A trigger carries no value, so the value and range fields are ignored.
        animator.SetTrigger(m_ParameterID);
        break;
    case AnimatorParameterType::Bool:
        // The range switch has no effect on a bool; the fixed value is used.
        animator.SetBool(m_ParameterID, m_BoolValue);
        break;
    }
}

} // namespace QuillfenSDK
