#pragma once

#include "content/LevelFlow.h"
#include "content/ScreenData.h"
#include "content/Screens/ScreenFlow.h"
#include "content/Screens/LevelStartBanner.h"
#include "content/Screens/ScreenPanel.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/BoostButtonRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"
#include "Project_Specific/Scripts/UI/Views/BoostPurchasePage.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"
#include "sdk/Scripts/UI/Buttons/Toggles/Toggle.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"

#include <array>
#include <functional>
#include <vector>

namespace BrindleLink::Content {

struct GameScene;

// The game's screens as the player meets them, on one canvas scaled from
// the 1080 x 2340 reference screen: the level map, the level start banner,
// the play screen (goal bar, level, coins, pause, the boost row), the pause
// and settings panel, the win and lose panels and the purchase page, and
// the flow between them. The parts a player (or the autoplayer) touches are
// named here.
struct GameScreens {
    static GameScreens Build(engine::Engine& io_Engine, const ScreenData& i_Data, GameScene& io_Game);

    engine::Ref<ScreenFlow> flow;
    engine::Ref<engine::RectTransform> canvas;

    engine::Ref<ScreenPanel> map;
    engine::Ref<QuillfenSDK::Button> settings; // on the map: opens the settings
    // The map's level button of a level index (none when the map does not show it).
    std::function<engine::Ref<QuillfenSDK::LevelDataView>(int)> mapButton;

    engine::Ref<ScreenPanel> hud;
    engine::Ref<QuillfenSDK::Button> pause;
    // The boost row's live buttons (made while the play screen shows).
    engine::Ref<QuillfenSDK::BrindleLink::BoostButtonRuntimeScriptableCollection> boostButtons;
    engine::Ref<QuillfenSDK::BrindleLink::BoostButton> BoostButtonOf(const QuillfenSDK::BrindleLink::BoostBase& i_Boost) const
    {
        engine::Ref<QuillfenSDK::BrindleLink::BoostButton> button;
        boostButtons->GetBoostButton(const_cast<QuillfenSDK::BrindleLink::BoostBase*>(&i_Boost), button);
        return button;
    }

    engine::Ref<ScreenPanel> banner;
    engine::Ref<engine::SceneObject> bannerGoals; // the goals' row, made again for each level
    engine::Ref<LevelStartBanner> bannerLook;

    engine::Ref<ScreenPanel> pausePanel;
    engine::Ref<QuillfenSDK::Button> resume;
    engine::Ref<QuillfenSDK::Button> pauseToMap;
    std::array<engine::Ref<QuillfenSDK::Toggle>, 3> toggles; // sound, music, haptics

    engine::Ref<ScreenPanel> win;
    engine::Ref<QuillfenSDK::Button> continueButton;

    engine::Ref<ScreenPanel> lose;
    engine::Ref<QuillfenSDK::Button> retry;
    engine::Ref<QuillfenSDK::Button> loseToMap;

    engine::Ref<ScreenPanel> purchase;
    engine::Ref<QuillfenSDK::BrindleLink::BoostPurchasePage> purchasePage;
    engine::Ref<QuillfenSDK::PurchaseButton> buy;
    engine::Ref<engine::TextLabel> buyReason; // why the buy button is greyed
    engine::Ref<QuillfenSDK::Button> closePurchase;
    engine::Ref<engine::SceneObject> boostFlights; // the packs bought, flying to their buttons

    // Every screen root, for the safe-area fitting and the checks of the layout.
    std::vector<engine::Ref<ScreenPanel>> All() const { return {map, hud, banner, pausePanel, win, lose, purchase}; }
};

} // namespace BrindleLink::Content
