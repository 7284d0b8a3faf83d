#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/UI/Scroll_Rect/ScrollRect.h"

#include <vector>

namespace BrindleLink::Content {

// A small screen that shows the user-interface toolkit at work, in the
// game's look: a rounded panel (sliced) with a title, a wrapping message, a
// progress bar (filled), a list of level buttons in a masked scroll view (one
// held, one that cannot be used) and a coin counter, over a world backdrop.
// Laid out for the 1080 x 2340 reference screen, matched by height, so the
// same layout holds on narrower and wider screens.
struct UiDemoScreen {
    static UiDemoScreen Build(engine::Engine& io_Engine);

    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::UIImage> panel;
    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::TextLabel> message;
    engine::Ref<engine::UIImage> barFill;
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<QuillfenSDK::ScrollRect> scroll;
    std::vector<engine::Ref<QuillfenSDK::Button>> buttons;
    engine::Ref<QuillfenSDK::Button> held;
    engine::Ref<QuillfenSDK::Button> disabled;
    engine::Ref<engine::RectTransform> coins;
    engine::Ref<QuillfenSDK::IntScriptableResource> coinResource;

    // The parts that must lie inside the screen without overlapping.
    std::vector<engine::Ref<engine::RectTransform>> Parts() const;
};

} // namespace BrindleLink::Content
