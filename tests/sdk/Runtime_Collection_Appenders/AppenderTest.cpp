/*
 * Checks components that put their own object or transform into a shared runtime collection and
 * take it out again at chosen lifecycle moments. Join spawns an appender bound to the fixture's
 * collection, after which tests switch objects on and off, step frames and compare the membership
 * or its order. The last test uses the scene object variant and a listener that forwards
 * collection changes as events, recorded in a log.
 */
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/TransformRuntimeScriptableCollection.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/TransformRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Scriptable_Collection_Listeners/SceneObjectRuntimeScriptableCollectionListener.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

using Appender = TransformRuntimeScriptableCollectionAppender;
using Add = Appender::eAddMethod;
using Leave = Appender::eRemoveMethod;

class Appenders : public testsupport::EngineTest {
protected:
    TransformRuntimeScriptableCollection& track = Engine().GetAssets().Create<TransformRuntimeScriptableCollection>("track");

    // Settings are applied inside the spawn callback, before the appender is created and enabled
    // in the scene; an appender that joins on creation would otherwise miss its collection.
    Appender& Join(const std::string& i_Name, const std::function<void(Appender&)>& i_Configure = {})
    {
        return testsupport::Spawn<Appender>(Scene(), i_Name, [&](Appender& a) {
            a.Collection = track;
            if (i_Configure) {
                i_Configure(a);
            }
        });
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : track.Items) {
            // An empty reference is listed as a dash, so a leftover slot shows up as a mismatch
            // and is not dereferenced.
            names.push_back(item ? item->GetSceneObject().GetName() : "-");
        }
        return names;
    }
};

// Membership after: the build (created and enabled), the first frame
// (started), deactivation, reactivation, and destruction.
struct TimingCase {
    const char* name;
    Add add;
    Leave leave;
    bool autoAppend;
    std::array<bool, 5> member;
    // GoogleTest finds this overload by argument lookup and prints the case name in failure
    // messages, not the raw bytes of the struct.
    friend void PrintTo(const TimingCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class AppenderTiming : public Appenders, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AppenderTiming, JoinsAndLeavesAtTheChosenMoments)
{
    const TimingCase& c = GetParam();
    Appender& appender = Join("ball", [&](Appender& a) {
        a.m_AddMethod = c.add;
        a.m_RemoveMethod = c.leave;
        a.AutoAppend = c.autoAppend;
    });
    engine::SceneObject& ball = appender.GetSceneObject();
    std::array<bool, 5> member{};
    // Comparing with exactly one also catches duplicates: an object listed twice would read as not
    // being a member.
    member[0] = track.GetItemCount() == 1;
    // Start runs with the first frame and not during the build, so the WhenStarted cases are
    // absent before this step and present after it.
    StepSeconds(0.01f);
    member[1] = track.GetItemCount() == 1;
    ball.SetActive(false);
    member[2] = track.GetItemCount() == 1;
    // Only WhenEnabled can rejoin here. Creation and start happen once, so an object that joined
    // then and left on deactivation stays out.
    ball.SetActive(true);
    member[3] = track.GetItemCount() == 1;
    Scene().Destroy(ball);
    StepSeconds(0.01f);
    member[4] = track.GetItemCount() == 1;
    EXPECT_EQ(member, c.member);
}

// With StartedDisabled, the object is absent after the build, joins in the first frame, leaves on
// deactivation, and stays out after reactivation and destruction. With EnabledDestroyed it remains
// listed while inactive, so reactivation must not add it a second time. The case names become test
// name suffixes and may therefore hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, AppenderTiming, ::testing::Values(
    TimingCase{"EnabledDisabled", Add::WhenEnabled, Leave::WhenDisabled, true, {true, true, false, true, false}},
    TimingCase{"EnabledDestroyed", Add::WhenEnabled, Leave::WhenDestroyed, true, {true, true, true, true, false}},
    TimingCase{"StartedDisabled", Add::WhenStarted, Leave::WhenDisabled, true, {false, true, false, false, false}},
    TimingCase{"StartedDestroyed", Add::WhenStarted, Leave::WhenDestroyed, true, {false, true, true, true, false}},
    TimingCase{"CreatedDisabled", Add::WhenCreated, Leave::WhenDisabled, true, {true, true, false, false, false}},
    TimingCase{"CreatedDestroyed", Add::WhenCreated, Leave::WhenDestroyed, true, {true, true, true, true, false}},
    TimingCase{"NoAutoAppend", Add::WhenEnabled, Leave::WhenDisabled, false, {false, false, false, false, false}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Appenders, ReenablingMovesToTheEndAndInsertingPutsFirst)
{
    Appender& a = Join("a");
    Join("b");
    // Deactivation removes a and leaves b alone; reactivation appends a behind it. This relies on
    // the default add and remove moments being enabling and disabling.
    a.GetSceneObject().SetActive(false);
    a.GetSceneObject().SetActive(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    Join("c", [](Appender& c) {
        c.m_Insert = true;
        c.m_InsertAt = 0;
    });
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Appenders, ManuallyAppendedItemStillLeavesOnTime)
{
    Appender& a = Join("a", [](Appender& c) { c.AutoAppend = false; });
    EXPECT_EQ(track.GetItemCount(), 0);
    a.Append();
    // The second call must not create a second entry.
    a.Append();
    EXPECT_EQ(track.GetItemCount(), 1);
    // Turning off automatic appending affects joining only; removal still follows the component
    // being disabled, even with its object active.
    a.SetEnabled(false);
    EXPECT_EQ(track.GetItemCount(), 0);
}

TEST_F(Appenders, SceneObjectAppenderIgnoresInsertSettingsAndListenerForwards)
{
    auto& objects = Engine().GetAssets().Create<SceneObjectRuntimeScriptableCollection>("objects");
    engine::SceneObject& first = Scene().CreateObject("first");
    // These items are added before the listener exists, so they appear in its log only through the
    // initial count of 3.
    objects.Add(first);
    objects.Add(Scene().CreateObject("second"));
    objects.Add(Scene().CreateObject("third"));

    testsupport::CallLog log;
    auto& listener = testsupport::Spawn<SceneObjectRuntimeScriptableCollectionListener>(Scene(), "listener", [&](auto& l) {
        l.m_Collection = objects;
        // Recording is attached before the listener is enabled, because the initial count is sent
        // at that moment.
        log.Record(l.OnItemAdded, "added");
        log.Record(l.OnItemRemoved, "removed");
        log.Record(l.OnItemCountChanged, "count");
        log.Record(l.OnCleared, "cleared");
    });
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"count:3"}) << "the count arrives at once";

    auto& appender = testsupport::Spawn<SceneObjectRuntimeScriptableCollectionAppender>(Scene(), "ball", [&](auto& a) {
        a.Collection = objects;
        a.m_Insert = true;
        a.m_InsertAt = 0;
    });
    // Index 0 was requested, yet the object lands at the back: this variant appends regardless of
    // the insert settings.
    EXPECT_EQ(objects.Items.back().Get(), &appender.GetSceneObject());
    objects.Remove(first);
    // Clearing reports one cleared event and a count of 0, with no removed event for the three
    // items still listed.
    objects.Clear();
    listener.SetEnabled(false);
    // The listener is disabled by now, so this addition must leave no trace in the log.
    objects.Add(first);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"count:3", "added:ball", "count:4", "removed:first", "count:3", "cleared", "count:0"}));
}

} // namespace
} // namespace QuillfenSDK
