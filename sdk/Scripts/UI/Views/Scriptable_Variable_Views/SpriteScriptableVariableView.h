/*
 * Hands the sprite it receives on to the image untested, so an empty reference is passed on too.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableVariableViewBase.h"

namespace QuillfenSDK {

// A sprite variable shown by an image.
class SpriteScriptableVariableView : public ScriptableVariableViewBase<engine::Ref<engine::Sprite>> {
public:
    // Required: it is looked up on every change, not once at start.
    engine::Ref<engine::UIImage> m_Image;

protected:
    void OnValueChanged(engine::Ref<engine::Sprite> i_Value) override { RequiredReference(m_Image, *this, "m_Image").SetSprite(i_Value); }
};

} // namespace QuillfenSDK
