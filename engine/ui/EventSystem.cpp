#include "engine/ui/EventSystem.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool blocksRaycasts(const SceneObject& i_Object)
{
    for (const Transform* t = &i_Object.GetTransform(); t; t = t->GetParent()) {
        const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}
} // namespace

EventSystem::EventSystem(Engine& i_Engine) : m_Scene(i_Engine.GetScene()) {}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(const Vector2& i_ScreenPosition) const
{
    std::vector<RaycastResult> hits;
    for (RectTransform* rect : m_Scene.FindObjectsOfType<RectTransform>()) {
        if (rect->IsActiveAndEnabled() && blocksRaycasts(rect->GetSceneObject()) &&
            rect->GetScreenRect().Contains(i_ScreenPosition)) {
            hits.push_back({Ref<SceneObject>(rect->GetSceneObject())});
        }
    }
    return hits;
}

} // namespace engine
