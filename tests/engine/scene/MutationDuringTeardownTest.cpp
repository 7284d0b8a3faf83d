#include "engine/camera/Camera.h"
#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::LifecycleTest;

// What a dying object's hook adds under it: each must die with it, never
// created, enabled, stepped or listed (the camera stands for the registries).
TEST_F(LifecycleTest, WhatIsAddedUnderADyingObjectDiesWithIt)
{
    engine::Template& lateTemplate = Engine().GetAssets().Create<engine::Template>("late", [this](engine::SceneObject& o) {
        addProbe(o, "late");
        o.AddComponent<engine::Camera>();
    });
    struct Addition {
        const char* name;
        std::function<void(engine::SceneObject& io_Dying, engine::SceneObject& io_Inner)> add;
    };
    const std::vector<Addition> additions = {
        {"component", [this](engine::SceneObject& d, engine::SceneObject&) {
             addProbe(d, "late");
             d.AddComponent<engine::Camera>();
         }},
        {"child of a child", [this](engine::SceneObject&, engine::SceneObject& i) {
             engine::SceneObject& child = Scene().CreateObject("late", &i);
             addProbe(child, "late");
             child.AddComponent<engine::Camera>();
         }},
        {"built child", [this](engine::SceneObject& d, engine::SceneObject&) {
             Scene().Build("late", [this](engine::SceneObject& o) {
                 addProbe(o, "late");
                 o.AddComponent<engine::Camera>();
             }, &d);
         }},
        {"template instance", [&](engine::SceneObject&, engine::SceneObject& i) { Scene().Instantiate(lateTemplate, &i); }},
    };
    for (const char* hook : {"disable", "destroy"}) {
        for (const Addition& addition : additions) {
            SCOPED_TRACE(std::string(addition.name) + " from " + hook);
            engine::SceneObject& dying = buildProbe("dying");
            engine::SceneObject& inner = Scene().CreateObject("inner", &dying);
            dying.GetComponent<testsupport::Probe>()->action = [&, hook](const std::string& i_Hook) {
                if (i_Hook == hook) {
                    addition.add(dying, inner);
                }
            };
            StepSeconds(0.016f);
            journal.clear();

            Scene().Destroy(dying);
            StepSeconds(0.016f);
            StepSeconds(0.016f); // a frame after the teardown walks every list again
            EXPECT_EQ(entriesOf("late"), Journal{});
            EXPECT_EQ(engine::Camera::GetMain(Scene()), nullptr);
            EXPECT_EQ(Scene().GetObjectCount(), 0u);
            EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
        }
    }
}

// A teardown frees what was under the object; moving a live object under it
// or a dying one out of it is refused, so neither a live object is freed nor
// a destroyed one kept.
TEST_F(LifecycleTest, MovesIntoOrOutOfADyingObjectAreRefused)
{
    engine::SceneObject& keeper = buildProbe("keeper");
    engine::SceneObject& dying = buildProbe("dying");
    engine::SceneObject& inner = buildProbe("inner", &dying);
    dying.GetComponent<testsupport::Probe>()->action = [&](const std::string& i_Hook) {
        if (i_Hook == "disable") {
            keeper.GetTransform().SetParent(&inner.GetTransform());
        } else if (i_Hook == "destroy") {
            inner.GetTransform().SetParent(nullptr);
        }
    };
    engine::Ref<engine::SceneObject> kept(keeper);
    Scene().Destroy(dying);
    StepSeconds(0.016f);
    journal.clear();
    StepSeconds(0.016f);

    ASSERT_TRUE(kept.IsSet());
    EXPECT_EQ(keeper.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(journal, (Journal{"keeper:step", "keeper:late"}));
    EXPECT_EQ(Scene().GetObjectCount(), 1u) << "the inner object went with its parent";
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 2u);
    for (const std::string& fault : faults) {
        EXPECT_NE(fault.find("object being destroyed"), std::string::npos) << fault;
    }
}

// Being destroyed shows from the request on, for the object and its
// components, and for its children once the teardown runs; a delayed destroy
// shows once it is due. References are unset once the teardown is over,
// before the objects are freed.
TEST_F(LifecycleTest, DestroyingShowsFromTheRequestAndReferencesUnsetBeforeTheFree)
{
    class Watcher final : public engine::Component {
    public:
        struct Watch {
            engine::Ref<engine::SceneObject> object;
            bool* unset = nullptr;
            ~Watch()
            {
                if (unset) {
                    *unset = !object.IsSet();
                }
            }
        } watch;
    };
    engine::SceneObject& parent = buildProbe("parent");
    engine::SceneObject& child = buildProbe("child", &parent);
    engine::SceneObject& sibling = buildProbe("sibling");
    engine::SceneObject& later = buildProbe("later");
    testsupport::Probe& childProbe = *child.GetComponent<testsupport::Probe>();
    testsupport::Probe& siblingProbe = *sibling.GetComponent<testsupport::Probe>();
    bool destroyingInOwnHook = false;
    childProbe.action = [&](const std::string& i_Hook) {
        if (i_Hook == "destroy") {
            destroyingInOwnHook = childProbe.IsDestroying();
        }
    };
    bool unsetWhenFreed = false;
    Watcher& watcher = child.AddComponent<Watcher>();
    watcher.watch = {child, &unsetWhenFreed};

    Scene().Destroy(parent);
    Scene().Destroy(siblingProbe);
    Scene().Destroy(later, 1.0f);
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_TRUE(parent.GetComponent<testsupport::Probe>()->IsDestroying()) << "with its object";
    EXPECT_FALSE(child.IsDestroying()) << "it follows when the teardown runs";
    EXPECT_TRUE(siblingProbe.IsDestroying());
    EXPECT_FALSE(sibling.IsDestroying()) << "only its component goes";
    EXPECT_FALSE(later.IsDestroying()) << "not due yet";
    EXPECT_TRUE(child.IsAlive()) << "alive until the end of the frame";

    StepSeconds(0.016f);
    EXPECT_TRUE(destroyingInOwnHook);
    EXPECT_TRUE(unsetWhenFreed);
    StepSeconds(1.0f);
    EXPECT_EQ(Scene().GetObjectCount(), 1u);
}

} // namespace
