#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// An authored recipe that builds a scene object hierarchy (a prefab). Each
// instantiation runs the recipe on a fresh root object, so every instance is
// a new copy.
class Template : public Asset {
public:
    using Recipe = std::function<void(SceneObject& i_Root)>;

    Template() = default;
    explicit Template(Recipe i_Recipe) : m_Recipe(std::move(i_Recipe)) {}

    void SetRecipe(Recipe i_Recipe) { m_Recipe = std::move(i_Recipe); }
    void Build(SceneObject& i_Root) const
    {
        if (m_Recipe) {
            m_Recipe(i_Root);
        }
    }

private:
    Recipe m_Recipe;
};

// A template whose root carries a T: instantiating it yields that component
// of the new instance.
template <class T>
class ComponentTemplate {
public:
    ComponentTemplate() = default;
    ComponentTemplate(Template& i_Template) : m_Template(i_Template) {}
    ComponentTemplate(Ref<Template> i_Template) : m_Template(std::move(i_Template)) {}

    bool IsSet() const { return m_Template.IsSet(); }
    explicit operator bool() const { return IsSet(); }
    const Ref<Template>& GetTemplate() const { return m_Template; }

    friend bool operator==(const ComponentTemplate& i_A, const ComponentTemplate& i_B) { return i_A.m_Template == i_B.m_Template; }

private:
    Ref<Template> m_Template;
};

} // namespace engine
