#pragma once

#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Base/FaderBase.h"

namespace QuillfenSDK {

// Fades a user-interface image.
class ImageFader : public FaderBase<engine::UIImage> {};

} // namespace QuillfenSDK
