/*
 * Gives a scene object its transform and components, and maps layer names to numbers and back. The
 * transform holds the hierarchy, so questions about ancestors climb from parent to parent. A
 * changed active flag or component list is stored here first, and the scene is told afterwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <array>
#include <atomic>

namespace engine {

namespace layers {
namespace {
// The index is the layer number; the blank at 3 keeps Water at 4 and UI at 5, matching
// layers::kUI.
constexpr std::array<const char*, 6> kNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}

int FromName(const std::string& i_Name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Without the empty check, an empty name would match the blank entry and return 3 instead
        // of -1.
        if (!i_Name.empty() && i_Name == kNames[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const char* NameOf(int i_Layer)
{
    return i_Layer >= 0 && static_cast<std::size_t>(i_Layer) < kNames.size() ? kNames[static_cast<std::size_t>(i_Layer)] : "";
}
} // namespace layers

SceneObject::SceneObject(Scene& i_Scene, std::string i_Name)
    : Object(std::move(i_Name))
    , m_Scene(&i_Scene)
{
    // Wired by hand instead of through attach, so onComponentAttached does not run for the
    // transform.
    auto transform = std::make_unique<Transform>();
    transform->m_SceneObject = this;
    transform->m_Created = true;
    m_Transform = transform.get();
    m_Components.push_back(std::move(transform));
    restamp();
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->parentObject()) {
        if (!o->m_ActiveSelf) {
            return false;
        }
    }
    return true;
}

std::string SceneObject::GetPath() const
{
    const SceneObject* parent = parentObject();
    return parent ? parent->GetPath() + "/" + GetName() : GetName();
}

void SceneObject::SetActive(bool i_Active)
{
    if (m_ActiveSelf == i_Active) {
        return;
    }
    m_ActiveSelf = i_Active;
    m_Scene->refreshSubtree(*this);
}

void SceneObject::attach(std::unique_ptr<Component> i_Component)
{
    // Taken before the move, which leaves i_Component null.
    Component& component = *i_Component;
    component.m_SceneObject = this;
    m_Components.push_back(std::move(i_Component));
    restamp();
    m_Scene->onComponentAttached(component);
}

void SceneObject::restamp()
{
    // Objects may be built on a loading thread.
    static std::atomic<std::uint64_t> s_Next{1};
    // Relaxed order is enough, as only the number's uniqueness matters.
    m_ComponentsStamp = s_Next.fetch_add(1, std::memory_order_relaxed);
}

const SceneObject* SceneObject::parentObject() const
{
    const Transform* parent = m_Transform->GetParent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

} // namespace engine
