/*
 * Compiles an authored controller into tables linked by index, then plays them one step at a time.
 * The parameter calls, the state getters and the step all go through ensureCompiled first, so a
 * new controller is checked and its defaults loaded before any value is read or written. A step
 * tries the current state's transitions, moves the clip time on, collects the events passed on the
 * way and then calls the handlers. The tables point into the controller's own data, which
 * m_Compiled keeps alive until they are replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* kindName(AnimatorParameterType i_Type)
{
    switch (i_Type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Integer: return "integer";
    case AnimatorParameterType::Float: return "float";
    }
    return "unknown";
}

// Keeps holds from testing a value that does not belong to the parameter's kind: a float has no
// exact equality test, for instance. A type outside the enum fits no mode, so compile rejects any
// condition on it.
bool modeFits(AnimatorParameterType i_Type, AnimatorConditionMode i_Mode)
{
    using M = AnimatorConditionMode;
    switch (i_Type) {
    case AnimatorParameterType::Bool: return i_Mode == M::If || i_Mode == M::IfNot;
    case AnimatorParameterType::Trigger: return i_Mode == M::If;
    case AnimatorParameterType::Integer: return i_Mode != M::If && i_Mode != M::IfNot;
    case AnimatorParameterType::Float: return i_Mode == M::Greater || i_Mode == M::Less;
    }
    return false;
}

// Builds the field path for an error message. Calls nest through i_Field: at("states", 1,
// at("clip.events", 0, "time")) gives "states[1].clip.events[0].time".
std::string at(const char* i_List, std::size_t i_Index, const std::string& i_Field = {})
{
    return std::string(i_List) + "[" + std::to_string(i_Index) + "]" + (i_Field.empty() ? "" : "." + i_Field);
}
} // namespace

int Animator::StringToHash(std::string_view i_Name)
{
    // 32-bit FNV-1a: the same id on every run and machine.
    std::uint32_t hash = 2166136261u;
    for (const char c : i_Name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give another id there.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

// Works on local tables and moves them into the members at the very end, so a DataError on the way
// leaves the previous tables, state and time as they were.
void Animator::compile(const AnimatorController& i_Controller)
{
    const std::string source = "animator controller '" + i_Controller.name + "'";
    std::vector<Parameter> parameters;
    for (std::size_t i = 0; i < i_Controller.parameters.size(); ++i) {
        const AnimatorParameter& p = i_Controller.parameters[i];
        Parameter compiled{StringToHash(p.name), &p, p.defaultValue != 0.0f, static_cast<int>(p.defaultValue), p.defaultValue};
        if (p.name.empty() || !std::isfinite(p.defaultValue)) {
            throw DataError(source, at("parameters", i), "needs a name and a finite default value");
        }
        // Compares ids, not names, so this catches a repeated name as well as two different names
        // with one hash. Later lookups go by id alone and would find just the first of them.
        for (const Parameter& other : parameters) {
            if (other.id == compiled.id) {
                throw DataError(source, at("parameters", i, "name"), "'" + p.name + "' has the same id as '" + other.source->name + "'");
            }
        }
        parameters.push_back(compiled);
    }

    std::vector<State> states;
    const auto stateIndex = [&](const std::string& i_Name, const std::string& i_Field) {
        for (std::size_t s = 0; s < i_Controller.states.size(); ++s) {
            if (i_Controller.states[s].name == i_Name) {
                return s;
            }
        }
        throw DataError(source, i_Field, "no state is named '" + i_Name + "'");
    };
    for (std::size_t s = 0; s < i_Controller.states.size(); ++s) {
        const AnimatorState& state = i_Controller.states[s];
        // stateIndex returns the first state of that name, so a lower index than s means a
        // duplicate. The lookup cannot throw here, because the state at least finds itself.
        if (stateIndex(state.name, {}) != s) {
            throw DataError(source, at("states", s, "name"), "'" + state.name + "' is used by an earlier state");
        }
        // Written as a negated comparison so that NaN fails too. The length is a divisor in holds,
        // collectEvents and the normalised time, so zero must not get through.
        if (!(state.clip.length > 0.0f) || !std::isfinite(state.clip.length)) {
            throw DataError(source, at("states", s, "clip.length"), "must be a positive number of seconds");
        }
        if (!(state.speed >= 0.0f) || !std::isfinite(state.speed)) {
            throw DataError(source, at("states", s, "speed"), "must be a finite number, 0 or more");
        }
        // The events are copied because they get sorted, and the controller is const and shared
        // with other animators.
        State compiled{&state, state.clip.events, {}};
        for (std::size_t e = 0; e < compiled.events.size(); ++e) {
            const float time = compiled.events[e].time;
            if (!(time >= 0.0f && time <= state.clip.length)) {
                throw DataError(source, at("states", s, at("clip.events", e, "time")), "must lie within the clip's length");
            }
        }
        // A stable sort keeps events with equal times in their authored order.
        std::stable_sort(compiled.events.begin(), compiled.events.end(),
                         [](const AnimationEvent& i_A, const AnimationEvent& i_B) { return i_A.time < i_B.time; });
        states.push_back(std::move(compiled));
    }
    if (states.empty()) {
        throw DataError(source, "states", "needs at least one state");
    }

    // Runs after the state loop because each transition is stored inside its source state and
    // refers to its target by index. Authored order is kept, and it is also the priority: advance
    // takes the first transition that holds.
    for (std::size_t t = 0; t < i_Controller.transitions.size(); ++t) {
        const AnimatorTransition& transition = i_Controller.transitions[t];
        Transition compiled{stateIndex(transition.to, at("transitions", t, "to")), {}, transition.exitTime};
        const std::size_t from = stateIndex(transition.from, at("transitions", t, "from"));
        // With neither, holds would be true at once and the state would be left on the first step
        // after it was entered.
        if (transition.conditions.empty() && !transition.exitTime) {
            throw DataError(source, at("transitions", t), "needs a condition or an exit time");
        }
        if (transition.exitTime && !(*transition.exitTime >= 0.0f && std::isfinite(*transition.exitTime))) {
            throw DataError(source, at("transitions", t, "exitTime"), "must be a finite number, 0 or more");
        }
        for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
            const AnimatorCondition& condition = transition.conditions[c];
            const std::string field = at("transitions", t, at("conditions", c));
            const int id = StringToHash(condition.parameter);
            const auto found = std::find_if(parameters.begin(), parameters.end(), [id](const Parameter& i_P) { return i_P.id == id; });
            if (found == parameters.end()) {
                throw DataError(source, field + ".parameter", "no parameter is named '" + condition.parameter + "'");
            }
            if (!modeFits(found->source->type, condition.mode)) {
                throw DataError(source, field + ".mode", "does not apply to the " + std::string(kindName(found->source->type)) +
                                                             " parameter '" + condition.parameter + "'");
            }
            compiled.conditions.push_back({static_cast<std::size_t>(found - parameters.begin()), condition.mode, condition.threshold});
        }
        states[from].transitions.push_back(std::move(compiled));
    }
    const std::size_t first = i_Controller.defaultState.empty() ? 0 : stateIndex(i_Controller.defaultState, "defaultState");

    m_Parameters = std::move(parameters);
    m_States = std::move(states);
    enter(first);
}

// Compares pointers, not contents. m_Compiled is set after compile returns, so a controller that
// failed is compiled again, and throws again, on the next call.
void Animator::ensureCompiled()
{
    if (!m_Controller) {
        throw DataError("animator on '" + GetSceneObject().GetName() + "'", "m_Controller", "no controller is set");
    }
    if (m_Controller != m_Compiled) {
        compile(*m_Controller);
        m_Compiled = m_Controller;
    }
}

void Animator::enter(std::size_t i_State)
{
    m_Current = i_State;
    m_Time = 0.0;
    m_JustEntered = true;
}

// Finds a parameter by id and checks its kind. GetBool is let through on a trigger, but SetBool on
// one still throws, which is why the operation's name is compared and not just used in the
// message. The reference holds until the next compile replaces the table.
Animator::Parameter& Animator::parameter(int i_Id, AnimatorParameterType i_Type, const char* i_Operation)
{
    ensureCompiled();
    const std::string source = "animator on '" + GetSceneObject().GetName() + "'";
    for (Parameter& p : m_Parameters) {
        if (p.id != i_Id) {
            continue;
        }
        // A trigger reads like a bool.
        const bool readsAsBool = i_Type == AnimatorParameterType::Bool && p.source->type == AnimatorParameterType::Trigger &&
                                 std::string_view(i_Operation) == "GetBool";
        if (p.source->type != i_Type && !readsAsBool) {
            throw DataError(source, p.source->name, std::string(i_Operation) + " on a " + kindName(p.source->type) + " parameter");
        }
        return p;
    }
    throw DataError(source, "parameter id " + std::to_string(i_Id), std::string(i_Operation) + ": controller '" +
                                                                         m_Controller->name + "' has no such parameter");
}

// Setting a value before the first step is kept: the lookup compiles first, so the defaults are
// loaded before the write and not over it.
void Animator::SetBool(int i_Id, bool i_Value) { parameter(i_Id, AnimatorParameterType::Bool, "SetBool").boolValue = i_Value; }
// The trigger stays set across steps until a transition that tests it fires or ResetTrigger clears
// it.
void Animator::SetTrigger(int i_Id) { parameter(i_Id, AnimatorParameterType::Trigger, "SetTrigger").boolValue = true; }
void Animator::ResetTrigger(int i_Id) { parameter(i_Id, AnimatorParameterType::Trigger, "ResetTrigger").boolValue = false; }
void Animator::SetInteger(int i_Id, int i_Value) { parameter(i_Id, AnimatorParameterType::Integer, "SetInteger").intValue = i_Value; }
void Animator::SetFloat(int i_Id, float i_Value) { parameter(i_Id, AnimatorParameterType::Float, "SetFloat").floatValue = i_Value; }
bool Animator::GetBool(int i_Id) { return parameter(i_Id, AnimatorParameterType::Bool, "GetBool").boolValue; }
int Animator::GetInteger(int i_Id) { return parameter(i_Id, AnimatorParameterType::Integer, "GetInteger").intValue; }
float Animator::GetFloat(int i_Id) { return parameter(i_Id, AnimatorParameterType::Float, "GetFloat").floatValue; }

const std::string& Animator::GetCurrentStateName()
{
    ensureCompiled();
    return m_States[m_Current].source->name;
}

// Time is not clamped at the clip's end, so this passes 1 for a clip that does not loop as well: 3
// seconds into a 2-second clip gives 1.5.
float Animator::GetCurrentStateNormalizedTime()
{
    ensureCompiled();
    return static_cast<float>(m_Time / m_States[m_Current].source->clip.length);
}

bool Animator::holds(const Transition& i_Transition) const
{
    const double length = m_States[m_Current].source->clip.length;
    // Measured in whole passes without wrapping. On a 2-second clip an exit time of 0.75 is
    // reached at 1.5 seconds, and 1.5 at 3 seconds, half way through the second pass.
    if (i_Transition.exitTime && m_Time / length < *i_Transition.exitTime) {
        return false;
    }
    // With no conditions this is true, so the exit time alone decides.
    return std::all_of(i_Transition.conditions.begin(), i_Transition.conditions.end(), [this](const Condition& i_C) {
        const Parameter& p = m_Parameters[i_C.parameter];
        const bool isInteger = p.source->type == AnimatorParameterType::Integer;
        // A double holds any int exactly, where a float would round large ones before the
        // comparison.
        const double value = isInteger ? p.intValue : p.floatValue;
        switch (i_C.mode) {
        case AnimatorConditionMode::If: return p.boolValue;
        case AnimatorConditionMode::IfNot: return !p.boolValue;
        case AnimatorConditionMode::Greater: return value > i_C.threshold;
        case AnimatorConditionMode::Less: return value < i_C.threshold;
        // The threshold is truncated, so 2.9 matches the integer 2.
        case AnimatorConditionMode::Equals: return p.intValue == static_cast<int>(i_C.threshold);
        case AnimatorConditionMode::NotEqual: return p.intValue != static_cast<int>(i_C.threshold);
        }
        return false;
    });
}

void Animator::collectEvents(double i_From, double i_To, std::vector<std::string>& o_Names) const
{
    const State& state = m_States[m_Current];
    const double length = state.source->clip.length;
    // The start of the range is left out because the step before already raised events at that
    // time. Right after entering there was no such step, so an event at time 0 counts.
    const auto due = [&](double i_Time) { return (m_JustEntered ? i_Time >= i_From : i_Time > i_From) && i_Time <= i_To; };
    // A looping clip's events come round once per pass; an event at the very
    // end of a pass belongs to the pass before, hence the one-pass look-back.
    const double lastPass = state.source->clip.loop ? std::floor(i_To / length) : 0.0;
    // Going pass by pass over sorted events yields the names in time order, and a long step raises
    // an event once for each pass it crosses. On a looping 1-second clip, a step from 0.9 to 1.2
    // tries an event at 0.1 as 0.1, which is too early, and as 1.1, which is due.
    for (double pass = std::max(0.0, std::floor(i_From / length) - 1.0); pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            if (due(pass * length + event.time)) {
                o_Names.push_back(event.name);
            }
        }
    }
}

void Animator::advance(float i_Seconds)
{
    ensureCompiled();
    for (const Transition& transition : m_States[m_Current].transitions) {
        if (holds(transition)) {
            // Resets just the triggers this transition tests; others stay set for a later step.
            for (const Condition& condition : transition.conditions) {
                Parameter& p = m_Parameters[condition.parameter];
                if (p.source->type == AnimatorParameterType::Trigger) {
                    p.boolValue = false;
                }
            }
            enter(transition.to);
            // Also ends the loop over the old state's list, since m_Current now names another
            // state.
            break;
        }
    }
    const double from = m_Time;
    // After a transition this is the new state's speed, and the time starts from 0, so the new
    // state gets the whole step.
    m_Time += static_cast<double>(i_Seconds) * m_States[m_Current].source->speed;
    std::vector<std::string> names;
    collectEvents(from, m_Time, names);
    // Cleared before the handlers run: one that swaps the controller and then reads a parameter
    // causes a recompile, which enters a state and sets the flag again. Clearing it afterwards
    // would lose that state's events at time 0.
    m_JustEntered = false;
    // Handlers may change the parameters or the controller; the events of
    // this step are already decided.
    for (const std::string& name : names) {
        m_OnEvent.Invoke(name);
    }
}

void Animator::OnStep()
{
    // Without a controller a step does nothing, whereas the parameter and state calls throw.
    if (m_Controller) {
        advance(GetScene().GetClock().GetDeltaTime());
    }
}

} // namespace engine
