/*
 * Checks when a combo activates and where on the track it puts its ball. Activation depends on the
 * points alone: 5 or more are enough. The place comes from the first linked ball that has a type,
 * and its position on the path is used for the new ball. If no such ball exists, or it is not on
 * the track, the combo still activates but inserts nothing. The cases share one track, so each
 * resets the link, the types and the log and removes the ball it inserted.
 */
#include "Project_Specific/Scripts/Combos/Combo.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "sdk/support/TrackRig.h"
#include "support/VectorExpect.h"

namespace QuillfenSDK::BrindleLink {
namespace {

// A still track with three balls; the link lists some of them.
class Combos : public testsupport::EngineTest {
protected:
    Combos()
    {
        // With the track still, path positions read after the activation can be compared with each
        // other exactly.
        rig.mover->EnableMovement(false);
        for (int i = 0; i < 3; ++i) {
            auto& ball = Scene().CreateObject("ball" + std::to_string(i));
            // The index in linkables is the ball's number, which the cases use to name balls.
            linkables.push_back(&ball.AddComponent<LinkableObject>());
            // The balls sit at 0.2, 0.3 and 0.4 along the path, so each place can be told from the
            // others.
            rig.mover->InsertObject(ball, 0.2 + 0.1 * i);
        }
        combo.m_RequiredComboPoints = 5;
        combo.m_ComboPoints = points;
        combo.m_Template = comboTemplate;
        combo.m_LinkedObjects = linked;
        // The combo reaches the track through this variable and is not handed the mover itself.
        combo.m_SplineMoverModuleVariable = rig.moverVariable;
        log.Record(combo.OnActivate, "activate");
    }

    testsupport::TrackRig rig{Engine(), {testsupport::Knot(0, 0), testsupport::Knot(4, 4), testsupport::Knot(8, 0)}};
    IntRuntimeScriptableVariable& points = Engine().GetAssets().Create<IntRuntimeScriptableVariable>("points");
    LinkableObjectRuntimeScriptableCollection& linked = Engine().GetAssets().Create<LinkableObjectRuntimeScriptableCollection>("linked");
    CollectableType& red = Engine().GetAssets().Create<CollectableType>("red");
    engine::Template& comboTemplate = Engine().GetAssets().Create<engine::Template>("combo ball");
    Combo& combo = Engine().GetAssets().Create<Combo>("combo");
    std::vector<LinkableObject*> linkables;
    testsupport::CallLog log;
};

TEST_F(Combos, ActivationInsertsTheComboBallWhereTheLinksFirstTypedBallIs)
{
    struct Case {
        const char* name;
        int points;
        std::vector<int> linked;      // indices into the balls; -1 a ball that is not on the track
        std::vector<int> typed;       // balls that have a type
        int expectedPlace;            // ball whose place the combo takes; -1 none
        bool activates;
    };
    // The third case links ball 2 before ball 0 and expects place 2, so the order of the link
    // decides and not the order on the track. In the last case ball 0 is typed and on the track,
    // yet it is not used in place of the stray ball before it.
    const Case cases[] = {
        {"one point short", 4, {0, 1}, {0, 1}, -1, false},
        {"enough: the first typed ball", 5, {0, 1, 2}, {1, 2}, 1, true},
        {"more than enough", 9, {2, 0}, {0, 2}, 2, true},
        {"no typed ball", 5, {0, 1}, {}, -1, true},
        {"the first typed ball is off the track", 5, {-1, 0}, {-1, 0}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linked.Clear();
        log.Clear();
        // The balls are shared by the cases, so a type left from an earlier one could change which
        // ball comes first.
        for (LinkableObject* ball : linkables) {
            ball->SetType(nullptr);
        }
        // Never inserted into the mover, so it can be linked and typed but has no position on the
        // path.
        LinkableObject& stray = Scene().CreateObject("stray").AddComponent<LinkableObject>();
        for (int index : c.typed) {
            (index < 0 ? stray : *linkables[index]).SetType(&red);
        }
        for (int index : c.linked) {
            linked.Add(index < 0 ? &stray : linkables[index]);
        }
        points.SetValue(c.points);
        // Taken just before the activation, so the check is about what this case adds.
        const std::size_t before = rig.objects.Items.size();

        combo.TryActivate();

        EXPECT_EQ(log.Entries().size(), c.activates ? 1u : 0u);
        // Covers two outcomes: no activation, and an activation without a ball. The log check
        // above tells them apart.
        if (c.expectedPlace < 0) {
            EXPECT_EQ(rig.objects.Items.size(), before);
            continue;
        }
        ASSERT_EQ(rig.objects.Items.size(), before + 1);
        // The new ball is found at the end of the object list, wherever on the path it was put.
        const engine::Ref<engine::SceneObject> inserted = rig.objects.Items.back();
        const engine::SceneObject& place = linkables[c.expectedPlace]->GetSceneObject();
        double insertedAt = 0.0, placeAt = 0.0;
        ASSERT_TRUE(rig.mover->GetObjectPathPosition(inserted, insertedAt));
        ASSERT_TRUE(rig.mover->GetObjectPathPosition(engine::Ref<engine::SceneObject>(&linkables[c.expectedPlace]->GetSceneObject()), placeAt));
        // Compared without a tolerance, as the combo ball takes over the very same path position.
        EXPECT_EQ(insertedAt, placeAt);
        EXPECT_EQ(inserted->GetTransform().GetParent(), &rig.mover->GetTransform());
        testsupport::ExpectNear(inserted->GetTransform().GetPosition(), place.GetTransform().GetPosition());
        Scene().Destroy(*inserted);
        // The frame lets the removal take effect before the next case counts the objects.
        StepSeconds(0.02f);
    }
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
