#include "engine/render/ScreenDrawable.h"

#include "engine/scene/Scene.h"

namespace engine {

void ScreenDrawable::OnEnable()
{
    GetScene().GetRegistry<ScreenDrawable>().Add(*this);
}

void ScreenDrawable::OnDisable()
{
    GetScene().GetRegistry<ScreenDrawable>().Remove(*this);
}

} // namespace engine
