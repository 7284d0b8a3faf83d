#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Systems/Link_System/TransformLinkSpawner.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace BrindleLink::Content {

// Makes the link being drawn read at a glance: its lines take the colour of
// the link's type and the link's length is shown just above the finger.
// A link dropped for being too short shakes briefly where it was before it
// goes (a copy of its lines and rings, under the level), and OnDropped
// tells the sound and the haptics; a release with nothing linked (a tap on
// a button) is no dropped link.
class LinkLook final : public engine::Component {
public:
    engine::Ref<QuillfenSDK::LinkableObjectRuntimeScriptableCollection> m_Linked;
    engine::Ref<QuillfenSDK::TransformLinkSpawner> m_Lines;
    engine::Ref<QuillfenSDK::Vector2RuntimeScriptableVariable> m_LinkPoint;
    engine::Ref<QuillfenSDK::TransformRuntimeScriptableVariable> m_Level; // where a dropped link shakes
    engine::Ref<engine::CanvasScaler> m_Canvas;
    engine::Ref<engine::RectTransform> m_Count;
    engine::Ref<engine::TextLabel> m_CountText;
    engine::Color m_UntypedColor = engine::Color::White(); // of a link without a type
    engine::Ref<engine::Sprite> m_Ring; // drawn around each ball of a dropped link
    int m_RingOrder = 0;
    // The count sits this far above the link point, in reference units.
    float m_CountLift = 150.0f;
    float m_ShakeSeconds = 0.35f;
    float m_ShakeStrength = 0.18f;
    engine::CallbackList<> OnDropped;

    // Bound to the collect's failure: the link is still linked then.
    void ShowDropped();

    // The colour of the link's type (the first typed ball's bright colour), or m_UntypedColor.
    engine::Color LinkColor() const;

protected:
    void OnLateStep() override;

private:
    void showCount(int i_Length);
};

} // namespace BrindleLink::Content
