#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades and blocks a user-interface subtree as one: the alpha multiplies the
// alpha of everything drawn below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
