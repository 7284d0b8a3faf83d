/*
 * Owns the scene's objects and drives their components through creation, enabling, start, steps,
 * routines, disabling and destruction. An attached component is created at once, or waits in
 * m_PendingCreate while a build is under way; updateLive then puts it into the step lists or takes
 * it out. Hooks may change the scene from inside a pass, so the passes go by index and a component
 * that leaves is replaced by a null until the list is compacted. Destroy requests are queued for
 * FlushDestroys, while Clear and a failed build tear objects down on the spot.
 */
#include "engine/scene/Scene.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

namespace {
// Lists a parent before its children. destroyNow relies on this: walking the result backwards
// releases children first.
void collectSubtree(SceneObject& i_Object, std::vector<SceneObject*>& o_Objects)
{
    o_Objects.push_back(&i_Object);
    for (Transform* child : i_Object.GetTransform().GetChildren()) {
        collectSubtree(child->GetSceneObject(), o_Objects);
    }
}
} // namespace

Scene::Scene(const Clock& i_Clock, const Screen& i_Screen, FaultLog& io_Faults)
    : m_Clock(i_Clock), m_Screen(i_Screen), m_Faults(io_Faults) {}

Scene::~Scene()
{
    // Runs while all members still exist, so OnDisable and OnDestroy hooks can use the scene;
    // letting m_Objects go by itself would skip them.
    Clear();
}

SceneObject& Scene::createObject(std::string i_Name, SceneObject* i_Parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(i_Name));
    SceneObject& result = *object;
    // The object's index in m_Objects, which lets release find it without a search. It must be
    // kept in step whenever an object moves in that list.
    result.m_SceneSlot = m_Objects.size();
    m_Objects.push_back(std::move(object));
    Transform& transform = result.GetTransform();
    if (i_Parent) {
        transform.m_Parent = &i_Parent->GetTransform();
        i_Parent->GetTransform().m_Children.push_back(&transform);
        // A child made under an object being torn down goes down with it.
        result.m_TearingDown = result.m_DestroyQueued = i_Parent->m_TearingDown;
        result.m_Layer = i_Parent->m_Layer;
    } else {
        m_Roots.push_back(&transform);
    }
    if (m_BuildDepth > 0) {
        // Recorded so that abandonBuild can find what a failing recipe made, including objects it
        // placed outside its own root.
        m_BuildObjects.emplace_back(result);
    }
    return result;
}

SceneObject& Scene::CreateObject(std::string i_Name, SceneObject* i_Parent)
{
    return createObject(std::move(i_Name), i_Parent);
}

template <class Fill>
SceneObject& Scene::build(std::string i_Name, SceneObject* i_Parent, const Fill& i_Fill)
{
    // The mark is taken before the root is made, so a failure removes the root as well. The depth
    // it raises is lowered on both ways out, by endBuild directly or through abandonBuild.
    const BuildMark mark = beginBuild();
    SceneObject* root = nullptr;
    try {
        root = &createObject(std::move(i_Name), i_Parent);
        i_Fill(*root);
    } catch (...) {
        abandonBuild(mark);
        throw;
    }
    endBuild();
    return *root;
}

SceneObject& Scene::Build(std::string i_Name, const Template::Recipe& i_Recipe, SceneObject* i_Parent)
{
    return build(std::move(i_Name), i_Parent, [&](SceneObject& io_Root) {
        if (i_Recipe) {
            i_Recipe(io_Root);
        }
    });
}

SceneObject& Scene::instantiate(const Template& i_Template, SceneObject* i_Parent, const Placement* i_Placement,
                                RootCheck i_RootCheck)
{
    return build(i_Template.GetName(), i_Parent, [&](SceneObject& io_Root) {
        i_Template.Build(io_Root);
        // Applied after the recipe, so it overrides the placement the template gave its root, and
        // before the build ends, so the components made here see it in OnCreate.
        if (i_Placement) {
            io_Root.GetTransform().SetPositionAndRotation(i_Placement->position, i_Placement->rotation);
        }
        // Checked inside the build: the throw passes through abandonBuild, and a template lacking
        // the component is undone before any of its hooks has run.
        if (i_RootCheck && !i_RootCheck(io_Root)) {
            throw std::logic_error("template '" + i_Template.GetName() + "' has no component of the requested type on its root");
        }
    });
}

SceneObject& Scene::Instantiate(const Template& i_Template, SceneObject* i_Parent)
{
    return instantiate(i_Template, i_Parent, nullptr, nullptr);
}

SceneObject& Scene::Instantiate(const Template& i_Template, const Vector3& i_Position, const Quaternion& i_Rotation,
                                SceneObject* i_Parent)
{
    const Placement placement{i_Position, i_Rotation};
    return instantiate(i_Template, i_Parent, &placement, nullptr);
}

Scene::BuildMark Scene::beginBuild()
{
    ++m_BuildDepth;
    return {m_BuildObjects.size(), m_PendingCreate.size()};
}

void Scene::endBuild()
{
    // An inner build leaves its components pending for the outermost one. At depth 2 this returns
    // with 1; the call that reaches 0 creates the whole batch.
    if (--m_BuildDepth > 0) {
        return;
    }
    m_BuildObjects.clear();
    // Components created by this batch may build more; those form a new
    // batch. Hooks report what they throw, so every component of the batch
    // leaves the pending state.
    auto pending = std::exchange(m_PendingCreate, {});
    for (const Ref<Component>& component : pending) {
        if (Component* c = component.Get()) {
            // Lowered one at a time: if an earlier hook activates an object, refreshSubtree passes
            // over components still flagged, and they are created here in the order they were
            // attached.
            c->m_PendingCreate = false;
            bringToLife(*c);
        }
    }
}

void Scene::abandonBuild(const BuildMark& i_Mark)
{
    // Nothing the failed recipe made comes to life: its components are
    // dropped before they are created, its objects removed with their
    // children, and components it added to other objects taken off them.
    const auto tail = []<class T>(std::vector<T>& io_List, std::size_t i_From) {
        // Cuts off the entries added since the mark: with 5 pending and a mark of 3, the last 2
        // are returned and 3 stay for the enclosing build. The min covers a list that has become
        // shorter than the mark, as Clear empties both.
        std::vector<T> made(io_List.begin() + static_cast<std::ptrdiff_t>(std::min(i_From, io_List.size())), io_List.end());
        io_List.resize(io_List.size() - made.size());
        return made;
    };
    const std::vector<Ref<Component>> components = tail(m_PendingCreate, i_Mark.components);
    const std::vector<Ref<SceneObject>> objects = tail(m_BuildObjects, i_Mark.objects);
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get()) {
            c->m_PendingCreate = false;
            // With the pending flag lowered, this flag is what makes bringToLife refuse the
            // component if a hook run during the removal reaches it.
            c->m_DestroyQueued = true;
        }
    }
    // Objects go before components. Destroying a parent takes its children along, so their later
    // entries come up empty, and the loop after this one is left with components added to objects
    // that survive.
    for (const Ref<SceneObject>& object : objects) {
        if (SceneObject* o = object.Get()) {
            destroyNow(*o);
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get()) {
            destroyNow(*c);
        }
    }
    // Lowers the depth again. If an enclosing recipe catches the failure, its own build carries on
    // with its entries intact.
    endBuild();
}

void Scene::run(Component& i_Component, void (Component::*i_Hook)(), const char* i_HookName)
{
    try {
        (i_Component.*i_Hook)();
    } catch (...) {
        reportFault(i_Component, i_HookName);
    }
}

// Called from inside a catch block, while the exception is still being handled. The text reads
// like 'path' (type) OnStep: message.
void Scene::reportFault(const Component& i_Component, const char* i_Where)
{
    m_Faults.Report(i_Component.GetInstanceId(), "'" + i_Component.GetSceneObject().GetPath() + "' (" +
                                                     FaultLog::TypeName(typeid(i_Component)) + ") " + i_Where + ": " +
                                                     FaultLog::CurrentMessage());
}

// Teardown is tested before the build depth, so a component added to a dying object never enters
// the pending list, even during a build.
void Scene::onComponentAttached(Component& i_Component)
{
    if (i_Component.GetSceneObject().m_TearingDown) {
        // Added under a dying object: it dies with it, never created.
        i_Component.m_DestroyQueued = true;
    } else if (m_BuildDepth > 0) {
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
    // Set before the hook runs, so a hook that leads back here cannot cause a second OnCreate.
    // m_Enabled is not consulted: a disabled component is created too, but not enabled.
    i_Component.m_Created = true;
    Ref<Component> alive(i_Component);
    run(i_Component, &Component::OnCreate, "OnCreate");
    // OnCreate may clear the scene, which frees the component at once.
    if (alive.IsSet()) {
        updateLive(i_Component);
    }
}

// Brings m_Live in line with the flags and does nothing when they already agree, so repeated calls
// are harmless and OnEnable and OnDisable alternate. Callers change the flags first, then call
// this.
void Scene::updateLive(Component& i_Component)
{
    const SceneObject& object = i_Component.GetSceneObject();
    const bool wanted = i_Component.m_Created && i_Component.m_Enabled && !i_Component.m_DestroyQueued &&
                        object.IsActiveInHierarchy();
    if (wanted == i_Component.m_Live) {
        return;
    }
    // Changed before the hooks run: OnEnable can already start routines, whereas startRoutine
    // refuses them during OnDisable, after the existing ones have been stopped.
    i_Component.m_Live = wanted;
    if (wanted) {
        registerStep(i_Component);
        run(i_Component, &Component::OnEnable, "OnEnable");
    } else {
        unregisterStep(i_Component);
        stopRoutines(i_Component);
        run(i_Component, &Component::OnDisable, "OnDisable");
    }
}

// Applies a change of activity to the object's own components first, then to its children.
// Components not yet created get their OnCreate here, on first activation.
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
    // The children are copied as Refs, because a hook in one child's subtree may add, move or
    // destroy its siblings while this loop runs.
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

void Scene::list(StepList& io_List, Component& i_Component)
{
    i_Component.*io_List.slot = io_List.items.size();
    io_List.items.push_back(&i_Component);
}

// Leaves a null instead of erasing, so the indices of a pass under way stay valid. The slot then
// points past any list, which makes a second call, or one for a component that was not listed, do
// nothing.
void Scene::unlist(StepList& io_List, Component& i_Component)
{
    std::size_t& slot = i_Component.*io_List.slot;
    if (slot < io_List.items.size()) {
        io_List.items[slot] = nullptr;
        io_List.hasGaps = true;
    }
    slot = std::numeric_limits<std::size_t>::max();
}

// Keeps the order and renumbers the slots: {A, null, B} becomes {A, B}, and B's slot goes from 2
// to 1.
void Scene::compact(StepList& io_List)
{
    if (!io_List.hasGaps) {
        return;
    }
    std::erase(io_List.items, nullptr);
    for (std::size_t i = 0; i < io_List.items.size(); ++i) {
        io_List.items[i]->*io_List.slot = i;
    }
    io_List.hasGaps = false;
}

void Scene::registerStep(Component& i_Component)
{
    // m_Started survives disabling, so OnStart is not repeated when a component is enabled again,
    // while one disabled before its start is listed anew. Either way it rejoins at the end of the
    // lists.
    if (!i_Component.m_Started) {
        list(m_Starting, i_Component);
    }
    if (!i_Component.m_NoStep) {
        list(m_Stepping, i_Component);
    }
    if (!i_Component.m_NoLateStep) {
        list(m_LateStepping, i_Component);
    }
}

void Scene::unregisterStep(Component& i_Component)
{
    unlist(m_Starting, i_Component);
    unlist(m_Stepping, i_Component);
    unlist(m_LateStepping, i_Component);
}

void Scene::StartAndStep()
{
    compact(m_Starting);
    compact(m_Stepping);
    // Components enabled during this phase land past the counts: they start
    // and step from the next frame on. The sizes are checked too, as a hook
    // may clear the scene.
    const std::size_t starting = m_Starting.items.size();
    const std::size_t stepping = m_Stepping.items.size();
    for (std::size_t i = 0; i < starting && i < m_Starting.items.size(); ++i) {
        if (Component* c = m_Starting.items[i]) {
            // Taken off the list and marked before the hook, so a component that disables and
            // enables itself in OnStart is not started twice. One whose OnStart throws still
            // counts as started.
            unlist(m_Starting, *c);
            c->m_Started = true;
            run(*c, &Component::OnStart, "OnStart");
        }
    }
    for (std::size_t i = 0; i < stepping && i < m_Stepping.items.size(); ++i) {
        if (Component* c = m_Stepping.items[i]; c && c->m_Started) {
            run(*c, &Component::OnStep, "OnStep");
        }
    }
}

void Scene::LateStep()
{
    compact(m_LateStepping);
    const std::size_t count = m_LateStepping.items.size();
    for (std::size_t i = 0; i < count && i < m_LateStepping.items.size(); ++i) {
        // A component enabled during this frame's StartAndStep is already listed here but not
        // started. It is passed over until the next frame has run its OnStart.
        if (Component* c = m_LateStepping.items[i]; c && c->m_Started) {
            run(*c, &Component::OnLateStep, "OnLateStep");
        }
    }
}

void Scene::startRoutine(Component& i_Owner, Routine i_Routine)
{
    if (!i_Owner.m_Live) {
        throw std::logic_error("routine started on '" + i_Owner.GetSceneObject().GetName() + "', which is not enabled");
    }
    i_Routine.Begin();
    // Begin may finish the routine or lead to the owner being disabled. In the second case
    // stopRoutines could not find the routine, which is not listed yet, so it is dropped here.
    // What Begin throws goes to the caller.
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
    // Routines started during the pass lie past this count and get their first Tick in the next
    // one.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Look up by index each time: routines started meanwhile grow the list.
        if (m_Routines[i].owner == nullptr) {
            continue;
        }
        Component& owner = *m_Routines[i].owner;
        // Moved out for the length of the Tick: a routine that starts another may make m_Routines
        // reallocate, which would move the running one.
        Routine routine = std::move(m_Routines[i].routine);
        bool done = false;
        try {
            done = routine.Tick(dt, unscaled);
        } catch (...) {
            // A routine that threw cannot go on; its owner's other routines do.
            reportFault(owner, "routine");
            done = true;
        }
        // A null owner here means that the routine's own code led to its being stopped; it is then
        // released with the local variable, after Tick has returned.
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
    // Makes further requests for the same object do nothing. The children are not flagged until
    // destroyNow, and components keep running until the flush.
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
    // At time 12 a delay of 2.5 gives a due time of 14.5, and the first flush at or after that
    // destroys the object. An object may have several entries; the earliest takes effect and the
    // others are dropped once the object is gone.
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
                // Goes through the queue like any other request, so an object that is already
                // queued is not destroyed twice.
                Destroy(*o);
            }
        }
    }
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        // The queue is swapped out before the walk, since hooks may append to it; the new entries
        // are taken by the next round of the outer loop.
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
        // A component that was never created, such as one on an object that was never active, gets
        // no OnDestroy.
        run(i_Component, &Component::OnDestroy, "OnDestroy");
    }
    i_Component.MarkDestroyed();
    // Fetched before the erase, which frees i_Component; nothing may touch the component after
    // that.
    SceneObject& object = i_Component.GetSceneObject();
    std::erase_if(object.m_Components, [&](const auto& c) { return c.get() == &i_Component; });
    object.restamp();
}

void Scene::destroyNow(SceneObject& i_Object)
{
    if (i_Object.m_TearingDown) {
        return; // already going down, further up the call stack
    }
    // From here on, whatever the hooks below add under the subtree is marked
    // at once (createObject, onComponentAttached) and never comes to life.
    std::vector<SceneObject*> subtree;
    collectSubtree(i_Object, subtree);
    std::vector<Ref<Component>> components;
    for (SceneObject* object : subtree) {
        object->m_DestroyQueued = true;
        object->m_TearingDown = true;
        for (const auto& component : object->m_Components) {
            component->m_DestroyQueued = true;
            components.emplace_back(*component);
        }
    }
    // The whole subtree is disabled before the first OnDestroy runs, so no component in it is
    // still enabled by then. Refs are used because a hook may already have removed a later entry.
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get()) {
            updateLive(*c);
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get(); c && c->m_Created && c != &c->GetTransform()) {
            run(*c, &Component::OnDestroy, "OnDestroy");
        }
    }
    std::erase(i_Object.GetTransform().siblings(), &i_Object.GetTransform());
    i_Object.GetTransform().m_Parent = nullptr;
    // Children first, so that no released object is still listed as a parent's child.
    std::vector<SceneObject*> ordered;
    // Walked a second time, as hooks may have added children since the first walk. Those would
    // otherwise stay in m_Objects with a parent that is gone.
    collectSubtree(i_Object, ordered);
    for (SceneObject* object : ordered) {
        object->MarkDestroyed();
        for (const auto& component : object->m_Components) {
            component->MarkDestroyed();
        }
    }
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        release(**it);
    }
}

// Fills the hole with the last object instead of shifting the rest: releasing slot 1 of 5 moves
// the object from slot 4 to 1 and updates its index. m_Objects is therefore not in creation order.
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
    m_BuildObjects.clear();
    m_TimedDestroys.clear();
    // A root already being torn down (Clear called from one of its hooks)
    // finishes where that teardown began.
    const auto nextRoot = [this]() -> SceneObject* {
        for (auto it = m_Roots.rbegin(); it != m_Roots.rend(); ++it) {
            if (!(*it)->GetSceneObject().m_TearingDown) {
                return &(*it)->GetSceneObject();
            }
        }
        return nullptr;
    };
    while (SceneObject* root = nextRoot()) {
        destroyNow(*root);
        // Destroys what the hooks have queued before the next root is chosen.
        FlushDestroys();
    }
    m_Routines.clear();
    for (StepList* stepList : {&m_Starting, &m_Stepping, &m_LateStepping}) {
        stepList->items.clear();
        stepList->hasGaps = false;
    }
}

} // namespace engine
