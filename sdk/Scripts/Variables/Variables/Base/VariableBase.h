#pragma once

#include "engine/events/CallbackList.h"

#include <string>
#include <vector>

namespace QuillfenSDK {

// A value record embedded in an asset or a component. Every assignment is
// validated, may reach milestones and is announced through OnValueChanged,
// also when the value does not change. With AutoSave on, the value lives in
// the engine's key-value store under SaveKey and m_Value is only the default
// for a missing entry.
template <class T>
class VariableBase {
public:
    // A target value that fires its callbacks the first time an assignment
    // satisfies Compare, and never again while the owner lives.
    class ValueMilestone {
    public:
        T Value{};
        engine::CallbackList<> m_OnMilestoneReached;

        virtual ~ValueMilestone() = default;
        virtual bool Compare(T i_Value) const = 0;

        void TryReachMilestone(T i_Value)
        {
            if (m_MilestoneReached || !Compare(i_Value)) {
                return;
            }
            // Set first, so a callback that assigns the owner again cannot fire it twice.
            m_MilestoneReached = true;
            m_OnMilestoneReached.Invoke();
        }

        bool IsMilestoneReached() const { return m_MilestoneReached; }

    private:
        bool m_MilestoneReached = false;
    };

    bool AutoSave = false;
    std::string SaveKey;
    T m_Value{};
    engine::CallbackList<T> OnValueChanged;

    virtual ~VariableBase() = default;

    T GetValue() const { return AutoSave ? Load() : m_Value; }

    void SetValue(T i_Value)
    {
        const T validated = ValidateValue(i_Value);
        if (AutoSave) {
            Save(validated);
        } else {
            m_Value = validated;
        }
        checkMilestones(validated);
        OnValueChanged.Invoke(validated);
    }

    // Announces the current value without assigning it.
    void TriggerOnValueChanged() { OnValueChanged.Invoke(GetValue()); }

    virtual T ValidateValue(T i_Value) = 0;
    virtual T Load() const = 0;
    virtual void Save(T i_Value) = 0;

protected:
    // The milestones in the order they are tested; empty when there are none.
    virtual std::vector<ValueMilestone*> getMilestones() = 0;

private:
    void checkMilestones(T i_Value)
    {
        for (ValueMilestone* milestone : getMilestones()) {
            milestone->TryReachMilestone(i_Value);
        }
    }
};

} // namespace QuillfenSDK
