#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"

#include <algorithm>
#include <vector>

namespace QuillfenSDK {

// Behaviour shared by many buttons, on the button's own object: it listens
// to the button while enabled. Its references are resolved when it is
// created (ResolveDependencies), keeping what wiring has set already.
class ButtonModuleBase : public engine::Component {
public:
    engine::Ref<QuillfenSDK::Button> Button;

    virtual void ResolveDependencies();

protected:
    void OnCreate() override { ResolveDependencies(); }
    void OnEnable() override { subscribeButtonEvents(); }
    void OnDisable() override { unsubscribeButtonEvents(); }
    void OnDestroy() override { unsubscribeButtonEvents(); }

    virtual void subscribeButtonEvents() = 0;
    // Ends what subscribeButtonEvents added to m_ButtonEvents.
    virtual void unsubscribeButtonEvents() { m_ButtonEvents.Reset(); }

    engine::Subscriptions m_ButtonEvents;

    // The first loaded asset of that type by asset name, or none.
    template <class T>
    static engine::Ref<T> firstLoaded(const engine::AssetLibrary& i_Assets)
    {
        std::vector<T*> found = i_Assets.FindAll<T>();
        if (found.empty()) {
            return {};
        }
        return *std::ranges::min_element(found, {}, [](const T* i_Asset) { return i_Asset->GetName(); });
    }
};

} // namespace QuillfenSDK
