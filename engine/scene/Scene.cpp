#include "engine/scene/Scene.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

namespace {
void collectSubtree(SceneObject& i_Object, std::vector<SceneObject*>& o_Objects)
{
    o_Objects.push_back(&i_Object);
    for (Transform* child : i_Object.GetTransform().GetChildren()) {
        collectSubtree(child->GetSceneObject(), o_Objects);
    }
}
} // namespace

Scene::Scene(const Clock& i_Clock, const Screen& i_Screen) : m_Clock(i_Clock), m_Screen(i_Screen) {}

Scene::~Scene()
{
    Clear();
}

SceneObject& Scene::createObject(std::string i_Name, SceneObject* i_Parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(i_Name));
    SceneObject& result = *object;
    result.m_SceneSlot = m_Objects.size();
    m_Objects.push_back(std::move(object));
    Transform& transform = result.GetTransform();
    if (i_Parent) {
        transform.m_Parent = &i_Parent->GetTransform();
        i_Parent->GetTransform().m_Children.push_back(&transform);
    } else {
        m_Roots.push_back(&transform);
    }
    return result;
}

SceneObject& Scene::CreateObject(std::string i_Name, SceneObject* i_Parent)
{
    return createObject(std::move(i_Name), i_Parent);
}

SceneObject& Scene::Build(std::string i_Name, const Template::Recipe& i_Recipe, SceneObject* i_Parent)
{
    beginBuild();
    SceneObject& root = createObject(std::move(i_Name), i_Parent);
    try {
        if (i_Recipe) {
            i_Recipe(root);
        }
    } catch (...) {
        endBuild();
        throw;
    }
    endBuild();
    return root;
}

SceneObject& Scene::instantiate(const Template& i_Template, SceneObject* i_Parent)
{
    beginBuild();
    SceneObject& root = createObject(i_Template.GetName(), i_Parent);
    try {
        i_Template.Build(root);
    } catch (...) {
        endBuild();
        throw;
    }
    return root;
}

SceneObject& Scene::Instantiate(const Template& i_Template, SceneObject* i_Parent)
{
    SceneObject& root = instantiate(i_Template, i_Parent);
    endBuild();
    return root;
}

SceneObject& Scene::Instantiate(const Template& i_Template, const Vector3& i_Position, const Quaternion& i_Rotation,
                                SceneObject* i_Parent)
{
    SceneObject& root = instantiate(i_Template, i_Parent);
    root.GetTransform().SetPositionAndRotation(i_Position, i_Rotation);
    endBuild();
    return root;
}

void Scene::endBuild()
{
    if (--m_BuildDepth > 0) {
        return;
    }
    // Components created by this batch may build more; those form a new batch.
    auto pending = std::exchange(m_PendingCreate, {});
    for (const Ref<Component>& component : pending) {
        if (Component* c = component.Get()) {
            c->m_PendingCreate = false;
            bringToLife(*c);
        }
    }
}

void Scene::onComponentAttached(Component& i_Component)
{
    if (m_BuildDepth > 0) {
        i_Component.m_PendingCreate = true;
        m_PendingCreate.emplace_back(i_Component);
    } else {
        bringToLife(i_Component);
    }
}

void Scene::bringToLife(Component& i_Component)
{
    if (i_Component.m_Created || i_Component.m_DestroyQueued || !i_Component.GetSceneObject().IsActiveInHierarchy()) {
        return; // an inactive object's components are created when it is first activated
    }
    i_Component.m_Created = true;
    Ref<Component> alive(i_Component);
    i_Component.OnCreate();
    if (alive.IsSet()) {
        updateLive(i_Component);
    }
}

void Scene::updateLive(Component& i_Component)
{
    const SceneObject& object = i_Component.GetSceneObject();
    const bool wanted = i_Component.m_Created && i_Component.m_Enabled && !i_Component.m_DestroyQueued &&
                        object.IsActiveInHierarchy();
    if (wanted == i_Component.m_Live) {
        return;
    }
    i_Component.m_Live = wanted;
    if (wanted) {
        registerStep(i_Component);
        i_Component.OnEnable();
    } else {
        unregisterStep(i_Component);
        stopRoutines(i_Component);
        i_Component.OnDisable();
    }
}

void Scene::refreshSubtree(SceneObject& i_Object)
{
    Ref<SceneObject> alive(i_Object);
    // Index loops: lifecycle callbacks may add components or children.
    for (std::size_t i = 0; i < i_Object.m_Components.size() && alive.IsSet(); ++i) {
        Component& component = *i_Object.m_Components[i];
        if (&component == &i_Object.GetTransform() || component.m_PendingCreate) {
            continue;
        }
        if (component.m_Created) {
            updateLive(component);
        } else {
            bringToLife(component);
        }
    }
    if (!alive.IsSet()) {
        return;
    }
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : i_Object.GetTransform().GetChildren()) {
        children.emplace_back(child->GetSceneObject());
    }
    for (const Ref<SceneObject>& child : children) {
        if (SceneObject* c = child.Get()) {
            refreshSubtree(*c);
        }
    }
}

void Scene::registerStep(Component& i_Component)
{
    i_Component.m_StepSlot = m_Stepping.size();
    m_Stepping.push_back(&i_Component);
}

void Scene::unregisterStep(Component& i_Component)
{
    if (i_Component.m_StepSlot < m_Stepping.size()) {
        m_Stepping[i_Component.m_StepSlot] = nullptr;
        m_SteppingHasGaps = true;
    }
    i_Component.m_StepSlot = std::numeric_limits<std::size_t>::max();
}

void Scene::compactStepping()
{
    if (!m_SteppingHasGaps) {
        return;
    }
    std::erase(m_Stepping, nullptr);
    for (std::size_t i = 0; i < m_Stepping.size(); ++i) {
        m_Stepping[i]->m_StepSlot = i;
    }
    m_SteppingHasGaps = false;
}

void Scene::StartAndStep()
{
    compactStepping();
    // Components enabled during this phase land past `count`: they start and
    // step from the next frame on.
    const std::size_t count = m_Stepping.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = m_Stepping[i]; c && !c->m_Started) {
            c->m_Started = true;
            c->OnStart();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = m_Stepping[i]; c && c->m_Started) {
            c->OnStep();
        }
    }
}

void Scene::LateStep()
{
    const std::size_t count = m_Stepping.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = m_Stepping[i]; c && c->m_Started) {
            c->OnLateStep();
        }
    }
}

void Scene::startRoutine(Component& i_Owner, Routine i_Routine)
{
    if (!i_Owner.m_Live) {
        throw std::logic_error("routine started on '" + i_Owner.GetSceneObject().GetName() + "', which is not enabled");
    }
    i_Routine.Begin();
    if (!i_Routine.IsDone() && i_Owner.m_Live) {
        m_Routines.push_back({&i_Owner, std::move(i_Routine)});
    }
}

void Scene::stopRoutines(const Component& i_Owner)
{
    for (RoutineEntry& entry : m_Routines) {
        if (entry.owner == &i_Owner) {
            entry.owner = nullptr; // released after the resume pass: it may be running now
            m_RoutinesHaveGaps = true;
        }
    }
}

void Scene::ResumeRoutines()
{
    const float dt = m_Clock.GetDeltaTime();
    const float unscaled = m_Clock.GetUnscaledDeltaTime();
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Look up by index each time: routines started meanwhile grow the list.
        if (m_Routines[i].owner == nullptr) {
            continue;
        }
        Routine routine = std::move(m_Routines[i].routine);
        bool done = false;
        try {
            done = routine.Tick(dt, unscaled);
        } catch (...) {
            m_Routines[i].owner = nullptr;
            m_RoutinesHaveGaps = true;
            throw;
        }
        if (done || m_Routines[i].owner == nullptr) {
            m_Routines[i].owner = nullptr;
            m_RoutinesHaveGaps = true;
        } else {
            m_Routines[i].routine = std::move(routine);
        }
    }
    if (m_RoutinesHaveGaps) {
        std::erase_if(m_Routines, [](const RoutineEntry& e) { return e.owner == nullptr; });
        m_RoutinesHaveGaps = false;
    }
}

void Scene::Destroy(SceneObject& i_Object)
{
    if (!i_Object.IsAlive() || i_Object.m_DestroyQueued) {
        return;
    }
    i_Object.m_DestroyQueued = true;
    m_DestroyQueue.emplace_back(i_Object);
}

void Scene::Destroy(Component& i_Component)
{
    if (&i_Component == &i_Component.GetTransform()) {
        throw std::logic_error("a transform is destroyed only with its scene object");
    }
    if (!i_Component.IsAlive() || i_Component.m_DestroyQueued) {
        return;
    }
    i_Component.m_DestroyQueued = true;
    m_ComponentDestroyQueue.emplace_back(i_Component);
}

void Scene::Destroy(SceneObject& i_Object, float i_DelaySeconds)
{
    if (i_DelaySeconds <= 0.0f) {
        Destroy(i_Object);
        return;
    }
    m_TimedDestroys.push_back({Ref<SceneObject>(i_Object), m_Clock.GetTimeAsDouble() + i_DelaySeconds});
}

void Scene::FlushDestroys()
{
    if (!m_TimedDestroys.empty()) {
        const double now = m_Clock.GetTimeAsDouble();
        std::vector<Ref<SceneObject>> due;
        std::erase_if(m_TimedDestroys, [&](const TimedDestroy& t) {
            if (!t.object.IsSet()) {
                return true;
            }
            if (t.dueTime <= now) {
                due.push_back(t.object);
                return true;
            }
            return false;
        });
        for (const Ref<SceneObject>& object : due) {
            if (SceneObject* o = object.Get()) {
                Destroy(*o);
            }
        }
    }
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        auto components = std::exchange(m_ComponentDestroyQueue, {});
        for (const Ref<Component>& component : components) {
            if (Component* c = component.Get()) {
                destroyNow(*c);
            }
        }
        auto objects = std::exchange(m_DestroyQueue, {});
        for (const Ref<SceneObject>& object : objects) {
            if (SceneObject* o = object.Get()) {
                destroyNow(*o);
            }
        }
    }
}

void Scene::destroyNow(Component& i_Component)
{
    i_Component.m_DestroyQueued = true;
    updateLive(i_Component);
    if (i_Component.m_Created) {
        i_Component.OnDestroy();
    }
    SceneObject& object = i_Component.GetSceneObject();
    std::erase_if(object.m_Components, [&](const auto& c) { return c.get() == &i_Component; });
}

void Scene::destroyNow(SceneObject& i_Object)
{
    std::vector<SceneObject*> subtree;
    collectSubtree(i_Object, subtree);
    std::vector<Ref<Component>> components;
    for (SceneObject* object : subtree) {
        object->m_DestroyQueued = true;
        for (const auto& component : object->m_Components) {
            component->m_DestroyQueued = true;
            components.emplace_back(*component);
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get()) {
            updateLive(*c);
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get(); c && c->m_Created && c != &c->GetTransform()) {
            c->OnDestroy();
        }
    }
    if (!i_Object.IsAlive()) {
        return;
    }
    std::erase(i_Object.GetTransform().siblings(), &i_Object.GetTransform());
    i_Object.GetTransform().m_Parent = nullptr;
    // Children first, so that no released object is still listed as a parent's child.
    std::vector<SceneObject*> ordered;
    collectSubtree(i_Object, ordered);
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        release(**it);
    }
}

void Scene::release(SceneObject& i_Object)
{
    const std::size_t slot = i_Object.m_SceneSlot;
    if (slot + 1 != m_Objects.size()) {
        std::swap(m_Objects[slot], m_Objects.back());
        m_Objects[slot]->m_SceneSlot = slot;
    }
    m_Objects.pop_back();
}

void Scene::Clear()
{
    m_PendingCreate.clear();
    m_TimedDestroys.clear();
    while (!m_Roots.empty()) {
        destroyNow(m_Roots.back()->GetSceneObject());
        FlushDestroys();
    }
    m_Routines.clear();
    m_Stepping.clear();
    m_SteppingHasGaps = false;
}

} // namespace engine
