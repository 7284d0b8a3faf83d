/*
 * Checks what is left in a scene when a build recipe or a component's creation throws. Probes
 * write entries such as "outer:create" into a shared journal, and the tests compare it, together
 * with object counts and reported faults, with what should have come to life. In the first test
 * all cases share one scene, so each pass clears the journal at its start and removes what it
 * built at its end.
 */
#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::LifecycleTest;
using testsupport::Probe;

// A recipe that throws leaves nothing behind: none of what it made (here or
// in nested builds) comes to life, and its objects are gone; an enclosing
// recipe that catches the failure goes on and comes to life as usual.
TEST_F(LifecycleTest, FailedBuildLeavesNothingBehind)
{
    engine::SceneObject& keeper = Scene().CreateObject("keeper");
    engine::AssetLibrary& assets = Engine().GetAssets();
    // Throws only after adding a probe to its own object and one to a child, so there is work at
    // both levels to undo.
    engine::Template& failing = assets.Create<engine::Template>("failing", [this](engine::SceneObject& o) {
        addProbe(o, "inner");
        addProbe(Scene().CreateObject("part", &o), "inner part");
        throw std::runtime_error("recipe failed");
    });
    // This recipe does not throw. Its probe sits on the child, so the build fails only when a
    // ComponentTemplate<Probe> asks for one on the root.
    engine::Template& probeOnChildOnly = assets.Create<engine::Template>("child only", [this](engine::SceneObject& o) {
        addProbe(Scene().CreateObject("part", &o), "inner part");
    });
    struct Case {
        const char* name;
        std::function<void()> build;
        bool throws;
        Journal journal;         // what came to life
        std::size_t objectsLeft; // with the keeper
    };
    const std::vector<Case> cases = {
        {"recipe throws",
         [&] {
             Scene().Build("outer", [&](engine::SceneObject& o) {
                 addProbe(o, "outer");
                 addProbe(Scene().CreateObject("part", &o), "outer part");
                 throw std::runtime_error("recipe failed");
             });
         },
         true, {}, 1},
        {"nested build throws",
         [&] { Scene().Build("outer", [&](engine::SceneObject& o) { addProbe(o, "outer"); Scene().Instantiate(failing, &o); }); },
         true, {}, 1},
        {"nested root-level build throws",
         [&] { Scene().Build("outer", [&](engine::SceneObject& o) { addProbe(o, "outer"); Scene().Instantiate(failing); }); },
         true, {}, 1},
        {"recipe adds to another object, then throws",
         [&] {
             Scene().Build("outer", [&](engine::SceneObject&) {
                 // The keeper is older than this build and outlives it, so removing the built
                 // objects is not enough: the probe added to it has to go as well.
                 addProbe(keeper, "stray");
                 throw std::runtime_error("recipe failed");
             });
         },
         true, {}, 1},
        {"template without the requested root component",
         [&] { Scene().Instantiate(engine::ComponentTemplate<Probe>(probeOnChildOnly)); }, true, {}, 1},
        {"enclosing recipe catches the nested failure",
         [&] {
             Scene().Build("outer", [&](engine::SceneObject& o) {
                 addProbe(o, "outer");
                 try {
                     // The exception ends here, inside the outer recipe, so the outer object
                     // stays. With the keeper that makes two objects, while the nested object and
                     // its part are gone.
                     Scene().Instantiate(failing, &o);
                 } catch (const std::runtime_error&) {
                 }
             });
         },
         false, {"outer:create", "outer:enable"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        bool threw = false;
        try {
            c.build();
        } catch (const std::exception&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Scene().GetObjectCount(), c.objectsLeft);
        EXPECT_EQ(keeper.GetComponent<Probe>(), nullptr);
        // A probe that comes to life writes two entries, create and enable, so half the expected
        // entries is the number of living probes: 2 / 2 = 1 for the last case and 0 for the
        // others.
        EXPECT_EQ(Scene().FindObjectsOfType<Probe>().size(), c.journal.size() / 2);
        StepSeconds(0.016f);
        EXPECT_EQ(entriesOf("inner"), Journal{}) << "nothing of the failed build is stepped either";
        // Walks a copy of the roots, because destroying objects may change the scene's own list.
        // The keeper is spared, as the next case counts it.
        for (engine::Transform* root : std::vector<engine::Transform*>(Scene().GetRoots())) {
            if (&root->GetSceneObject() != &keeper) {
                Scene().Destroy(root->GetSceneObject());
            }
        }
        StepSeconds(0.016f);
    }
}

// One component of a batch failing to come to life leaves the rest of the
// batch to come to life as usual; the failure is reported with the object's path.
TEST_F(LifecycleTest, CreateThatThrowsLeavesTheRestOfTheBatchToComeToLife)
{
    // Two levels of parents, so that the fault reported below has a full path to show.
    engine::SceneObject& track = Scene().CreateObject("Track", &Scene().CreateObject("Root"));
    Scene().Build("Ball 12", [this](engine::SceneObject& o) {
        // The action is called with the hook's name and throws for "create" alone, so the enable
        // hook of the same probe can still pass.
        addProbe(o, "first").action = [](const std::string& i_Hook) {
            if (i_Hook == "create") {
                throw std::runtime_error("no colour");
            }
        };
        addProbe(o, "second");
        addProbe(Scene().CreateObject("shine", &o), "third");
    }, &track);
    // The failed probe has its create entry, so the entry is written before the action throws. Its
    // enable follows too: a throwing OnCreate does not keep a component from being enabled.
    EXPECT_EQ(journal, (Journal{"first:create", "first:enable", "second:create", "second:enable", "third:create", "third:enable"}));
    // Exactly one fault is expected, and the exception itself does not leave Build, or the test
    // would have ended there.
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{"'Root/Track/Ball 12' (testsupport::Probe) OnCreate: no colour"});
}

} // namespace
