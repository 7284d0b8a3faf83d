/*
 * Finds UI under a screen point by raycasting through the engine's event system, and draws random
 * capital letters.
 */
#include "sdk/Scripts/Other/Utils.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace QuillfenSDK {

bool Utils::IsOverUI(engine::Vector2 i_ScreenPosition)
{
    const int uiLayer = engine::layers::FromName("UI");
    const auto hits = engine::Engine::Current().GetSystem<engine::EventSystem>().RaycastAll(i_ScreenPosition);
    return std::ranges::any_of(hits, [uiLayer](const engine::EventSystem::RaycastResult& i_Hit) {
        // A hit may carry no scene object, so that is checked before the layer is read.
        return i_Hit.sceneObject && i_Hit.sceneObject->GetLayer() == uiLayer;
    });
}

std::string Utils::GetRandomEnglishLetter()
{
    // Offset 0 gives 'A' and 25 gives 'Z'.
    return std::string(1, static_cast<char>('A' + engine::Engine::Current().GetRandom().Range(0, 26)));
}

} // namespace QuillfenSDK
