/*
 * Pins the order in which component hooks run while objects are built, activated, stepped and
 * destroyed. Probes write tag:hook entries into the fixture's shared journal, and the tests
 * compare it with an exact sequence, so an extra, missing or swapped call fails. Create and enable
 * follow at once from building an active object, while start, step and late need a frame from
 * StepSeconds. Where only a later change matters, the journal is cleared after the set-up so the
 * comparison covers that change alone.
 */
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::LifecycleTest;
using testsupport::Probe;

// Start waits for the first frame after the build and comes right before the first step; the
// second frame adds only step and late.
TEST_F(LifecycleTest, CreatedEnabledStartedThenSteppedEachFrame)
{
    buildProbe("a");
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
    StepSeconds(0.016f);
    StepSeconds(0.016f);
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:step", "a:late", "a:step", "a:late"}));
}

TEST_F(LifecycleTest, RecipeSetsFieldsBeforeAnyComponentIsCreated)
{
    // Both components are created only after the whole recipe ran.
    Scene().Build("pair", [&](engine::SceneObject& o) {
        addProbe(o, "first");
        // Written between the two additions: if a component were created as soon as it is added,
        // first:create would come ahead of this entry.
        journal.push_back("recipe done");
        addProbe(o, "second");
    });
    // Hooks run component by component in the order of adding, so first is already enabled when
    // second is created.
    EXPECT_EQ(journal, (Journal{"recipe done", "first:create", "first:enable", "second:create", "second:enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndDisablesFirst)
{
    engine::SceneObject& object = buildProbe("a");
    StepSeconds(0.016f);
    journal.clear();

    engine::Ref<engine::SceneObject> ref(object);
    Scene().Destroy(object);
    EXPECT_TRUE(ref.IsSet()) << "still there until the frame ends";
    EXPECT_TRUE(journal.empty());

    StepSeconds(0.016f);
    // The object still gets its full step and late step in the frame that destroys it; the
    // teardown comes after both.
    EXPECT_EQ(journal, (Journal{"a:step", "a:late", "a:disable", "a:destroy"}));
    EXPECT_FALSE(ref.IsSet());
}

TEST_F(LifecycleTest, ComponentCreatedDuringFrameStartsBeforeItsFirstStep)
{
    class Spawner final : public engine::Component {
    public:
        std::function<void()> spawn;

    protected:
        void OnStep() override
        {
            if (spawn) {
                // The exchange empties spawn before the call, so the probe is built in the first
                // frame only and the second frame finds nothing to run.
                std::exchange(spawn, nullptr)();
            }
        }
    };
    auto& spawner = Scene().CreateObject("spawner").AddComponent<Spawner>();
    spawner.spawn = [&] { buildProbe("late"); };

    StepSeconds(0.016f);
    EXPECT_EQ(journal, (Journal{"late:create", "late:enable"})) << "no step in the frame it was made";
    StepSeconds(0.016f);
    EXPECT_EQ(journal, (Journal{"late:create", "late:enable", "late:start", "late:step", "late:late"}));
}

TEST_F(LifecycleTest, ActivationFollowsParentsAndCreatesLazily)
{
    engine::SceneObject& parent = Scene().CreateObject("parent");
    parent.SetActive(false);
    // The child is active itself; it is the inactive parent that holds its hooks back.
    buildProbe("child", &parent);
    EXPECT_TRUE(journal.empty()) << "an inactive object's components wait for its first activation";

    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child:create", "child:enable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // Create happens once, at the first activation; later switches give only disable and enable.
    // No start appears because no frame is stepped here.
    EXPECT_EQ(journal, (Journal{"child:create", "child:enable", "child:disable", "child:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotSteppedAndStartsOnlyOnce)
{
    engine::SceneObject& object = buildProbe("a");
    Probe& probe = *object.GetComponent<Probe>();
    StepSeconds(0.016f);
    probe.SetEnabled(false);
    StepSeconds(0.016f);
    probe.SetEnabled(true);
    StepSeconds(0.016f);
    // The frame spent disabled leaves no entry between a:disable and a:enable, and the re-enabled
    // probe goes straight to step without a second start.
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:step", "a:late", "a:disable", "a:enable",
                                "a:step", "a:late"}));
}

// Components that leave a step hook to the base are taken off that hook's
// list; the others keep their order around them, also after a re-enable.
TEST_F(LifecycleTest, OnlyTheStepHooksAComponentOverridesRunAndInEnableOrder)
{
    class StepOnly final : public engine::Component {
    public:
        Journal* journal = nullptr;

    protected:
        void OnStep() override { journal->push_back("stepOnly:step"); }
    };
    class LateOnly final : public engine::Component {
    public:
        Journal* journal = nullptr;

    protected:
        void OnLateStep() override { journal->push_back("lateOnly:late"); }
    };
    class Quiet final : public engine::Component {};

    engine::SceneObject& object = Scene().CreateObject("mixed");
    addProbe(object, "a");
    object.AddComponent<Quiet>();
    // The pointer is set before the first StepSeconds, so it is valid by the time OnStep writes
    // through it.
    object.AddComponent<StepOnly>().journal = &journal;
    LateOnly& lateOnly = object.AddComponent<LateOnly>();
    lateOnly.journal = &journal;
    addProbe(object, "b");
    StepSeconds(0.016f);
    // Disabling and enabling again moves lateOnly from before b to the end of the late order,
    // which is why the expected frame has b:late ahead of lateOnly:late.
    lateOnly.SetEnabled(false);
    lateOnly.SetEnabled(true);
    journal.clear();
    StepSeconds(0.016f);
    // A second identical frame shows that the order has settled and does not shift from frame to
    // frame.
    StepSeconds(0.016f);
    const Journal frame{"a:step", "stepOnly:step", "b:step", "a:late", "b:late", "lateOnly:late"};
    Journal twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, twice);
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndUnsetsTheirReferences)
{
    engine::SceneObject& parent = buildProbe("parent");
    engine::SceneObject& child = buildProbe("child", &parent);
    engine::Ref<Probe> childProbe(child.GetComponent<Probe>());
    journal.clear();

    Scene().Destroy(parent);
    Scene().FlushDestroys();
    // Teardown goes over the whole tree twice, parent first: everything is disabled before
    // anything is destroyed. FlushDestroys does this without a frame, so no step entries appear.
    EXPECT_EQ(journal, (Journal{"parent:disable", "child:disable", "parent:destroy", "child:destroy"}));
    EXPECT_FALSE(childProbe.IsSet());
    EXPECT_EQ(Scene().GetObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime)
{
    engine::SceneObject& object = buildProbe("a");
    engine::Ref<engine::SceneObject> ref(object);
    Scene().Destroy(object, 1.0f);
    // The scale is changed after the request, yet the delay still runs on scaled time: 1.5 s gives
    // 0.75 s, short of 1.0, and another 0.6 s adds 0.3 s.
    Engine().GetClock().SetTimeScale(0.5f);
    StepSeconds(1.5f); // 0.75 s of game time
    EXPECT_TRUE(ref.IsSet());
    StepSeconds(0.6f); // 1.05 s
    EXPECT_FALSE(ref.IsSet());
}

TEST_F(LifecycleTest, TemplateBuildsFreshCopiesAndComponentTemplateYieldsTheComponent)
{
    engine::Template& ball = Engine().GetAssets().Create<engine::Template>("ball", [&](engine::SceneObject& root) {
        addProbe(root, "ball");
        Scene().CreateObject("shine", &root).SetLayer(3);
    });
    engine::ComponentTemplate<Probe> typed(ball);

    Probe& first = Scene().Instantiate(typed, engine::Vector3(1, 2, 0), engine::math::kIdentity);
    Probe& second = Scene().Instantiate(typed);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.GetTransform().GetPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(first.GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(first.GetSceneObject().GetName(), "ball");

    engine::SceneObject& holder = Scene().CreateObject("holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    Probe& third = Scene().Instantiate(typed, engine::Vector3(1, 0, 0), engine::math::kIdentity, &holder);
    // The given position is a world one even with a parent: x = 1 under a holder at x = 10 leaves
    // a local x of -9.
    EXPECT_EQ(third.GetTransform().GetLocalPosition(), engine::Vector3(-9, 0, 0));
    EXPECT_EQ(holder.GetComponentsInChildren<Probe>().size(), 1u);

    engine::Template& empty = Engine().GetAssets().Create<engine::Template>("empty");
    // This template has no recipe and so no Probe to hand back; asking for one throws instead of
    // returning a reference to nothing.
    EXPECT_THROW(Scene().Instantiate(engine::ComponentTemplate<Probe>(empty)), std::logic_error);
}

} // namespace
