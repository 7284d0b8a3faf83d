#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// Layers by index; the engine names a few.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
int FromName(const std::string& i_Name); // -1 when unknown
const char* NameOf(int i_Layer);         // "" when unnamed
} // namespace layers

// An object in the scene: a transform, components, a name, a layer and an
// active flag. Owned by its scene; destroyed through Scene::Destroy. A child
// starts on its parent's layer (a screen put on the UI layer keeps all it
// holds there); moving an object later leaves its layer alone.
class SceneObject final : public Object {
public:
    SceneObject(Scene& i_Scene, std::string i_Name);
    ~SceneObject() override;

    Scene& GetScene() const { return *m_Scene; }
    Transform& GetTransform() const { return *m_Transform; }

    int GetLayer() const { return m_Layer; }
    void SetLayer(int i_Layer) { m_Layer = i_Layer; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const;
    // Enables or disables the components of this object and its children
    // whose active state changes.
    void SetActive(bool i_Active);

    // True from the Scene::Destroy of this object until it is gone, and for
    // everything under an object whose teardown has begun (children follow
    // their parent's deferred destroy only when it runs). What is added under
    // an object while it is being torn down never comes to life.
    bool IsDestroying() const { return m_DestroyQueued; }

    // The names from the root down, e.g. "Root/Track/Ball 12".
    std::string GetPath() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... i_Args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(i_Args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const
    {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (T* typed = GetComponentAt<T>(i)) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (T* typed = GetComponentAt<T>(i)) {
                result.push_back(typed);
            }
        }
        return result;
    }

    // The component at i_Index of GetAllComponents() as a T, or null when it
    // is not one or is to be destroyed: what GetComponents lists, for a walk
    // that needs no list of its own.
    template <class T>
    T* GetComponentAt(std::size_t i_Index) const
    {
        Component* component = m_Components[i_Index].get();
        return component->m_DestroyQueued ? nullptr : dynamic_cast<T*>(component);
    }

    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool i_IncludeInactive = false) const
    {
        if (!i_IncludeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : m_Transform->GetChildren()) {
            if (T* found = child->GetSceneObject().GetComponentInChildren<T>(i_IncludeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool i_IncludeInactive = false) const
    {
        std::vector<T*> result;
        collectInChildren(result, i_IncludeInactive);
        return result;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->parentObject()) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_Components; }
    // Changes whenever a component is added to this object or removed from
    // it, and is never the same for two objects: a walk that keeps what it
    // found on an object (the user interface) knows it still holds.
    std::uint64_t GetComponentsStamp() const { return m_ComponentsStamp; }

private:
    friend class Scene;
    friend class Transform;

    void attach(std::unique_ptr<Component> i_Component);
    void restamp();
    const SceneObject* parentObject() const;

    template <class T>
    void collectInChildren(std::vector<T*>& o_Result, bool i_IncludeInactive) const
    {
        if (!i_IncludeInactive && !IsActiveInHierarchy()) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            o_Result.push_back(own);
        }
        for (Transform* child : m_Transform->GetChildren()) {
            child->GetSceneObject().collectInChildren(o_Result, i_IncludeInactive);
        }
    }

    Scene* m_Scene;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = layers::kDefault;
    bool m_ActiveSelf = true;
    bool m_DestroyQueued = false; // Destroy was called, or its teardown has begun
    bool m_TearingDown = false;   // being disabled and destroyed right now
    std::size_t m_SceneSlot = 0;
    std::uint64_t m_ComponentsStamp = 0;
};

template <class T>
T* Component::GetComponent() const
{
    return m_SceneObject->GetComponent<T>();
}

} // namespace engine
