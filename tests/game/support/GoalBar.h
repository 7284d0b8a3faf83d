/*
 * Supplies what tests of level goals need: ball types, shared collections and a template for one
 * slot. The members create the assets in declaration order, then the constructor adds a camera and
 * gives the slot its recipe. Each slot made from that recipe is connected to the same selectedType
 * and views assets, so a test can steer and find slots through them. Goal only makes a goal;
 * putting it into goals is up to the test.
 */
#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/camera/Camera.h"
#include "engine/render/ProceduralArt.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Types/CollectableType.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"

#include <memory>
#include <string>

namespace testsupport {

// The assets of a goal bar (ball types, goal list, slot list, selected type),
// a main camera, and a slot template: a 100 x 100 slot with its icon, tick
// and number as children.
struct GoalBar {
    explicit GoalBar(engine::Engine& io_Engine) : assets(io_Engine.GetAssets())
    {
        // Unlike the assets, the camera goes into the scene at once, so constructing a GoalBar
        // already changes the scene.
        auto& camera = io_Engine.GetScene().CreateObject("camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>();
        // The recipe is stored here and runs when a slot is made. It captures this, so the GoalBar
        // must still exist then and must not have been moved or copied from a temporary.
        slot.SetRecipe([this](engine::SceneObject& i_Root) {
            using namespace QuillfenSDK::BrindleLink;
            i_Root.AddComponent<engine::RectTransform>();
            auto& view = i_Root.AddComponent<LevelGoalView>();
            // Children are created in the scene of the new slot, taken from its root, so the
            // recipe needs no scene member.
            auto& scene = i_Root.GetScene();
            auto& icon = scene.CreateObject("icon", &i_Root);
            icon.AddComponent<engine::RectTransform>().sizeDelta = {60.0f, 60.0f};
            view.m_IconImage = icon.AddComponent<engine::UIImage>();
            // The tick has no image; its active flag is all a test can look at.
            view.m_Tick = scene.CreateObject("tick", &i_Root);
            auto& number = scene.CreateObject("number", &i_Root);
            number.AddComponent<engine::RectTransform>();
            view.m_RequiredAmountText = number.AddComponent<engine::TextLabel>();
            // Both assets are declared before slot and are shared by all slots, unlike the icon,
            // tick and number, which each slot gets for itself.
            view.m_SelectedType = selectedType;
            view.m_Collection = views;
        });
    }

    // Each call returns a new goal, so two goals for the same type and amount are still separate
    // objects. The type is only referred to, while the amount is wrapped in its own variable.
    std::shared_ptr<QuillfenSDK::BrindleLink::LevelGoal> Goal(QuillfenSDK::CollectableType& i_Type, int i_Amount)
    {
        return std::make_shared<QuillfenSDK::BrindleLink::LevelGoal>(engine::Ref<QuillfenSDK::CollectableType>(i_Type),
                                                                     QuillfenSDK::IntVariable(i_Amount));
    }

    // All types get the same white circle and the same two colours, so a test tells them apart by
    // the asset itself, not by its look. "red" is just a name here.
    QuillfenSDK::CollectableType& Type(const std::string& i_Name)
    {
        auto& icon = assets.Create<engine::Sprite>(i_Name + " icon", engine::ProceduralArt::Circle(8, engine::Color::White()));
        return assets.Create<QuillfenSDK::CollectableType>(i_Name, engine::Ref<engine::Sprite>(icon), engine::Color::White(),
                                                           engine::Color::Black());
    }

    // Must come first: Type uses it while red, blue and green are being initialized.
    engine::AssetLibrary& assets;
    QuillfenSDK::CollectableType& red = Type("red");
    QuillfenSDK::CollectableType& blue = Type("blue");
    QuillfenSDK::CollectableType& green = Type("green");
    QuillfenSDK::BrindleLink::LevelGoalRuntimeScriptableCollection& goals =
        assets.Create<QuillfenSDK::BrindleLink::LevelGoalRuntimeScriptableCollection>("level goals");
    QuillfenSDK::BrindleLink::LevelGoalViewRuntimeScriptableCollection& views =
        assets.Create<QuillfenSDK::BrindleLink::LevelGoalViewRuntimeScriptableCollection>("goal views");
    QuillfenSDK::TypeRuntimeScriptableVariable& selectedType =
        assets.Create<QuillfenSDK::TypeRuntimeScriptableVariable>("selected type");
    // Created empty; the constructor body adds the recipe once all members it refers to exist.
    engine::Template& slot = assets.Create<engine::Template>("goal slot");
};

} // namespace testsupport
