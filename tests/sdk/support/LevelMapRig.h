/*
 * Sets up a level map for tests and turns its buttons into short strings that can be compared. The
 * constructor makes the level assets and stores a recipe for one button; Column then builds the
 * object that holds the chain and wires it to the same assets. The views collection links the two
 * sides: the button's appender and the chain both receive it, and Looks reads it. The recipe and
 * Column work on the rig's own members, so the rig has to exist before either runs.
 */
#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LevelDataViewRuntimeScriptbleCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LevelDataViewRuntimeScriptbleCollectionAppender.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataViewChain.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The level map's assets, a button template (100 x 100: the number and the
// three backgrounds as children, Scalers on the number and the normal
// background) and a column: a 200-wide vertical layout at the screen's
// bottom-left holding a 50-high header, then the buttons 20 apart.
struct LevelMapRig {
    // Adds nothing to its base, so the entries differ only by the asset name given at creation.
    class Level : public QuillfenSDK::LevelDataBase {};

    // With the spacing, one button takes 100 + 20 = 120 of the column's height.
    static constexpr float kButton = 100.0f;
    static constexpr float kSpacing = 20.0f;

    // The asset references are already bound when this body runs, because member initialisers come
    // first. The default count gives "level 0" to "level 2"; a count of zero or less leaves the
    // list empty.
    explicit LevelMapRig(engine::Engine& io_Engine, int i_LevelCount = 3) : assets(io_Engine.GetAssets()), scene(io_Engine.GetScene())
    {
        for (int i = 0; i < i_LevelCount; ++i) {
            levels.Items.emplace_back(assets.Create<Level>("level " + std::to_string(i)));
        }
        // The recipe captures this and reads the members when it runs, not here. The rig must
        // therefore stay alive, at the same address, for as long as the template can be
        // instantiated.
        button.SetRecipe([this](engine::SceneObject& i_Root) {
            using namespace QuillfenSDK;
            i_Root.AddComponent<engine::RectTransform>().sizeDelta = {kButton, kButton};
            i_Root.AddComponent<engine::UIImage>();
            auto& view = i_Root.AddComponent<LevelDataView>();
            auto& number = part(i_Root, "number");
            number.AddComponent<Scaler>();
            // The text sits on its own child object, so the number can be hidden without hiding
            // the button. Look relies on this when it asks whether that object is active.
            view.m_LevelText = number.AddComponent<engine::TextLabel>();
            view.m_LockedBackground = part(i_Root, "locked");
            view.m_SelectedBackground = part(i_Root, "selected");
            auto& normal = part(i_Root, "normal");
            normal.AddComponent<Scaler>();
            view.m_NormalBackground = normal;
            // The chain gets this same variable in Column, so a value set through the rig reaches
            // buttons and chain alike.
            view.m_SelectedLevelIndex = selectedLevel;
            view.m_SelectLevelEvent = selectLevel;
            i_Root.AddComponent<LevelDataViewRuntimeScriptbleCollectionAppender>().Collection = views;
        });
    }

    // The column, its chain configured by i_Configure before it comes to life.
    QuillfenSDK::LevelDataViewChain& Column(const std::function<void(QuillfenSDK::LevelDataViewChain&)>& i_Configure = {})
    {
        QuillfenSDK::LevelDataViewChain* made = nullptr;
        // The lambda takes locals by reference and made is dereferenced at the end, so both depend
        // on Build running it before returning.
        scene.Build("column", [&](engine::SceneObject& i_Root) {
            auto& rect = i_Root.AddComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
            // The header and n buttons need 50 + 120n: three buttons take 410 of the 1600, twelve
            // take 1490, and thirteen would need 1610.
            rect.sizeDelta = {200.0f, 1600.0f};
            auto& layout = i_Root.AddComponent<engine::VerticalLayoutGroup>();
            layout.spacing = kSpacing;
            layout.childAlignment = engine::LayoutGroup::eAlignment::LowerCenter;
            // Created before the chain is added, so it precedes the buttons among the children. It
            // adds 50 plus one gap of 20 to the stack.
            scene.CreateObject("header", &i_Root).AddComponent<engine::RectTransform>().sizeDelta = {kButton, 50.0f};
            auto& chain = i_Root.AddComponent<QuillfenSDK::LevelDataViewChain>();
            chain.m_LevelDataContainer = levels;
            chain.m_VerticalLayoutGroup = layout;
            chain.m_LevelDataViewTemplate = engine::ComponentTemplate<QuillfenSDK::LevelDataView>(button);
            chain.m_LevelDataViews = views;
            chain.m_SelectedLevelIndex = selectedLevel;
            chain.m_SelectedLevelDataIndex = selectedLevelData;
            chain.m_OnLevelViewChainBuildEvent = built;
            chain.m_OnLevelViewChainRefreshEvent = refreshed;
            // Calling an empty std::function throws, hence the test for the default argument. This
            // comes after the wiring so that a test can replace any of it.
            if (i_Configure) {
                i_Configure(chain);
            }
            made = &chain;
        });
        return *made;
    }

    // A button's look: its number when shown, or "lock"; "*" marks the
    // current level's background, "" a played one's.
    static std::string Look(const QuillfenSDK::LevelDataView& i_View)
    {
        // For example, a shown number 3 with the selected background gives "3*", and a hidden
        // number with the locked background gives "lock".
        const bool number = i_View.m_LevelText->GetSceneObject().IsActiveSelf();
        std::string look = number ? i_View.m_LevelText->GetText() : "";
        if (i_View.m_LockedBackground->IsActiveSelf()) {
            look += "lock";
        }
        if (i_View.m_SelectedBackground->IsActiveSelf()) {
            look += "*";
        }
        // Equality means a contradiction: with all three backgrounds hidden, false == false adds
        // "?", and so does normal shown together with selected.
        if (i_View.m_NormalBackground->IsActiveSelf() == (i_View.m_LockedBackground->IsActiveSelf() || i_View.m_SelectedBackground->IsActiveSelf())) {
            look += "?"; // the normal background must show exactly on played levels
        }
        return look;
    }

    // The looks of the buttons of the list, in list order (bottom up).
    std::vector<std::string> Looks() const
    {
        std::vector<std::string> looks;
        // Each entry is dereferenced, so the list must hold live views only; an empty list gives
        // an empty result.
        for (const auto& view : views.Items) {
            looks.push_back(Look(*view));
        }
        return looks;
    }

    // Must stay above the asset members: they are initialised in declaration order and call
    // assets.Create.
    engine::AssetLibrary& assets;
    engine::Scene& scene;
    QuillfenSDK::LevelDataScriptableCollection& levels = assets.Create<QuillfenSDK::LevelDataScriptableCollection>("levels");
    QuillfenSDK::LevelDataViewRuntimeScriptbleCollection& views =
        assets.Create<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection>("level buttons");
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevel = assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("selected level");
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevelData =
        assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("selected level data");
    QuillfenSDK::IntEvent& selectLevel = assets.Create<QuillfenSDK::IntEvent>("select level");
    QuillfenSDK::Event& built = assets.Create<QuillfenSDK::Event>("map built");
    QuillfenSDK::Event& refreshed = assets.Create<QuillfenSDK::Event>("map refreshed");
    engine::Template& button = assets.Create<engine::Template>("level button");

private:
    // Makes a child as large as the button and returns it, so the recipe can add components or
    // store it in the view.
    engine::SceneObject& part(engine::SceneObject& i_Root, const char* i_Name)
    {
        auto& object = scene.CreateObject(i_Name, &i_Root);
        object.AddComponent<engine::RectTransform>().sizeDelta = {kButton, kButton};
        return object;
    }
};

} // namespace testsupport
