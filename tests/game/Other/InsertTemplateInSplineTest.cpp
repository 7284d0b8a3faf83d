/*
 * Tests replacing a ball on a spline track with an object spawned from a template at the same
 * spot, and that a ball off the track spawns nothing. The fixture supplies a track rig, a template
 * whose recipe registers the new object in the rig's list, and a helper that builds balls on or
 * off that list. The tests call SpawnAndInsert and then compare path position, transform and list
 * contents.
 */
#include "Project_Specific/Scripts/Other/InsertTemplateInSpline.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"

#include "support/EngineFixture.h"
#include "sdk/support/TrackRig.h"

#include <gtest/gtest.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using Appender = SceneObjectRuntimeScriptableCollectionAppender;

class InsertInSpline : public testsupport::EngineTest {
protected:
    testsupport::TrackRig rig{Engine(), {testsupport::Knot(0.0f), testsupport::Knot(4.0f, 3.0f), testsupport::Knot(8.0f)}};
    engine::Template& special = Engine().GetAssets().Create<engine::Template>("special");

    InsertInSpline()
    {
        // The inserted ball joins the track list when started, after the
        // mover has placed it.
        special.SetRecipe([this](engine::SceneObject& i_Root) {
            auto& appender = i_Root.AddComponent<Appender>();
            appender.Collection = rig.objects;
            appender.m_AddMethod = Appender::eAddMethod::WhenStarted;
        });
    }

    // With i_OnTrack false the ball still gets the inserter, template and mover variable but no
    // appender, so it does not enter rig.objects.
    InsertTemplateInSpline& Ball(const std::string& i_Name, bool i_OnTrack)
    {
        InsertTemplateInSpline* inserter = nullptr;
        Scene().Build(i_Name, [&](engine::SceneObject& i_Root) {
            inserter = &i_Root.AddComponent<InsertTemplateInSpline>();
            inserter->m_Template = special;
            inserter->m_SplineMoverModuleVariable = rig.moverVariable;
            if (i_OnTrack) {
                i_Root.AddComponent<Appender>().Collection = rig.objects;
            }
        });
        return *inserter;
    }
};

TEST_F(InsertInSpline, NewObjectTakesTheBallsPlaceOnTheTrack)
{
    Ball("lead", true);
    auto& inserter = Ball("second", true);
    StepSeconds(0.5f);
    const double place = *rig.PathPosition(inserter.GetSceneObject());

    inserter.SpawnAndInsert();
    ASSERT_EQ(rig.track->GetTransform().GetChildCount(), 1u);
    engine::SceneObject& inserted = rig.track->GetTransform().GetChild(0).GetSceneObject();
    // No step lies between the insert and these checks, so placing and registering must be
    // finished when SpawnAndInsert returns. After a step the mover would have changed the
    // positions.
    EXPECT_EQ(rig.PathPosition(inserted), place);
    EXPECT_EQ(inserted.GetTransform().GetPosition(), inserter.GetTransform().GetPosition());
    EXPECT_EQ(inserted.GetTransform().GetRotation(), inserter.GetTransform().GetRotation());
    EXPECT_EQ(rig.objects.Items.back(), engine::Ref<engine::SceneObject>(inserted));

    // The old ball leaves (collected), and the new one rolls on in its place.
    Scene().Destroy(inserter.GetSceneObject());
    StepSeconds(0.5f);
    // Lead, second and the inserted ball made three; destroying second leaves two.
    EXPECT_EQ(rig.objects.GetItemCount(), 2);
    EXPECT_GT(*rig.PathPosition(inserted), place);
}

TEST_F(InsertInSpline, ObjectOffTheTrackInsertsNothing)
{
    auto& inserter = Ball("stray", false);
    // Counted after the stray exists, so an equal count later means nothing was spawned at all,
    // not merely left out of the list.
    const std::size_t objects = Scene().GetObjectCount();
    inserter.SpawnAndInsert();
    EXPECT_EQ(Scene().GetObjectCount(), objects);
    EXPECT_EQ(rig.objects.GetItemCount(), 0);
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
