/*
 * Reads the canvas's pixel scale from the x of its RectTransform's child scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::GetScaleFactor() const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->GetPlacement().childScale.x : 1.0f;
}

} // namespace engine
