#include "Project_Specific/Scripts/Combos/Combo.h"

#include "engine/scene/Scene.h"
#include "engine/spline/SplineContainer.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"
#include "sdk/Scripts/Types/CollectableType.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

namespace QuillfenSDK::BrindleLink {
namespace {

// A still track (movement off) with three balls; the link lists some of them.
class Combos : public testsupport::EngineTest {
protected:
    Combos()
    {
        Scene().Build("track", [this](engine::SceneObject& i_Root) {
            auto& container = i_Root.AddComponent<engine::SplineContainer>();
            container.SetSpline(engine::Spline({{{0, 0, 0}, std::nullopt}, {{4, 4, 0}, std::nullopt}, {{8, 0, 0}, std::nullopt}}));
            mover = &i_Root.AddComponent<SplineMoverModule>();
            mover->m_SplineContainer = container;
            mover->m_Objects = trackObjects;
            mover->m_HasSpace = hasSpace;
        });
        mover->EnableMovement(false);
        moverVariable.SetValue(mover);
        for (int i = 0; i < 3; ++i) {
            auto& ball = Scene().CreateObject("ball" + std::to_string(i));
            linkables.push_back(&ball.AddComponent<LinkableObject>());
            mover->InsertObject(ball, 0.2 + 0.1 * i);
        }
        combo.m_RequiredComboPoints = 5;
        combo.m_ComboPoints = points;
        combo.m_Template = comboTemplate;
        combo.m_LinkedObjects = linked;
        combo.m_SplineMoverModuleVariable = moverVariable;
        log.Record(combo.OnActivate, "activate");
    }

    SceneObjectRuntimeScriptableCollection& trackObjects = Engine().GetAssets().Create<SceneObjectRuntimeScriptableCollection>("track objects");
    BoolRuntimeScriptableVariable& hasSpace = Engine().GetAssets().Create<BoolRuntimeScriptableVariable>("has space");
    SplineMoverModuleRuntimeScriptableVariable& moverVariable = Engine().GetAssets().Create<SplineMoverModuleRuntimeScriptableVariable>("mover");
    IntRuntimeScriptableVariable& points = Engine().GetAssets().Create<IntRuntimeScriptableVariable>("points");
    LinkableObjectRuntimeScriptableCollection& linked = Engine().GetAssets().Create<LinkableObjectRuntimeScriptableCollection>("linked");
    CollectableType& red = Engine().GetAssets().Create<CollectableType>("red");
    engine::Template& comboTemplate = Engine().GetAssets().Create<engine::Template>("combo ball");
    Combo& combo = Engine().GetAssets().Create<Combo>("combo");
    SplineMoverModule* mover = nullptr;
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
        for (LinkableObject* ball : linkables) {
            ball->SetType(nullptr);
        }
        LinkableObject& stray = Scene().CreateObject("stray").AddComponent<LinkableObject>();
        for (int index : c.typed) {
            (index < 0 ? stray : *linkables[index]).SetType(&red);
        }
        for (int index : c.linked) {
            linked.Add(index < 0 ? &stray : linkables[index]);
        }
        points.SetValue(c.points);
        const std::size_t before = trackObjects.Items.size();

        combo.TryActivate();

        EXPECT_EQ(log.Entries().size(), c.activates ? 1u : 0u);
        if (c.expectedPlace < 0) {
            EXPECT_EQ(trackObjects.Items.size(), before);
            continue;
        }
        ASSERT_EQ(trackObjects.Items.size(), before + 1);
        const engine::Ref<engine::SceneObject> inserted = trackObjects.Items.back();
        const engine::SceneObject& place = linkables[c.expectedPlace]->GetSceneObject();
        double insertedAt = 0.0, placeAt = 0.0;
        ASSERT_TRUE(mover->GetObjectPathPosition(inserted, insertedAt));
        ASSERT_TRUE(mover->GetObjectPathPosition(engine::Ref<engine::SceneObject>(&linkables[c.expectedPlace]->GetSceneObject()), placeAt));
        EXPECT_EQ(insertedAt, placeAt);
        EXPECT_EQ(inserted->GetTransform().GetParent(), &mover->GetTransform());
        testsupport::ExpectNear(inserted->GetTransform().GetPosition(), place.GetTransform().GetPosition());
        Scene().Destroy(*inserted);
        StepSeconds(0.02f);
    }
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
