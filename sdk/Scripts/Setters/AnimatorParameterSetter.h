/*
 * Holds the target, the parameter's id and type, and a value field for each kind. Set reads only
 * the fields that fit m_ParameterType, and the Is... queries tell which those are.
 */
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace engine {
class Animator;
}

namespace QuillfenSDK {

using AnimatorParameterType = engine::AnimatorParameterType;

// Sets one parameter of an animator, addressed by the id stored with it at
// design time (engine::Animator::StringToHash of m_ParameterName), to a
// fixed value or one drawn from a range.
class AnimatorParameterSetter : public engine::Component {
public:
    engine::Ref<engine::Animator> m_TargetAnimator;
    // Set does not read the name, only the id; a changed name has no effect until the id is
    // computed again.
    std::string m_ParameterName;
    int m_ParameterID = 0;
    AnimatorParameterType m_ParameterType = AnimatorParameterType::Bool;
    bool m_AutoSetOnCreate = false;
    bool m_BoolValue = false;
    // Counts for Float and Integer only.
    bool m_UseRange = false;
    int m_IntegerValue = 0;
    std::pair<int, int> m_IntegerValueRange{0, 0};
    float m_FloatValue = 0.0f;
    // x is passed as the lower bound and y as the upper.
    engine::Vector2 m_FloatValueRange{0.0f, 0.0f};

    void Set();

    bool IsBoolParameter() const { return m_ParameterType == AnimatorParameterType::Bool; }
    bool IsTriggerParameter() const { return m_ParameterType == AnimatorParameterType::Trigger; }
    // True for a fixed value only: an Integer with m_UseRange fails here but passes
    // IsIntParameterAndUsesRange.
    bool IsIntegerParameter() const { return m_ParameterType == AnimatorParameterType::Integer && !m_UseRange; }
    bool IsFloatParameter() const { return m_ParameterType == AnimatorParameterType::Float && !m_UseRange; }
    // Ignores m_UseRange, so it holds for both fixed and ranged numbers.
    bool IsNumberParameter() const
    {
        return m_ParameterType == AnimatorParameterType::Integer || m_ParameterType == AnimatorParameterType::Float;
    }
    bool IsIntParameterAndUsesRange() const { return m_ParameterType == AnimatorParameterType::Integer && m_UseRange; }
    bool IsFloatParameterAndUsesRange() const { return m_ParameterType == AnimatorParameterType::Float && m_UseRange; }

protected:
    void OnCreate() override;
};

} // namespace QuillfenSDK
