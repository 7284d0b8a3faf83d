#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays an AnimatorController on its scene object: one current state whose
// clip time advances in game time every step, transitions taken on the
// parameters' values (at most one per step, checked before the clip
// advances), and the clip's events raised through m_OnEvent as their time
// passes. Parameters are addressed by name or by StringToHash(name); an
// unknown parameter or one of another kind is a DataError.
class Animator final : public Component {
public:
    // The controller to play; replacing it restarts from its default state
    // with the default parameter values.
    std::shared_ptr<const AnimatorController> m_Controller;
    // Receives the name of every clip event, in time order.
    CallbackList<std::string> m_OnEvent;

    // The stable id of a parameter name, usable where a name was authored.
    static int StringToHash(std::string_view i_Name);

    void SetBool(int i_Id, bool i_Value);
    void SetBool(std::string_view i_Name, bool i_Value) { SetBool(StringToHash(i_Name), i_Value); }
    void SetTrigger(int i_Id);
    void SetTrigger(std::string_view i_Name) { SetTrigger(StringToHash(i_Name)); }
    void ResetTrigger(int i_Id);
    void ResetTrigger(std::string_view i_Name) { ResetTrigger(StringToHash(i_Name)); }
    void SetInteger(int i_Id, int i_Value);
    void SetInteger(std::string_view i_Name, int i_Value) { SetInteger(StringToHash(i_Name), i_Value); }
    void SetFloat(int i_Id, float i_Value);
    void SetFloat(std::string_view i_Name, float i_Value) { SetFloat(StringToHash(i_Name), i_Value); }

    // A bool, or whether a trigger is set.
    bool GetBool(int i_Id);
    bool GetBool(std::string_view i_Name) { return GetBool(StringToHash(i_Name)); }
    int GetInteger(int i_Id);
    int GetInteger(std::string_view i_Name) { return GetInteger(StringToHash(i_Name)); }
    float GetFloat(int i_Id);
    float GetFloat(std::string_view i_Name) { return GetFloat(StringToHash(i_Name)); }

    const std::string& GetCurrentStateName();
    // Time in the current state over its clip's length: 0.5 half way through,
    // 2.5 half way through a looping clip's third pass.
    float GetCurrentStateNormalizedTime();

protected:
    void OnStep() override;

private:
    struct Parameter {
        int id = 0;
        const AnimatorParameter* source = nullptr;
        bool boolValue = false; // bools and triggers
        int intValue = 0;
        float floatValue = 0.0f;
    };
    struct Condition {
        std::size_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
    };
    struct State {
        const AnimatorState* source = nullptr;
        std::vector<AnimationEvent> events; // sorted by time
        std::vector<Transition> transitions;
    };

    void advance(float i_Seconds);
    void ensureCompiled();
    void compile(const AnimatorController& i_Controller);
    void enter(std::size_t i_State);
    bool holds(const Transition& i_Transition) const;
    void collectEvents(double i_From, double i_To, std::vector<std::string>& o_Names) const;
    Parameter& parameter(int i_Id, AnimatorParameterType i_Type, const char* i_Operation);

    std::shared_ptr<const AnimatorController> m_Compiled; // what the tables below were built from
    std::vector<Parameter> m_Parameters;
    std::vector<State> m_States;
    std::size_t m_Current = 0;
    double m_Time = 0.0; // seconds in the current state
    bool m_JustEntered = false; // events at the clip's very start are still due
};

} // namespace engine
