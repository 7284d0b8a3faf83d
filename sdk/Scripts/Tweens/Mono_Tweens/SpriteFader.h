#pragma once

#include "engine/render/SpriteRenderer.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Base/FaderBase.h"

namespace QuillfenSDK {

// Fades a sprite.
class SpriteFader : public FaderBase<engine::SpriteRenderer> {};

} // namespace QuillfenSDK
