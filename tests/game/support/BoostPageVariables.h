/*
 * Creates the assets that the boosts of one test share: the selected boost, the values the
 * purchase page shows, and the event that opens it. Wire then hands the same set to a boost, so
 * every wired boost acts on one selection and one page. A test can read these members to see what
 * a boost has written, or raise the event itself.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Asset.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SpriteRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/StringRuntimeScriptableVariable.h"

namespace testsupport {

// The selection and the purchase page's variables that every boost of a
// test shares, with the event that opens the page.
struct BoostPageVariables {
    using BoostRuntimeScriptableVariable = QuillfenSDK::BrindleLink::BoostRuntimeScriptableVariable;

    // Everything is created in the given library under a fixed name, in the order the members are
    // declared below, since that order and not the one written here decides.
    explicit BoostPageVariables(engine::AssetLibrary& io_Assets)
        : selected(io_Assets.Create<BoostRuntimeScriptableVariable>("selected boost")),
          pageName(io_Assets.Create<QuillfenSDK::StringRuntimeScriptableVariable>("page name")),
          pageDescription(io_Assets.Create<QuillfenSDK::StringRuntimeScriptableVariable>("page description")),
          pagePrice(io_Assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("page price")),
          pageAmount(io_Assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("page amount")),
          pageIcon(io_Assets.Create<QuillfenSDK::SpriteRuntimeScriptableVariable>("page icon")),
          pageBoost(io_Assets.Create<BoostRuntimeScriptableVariable>("page boost")),
          openPage(io_Assets.Create<QuillfenSDK::Event>("open purchase page"))
    {
    }

    // Points a boost at the shared selection and page.
    void Wire(QuillfenSDK::BrindleLink::BoostBase& io_Boost) const
    {
        io_Boost.m_SelectedBoost = selected;
        io_Boost.m_PurchaseBoostName = pageName;
        io_Boost.m_PurchaseBoostDescription = pageDescription;
        io_Boost.m_PurchaseBoostPrice = pagePrice;
        io_Boost.m_PurchaseBoostAmount = pageAmount;
        io_Boost.m_PurchaseBoostIcon = pageIcon;
        io_Boost.m_PurchaseBoost = pageBoost;
        io_Boost.m_OpenBoostPurchasePageEvent = openPage;
    }

    // The members are references, so this struct can be copied but not assigned, and a copy names
    // the same assets. They must not be used once those assets are gone.
    BoostRuntimeScriptableVariable& selected;
    QuillfenSDK::StringRuntimeScriptableVariable& pageName;
    QuillfenSDK::StringRuntimeScriptableVariable& pageDescription;
    QuillfenSDK::IntRuntimeScriptableVariable& pagePrice;
    QuillfenSDK::IntRuntimeScriptableVariable& pageAmount;
    QuillfenSDK::SpriteRuntimeScriptableVariable& pageIcon;
    // Same type as the selection but a separate variable, so a boost can be on the page without
    // being selected.
    BoostRuntimeScriptableVariable& pageBoost;
    QuillfenSDK::Event& openPage;
};

} // namespace testsupport
