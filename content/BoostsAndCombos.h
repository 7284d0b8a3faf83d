#pragma once

#include "Project_Specific/Scripts/Boosts/BombBoost.h"
#include "Project_Specific/Scripts/Boosts/HammerBoost.h"
#include "Project_Specific/Scripts/Boosts/ShuffleBoost.h"
#include "Project_Specific/Scripts/Combos/Combo.h"
#include "content/EffectTemplates.h"
#include "content/GameData.h"
#include "content/SharedAssets.h"

#include <array>

namespace BrindleLink::Content {

// The boost and combo assets, wired to the shared assets and the effect
// templates. Boost uses are kept in the store under their authored keys.
// The combo points are the length of the link being made; the combos are
// tried longest link first, and one that goes off spends the points, so one
// link inserts at most one combo ball.
struct BoostsAndCombos {
    BoostsAndCombos(engine::AssetLibrary& io_Assets, const GameData& i_Data, SharedAssets& io_Shared,
                    const EffectTemplates& i_Effects);

    QuillfenSDK::BrindleLink::BombBoost& bomb;
    QuillfenSDK::BrindleLink::HammerBoost& hammer;
    QuillfenSDK::BrindleLink::ShuffleBoost& shuffle;
    QuillfenSDK::BrindleLink::Combo& discoCombo;
    QuillfenSDK::BrindleLink::Combo& bombCombo;
    QuillfenSDK::BrindleLink::Combo& rocketCombo;

    // In the order a released link tries them.
    std::array<QuillfenSDK::BrindleLink::Combo*, 3> Combos() const { return {&discoCombo, &bombCombo, &rocketCombo}; }
    std::array<QuillfenSDK::BrindleLink::BoostBase*, 3> Boosts() const { return {&bomb, &hammer, &shuffle}; }
};

} // namespace BrindleLink::Content
