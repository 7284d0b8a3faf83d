/*
 * Checks when the components that wrap an int or a bool variable announce its value. The objects
 * are built with their callbacks hooked up inside the build function, so announcements made during
 * creation are logged too. The int test follows the callbacks through Add and Remove, and the bool
 * test counts announcements as the object is switched off and on.
 */
#include "sdk/Scripts/Variables/Mono_Variables/BoolMonoVariable.h"
#include "sdk/Scripts/Variables/Mono_Variables/IntMonoVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

namespace QuillfenSDK {
namespace {

class MonoVariables : public testsupport::EngineTest {};

TEST_F(MonoVariables, IntAddRunsAfterValidationMilestonesAndChange)
{
    testsupport::CallLog log;
    IntMonoVariable* counter = nullptr;
    Scene().Build("counter", [&](engine::SceneObject& i_Root) {
        counter = &i_Root.AddComponent<IntMonoVariable>();
        counter->m_Variable.m_Value = 9;
        counter->m_Variable.m_HasMaxLimit = true;
        counter->m_Variable.m_MaxLimit = 10;
        counter->m_Variable.m_ValueMilestones.resize(1);
        counter->m_Variable.m_ValueMilestones[0].Value = 10;
        log.Record(counter->m_Variable.m_ValueMilestones[0].m_OnMilestoneReached, "milestone");
        log.Record(counter->m_Variable.m_OnMaxLimitReached, "max");
        log.Record(counter->m_Variable.OnValueChanged, "changed");
        log.Record(counter->m_OnAdd, "add");
        log.Record(counter->m_OnRemove, "remove");
    });
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"changed:9"}) << "creation announces the value once";
    log.Clear();

    // 9 + 3 is limited to 10, which logs max, milestone, changed and add. 10 + 1 is limited again,
    // but the milestone has already fired and stays quiet. 10 - 4 gives 6, with no limit involved.
    counter->Add(3);
    counter->Add(1);
    counter->Remove(4);
    EXPECT_EQ(counter->GetValue(), 6);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"max:10", "milestone", "changed:10", "add", "max:10", "changed:10",
                                                       "add", "changed:6", "remove"}));
    counter->Set(2);
    EXPECT_EQ(&counter->GetVariable(), &counter->m_Variable);
    EXPECT_EQ(counter->m_Variable.GetValue(), 2);
}

TEST_F(MonoVariables, BoolAnnouncesOnCreationAndOnEachEnableWhenAsked)
{
    for (bool triggerOnEnable : {false, true}) {
        testsupport::CallLog log;
        BoolMonoVariable* toggle = nullptr;
        engine::SceneObject& object = Scene().Build("toggle", [&](engine::SceneObject& i_Root) {
            toggle = &i_Root.AddComponent<BoolMonoVariable>();
            toggle->m_Variable.m_Value = true;
            toggle->m_TriggerOnValueChangeOnEnable = triggerOnEnable;
            log.Record(toggle->m_Variable.OnValueChanged, "changed");
        });
        // Without the flag only creation announces. With it there are two more, one for the enable
        // during creation and one for this switch off and on.
        object.SetActive(false);
        object.SetActive(true);
        const std::vector<std::string> expected =
            triggerOnEnable ? std::vector<std::string>{"changed:1", "changed:1", "changed:1"} : std::vector<std::string>{"changed:1"};
        EXPECT_EQ(log.Entries(), expected) << "trigger on enable " << triggerOnEnable;
        // A bool has nothing to add or remove, so both calls throw and the value stays true.
        EXPECT_THROW(toggle->Add(true), engine::NotImplementedError);
        EXPECT_THROW(toggle->Remove(true), engine::NotImplementedError);
        EXPECT_TRUE(toggle->GetValue());
    }
}

} // namespace
} // namespace QuillfenSDK
