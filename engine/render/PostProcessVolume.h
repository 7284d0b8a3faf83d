#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/render/VolumeProfile.h"

#include <SDL.h>

#include <vector>

namespace engine {

// Shows its profile's effects over the whole game area. It is drawn among
// the screen drawables by its sorting order: below the user interface's
// orders it darkens only the world, above them the interface too. Drawn as
// coloured triangles, so the software and accelerated renderers agree: a
// grid of as few cells as follow the falloff within a level or two, since
// the cells cost, not the pixels (GL pays per triangle, SDL's software
// renderer per row of a triangle).
class PostProcessVolume final : public ScreenDrawable {
public:
    Ref<VolumeProfile> m_Profile;

    void DrawOnScreen(RenderBatch& io_Batch) const override;

private:
    mutable std::vector<float> m_Fine; // the darkening at the grid points and halfway between them
    mutable std::vector<SDL_Color> m_Colors;
};

} // namespace engine
