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
// coloured triangles, so the software and accelerated renderers agree.
class PostProcessVolume final : public ScreenDrawable {
public:
    static constexpr int kGridColumns = 18;
    static constexpr int kGridRows = 36;

    Ref<VolumeProfile> m_Profile;

    void DrawOnScreen(RenderBatch& io_Batch) const override;

private:
    mutable std::vector<SDL_Color> m_Colors;
};

} // namespace engine
