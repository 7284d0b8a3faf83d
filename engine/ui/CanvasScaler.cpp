/*
 * Computes the layout scale for a screen size, and attaches itself to the RectTransform beside it
 * while enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::GetScaleFactor(float i_ScreenWidth, float i_ScreenHeight) const
{
    // Written as negated comparisons so that NaN sizes also give 1.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) || !(i_ScreenWidth > 0.0f && i_ScreenHeight > 0.0f)) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log2(i_ScreenWidth / referenceResolution.x);
    const float byHeight = std::log2(i_ScreenHeight / referenceResolution.y);
    // Width ratio 2 and height ratio 1 at match 0.5 give 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasScaler::OnEnable()
{
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->m_Scaler = this;
    }
}

void CanvasScaler::OnDisable()
{
    // Clears only its own registration, never another scaler's.
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->m_Scaler == this) {
        rect->m_Scaler = nullptr;
    }
}

} // namespace engine
