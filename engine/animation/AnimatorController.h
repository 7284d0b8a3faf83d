#pragma once

#include "engine/animation/AnimationClip.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The values are fixed: authored data stores them as numbers.
enum class AnimatorParameterType { Bool = 0, Trigger = 1, Integer = 2, Float = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The starting value: 0/1 for a bool or trigger, truncated for an integer.
    float defaultValue = 0.0f;
};

// If / IfNot test a bool (a trigger takes If only); Greater and Less compare
// an integer or a float with the threshold; Equals and NotEqual an integer.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Leaves state `from` for state `to` when every condition holds and, with an
// exit time, once the state's normalised time has reached it. The triggers
// its conditions test are reset when it fires.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

// A state machine shared by every animator that plays it: parameters,
// states (each playing a clip) and transitions between them. Checked when an
// animator first uses it: a DataError names the controller and the field.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // empty: the first state
};

} // namespace engine
