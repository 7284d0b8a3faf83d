#pragma once

#include "engine/core/FaultLog.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Screen;

// The objects of the running game and their lifecycle. Objects created while
// a template is being built come to life together when the outermost build
// ends, so a recipe can set every field before any component is created; a
// recipe that throws leaves nothing behind. An exception escaping a
// component's lifecycle hook, step or routine is reported to the fault log
// (once per component and message, with the object's path) and the
// lifecycle goes on as if the hook had returned.
class Scene {
public:
    // The clock, screen and fault log are the engine's; they outlive the scene.
    Scene(const Clock& i_Clock, const Screen& i_Screen, FaultLog& io_Faults);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // An empty, active object (with only its transform).
    SceneObject& CreateObject(std::string i_Name, SceneObject* i_Parent = nullptr);

    // An object built by an inline recipe, as if from a template.
    SceneObject& Build(std::string i_Name, const Template::Recipe& i_Recipe, SceneObject* i_Parent = nullptr);

    // A fresh copy of the template; under a parent it keeps the template's
    // local placement, with a position and rotation it is placed in the world.
    SceneObject& Instantiate(const Template& i_Template, SceneObject* i_Parent = nullptr);
    SceneObject& Instantiate(const Template& i_Template, const Vector3& i_Position, const Quaternion& i_Rotation,
                             SceneObject* i_Parent = nullptr);

    // The instance's root component of type T; a template without one is
    // refused (std::logic_error) and leaves nothing behind.
    template <class T>
    T& Instantiate(const ComponentTemplate<T>& i_Template, SceneObject* i_Parent = nullptr)
    {
        return *instantiate(checked(i_Template), i_Parent, nullptr, &hasRoot<T>).template GetComponent<T>();
    }
    template <class T>
    T& Instantiate(const ComponentTemplate<T>& i_Template, const Vector3& i_Position, const Quaternion& i_Rotation,
                   SceneObject* i_Parent = nullptr)
    {
        const Placement placement{i_Position, i_Rotation};
        return *instantiate(checked(i_Template), i_Parent, &placement, &hasRoot<T>).template GetComponent<T>();
    }

    // Destroys at the end of the frame: disables, then destroys, children with it.
    void Destroy(SceneObject& i_Object);
    void Destroy(Component& i_Component);
    // Destroys once i_DelaySeconds of game time have passed.
    void Destroy(SceneObject& i_Object, float i_DelaySeconds);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool i_IncludeInactive = false) const
    {
        std::vector<T*> result;
        for (const auto& object : m_Objects) {
            if (object->m_DestroyQueued || (!i_IncludeInactive && !object->IsActiveInHierarchy())) {
                continue;
            }
            for (T* component : object->GetComponents<T>()) {
                result.push_back(component);
            }
        }
        return result;
    }

    const std::vector<Transform*>& GetRoots() const { return m_Roots; }
    std::size_t GetObjectCount() const { return m_Objects.size(); }

    // What the scene is run by: components reach the frame's time and the
    // screen through their scene rather than through the engine.
    const Clock& GetClock() const { return m_Clock; }
    const Screen& GetScreen() const { return m_Screen; }

    // The scene's registry of enabled components of kind T, created on first use.
    template <class T>
    Registry<T>& GetRegistry()
    {
        return held<Registry<T>>([] { return std::make_unique<Registry<T>>(); });
    }

    // A service that a module above the scene keeps per scene (the user
    // interface's layout and hit testing): created on first use with the
    // scene, owned by it and destroyed after its objects. S derives from
    // RegistryBase.
    template <class S>
    S& GetService()
    {
        return held<S>([this] { return std::make_unique<S>(*this); });
    }

    // Frame phases, in the order the engine runs them.
    void StartAndStep();
    void LateStep();
    void ResumeRoutines();
    void FlushDestroys();

    // Destroys every object at once (disable, destroy), e.g. at shutdown.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct RoutineEntry {
        Component* owner;
        Routine routine;
    };
    struct TimedDestroy {
        Ref<SceneObject> object;
        double dueTime;
    };
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    // Where a build's own objects and components start in the build lists.
    struct BuildMark {
        std::size_t objects;
        std::size_t components;
    };
    using RootCheck = bool (*)(const SceneObject& i_Root);

    SceneObject& createObject(std::string i_Name, SceneObject* i_Parent);
    SceneObject& instantiate(const Template& i_Template, SceneObject* i_Parent, const Placement* i_Placement,
                             RootCheck i_RootCheck);
    template <class Fill>
    SceneObject& build(std::string i_Name, SceneObject* i_Parent, const Fill& i_Fill);
    BuildMark beginBuild();
    void endBuild();
    void abandonBuild(const BuildMark& i_Mark);

    // Runs one of the component's hooks; what it throws is reported.
    void run(Component& i_Component, void (Component::*i_Hook)(), const char* i_HookName);
    void reportFault(const Component& i_Component, const char* i_Where);

    void onComponentAttached(Component& i_Component);
    void bringToLife(Component& i_Component);
    void updateLive(Component& i_Component);
    void refreshSubtree(SceneObject& i_Object);
    // Components waiting for their start, or stepped by one hook, in the
    // order they were enabled; a component leaving leaves a gap, closed at
    // the start of the list's next pass.
    struct StepList {
        std::vector<Component*> items;
        std::size_t Component::*slot;
        bool hasGaps = false;
    };
    void list(StepList& io_List, Component& i_Component);
    void unlist(StepList& io_List, Component& i_Component);
    static void compact(StepList& io_List);
    void registerStep(Component& i_Component);
    void unregisterStep(Component& i_Component);

    void startRoutine(Component& i_Owner, Routine i_Routine);
    void stopRoutines(const Component& i_Owner);

    void destroyNow(SceneObject& i_Object);
    void destroyNow(Component& i_Component);
    void release(SceneObject& i_Object);

    template <class T>
    static const Template& checked(const ComponentTemplate<T>& i_Template)
    {
        if (!i_Template.IsSet()) {
            throw MissingReferenceError("instantiating an unset template");
        }
        return *i_Template.GetTemplate();
    }
    template <class T>
    static bool hasRoot(const SceneObject& i_Root)
    {
        return i_Root.GetComponent<T>() != nullptr;
    }

    template <class H, class Make>
    H& held(Make i_Make)
    {
        for (auto& [type, registry] : m_Registries) {
            if (type == std::type_index(typeid(H))) {
                return static_cast<H&>(*registry);
            }
        }
        std::unique_ptr<H> created = i_Make();
        H& result = *created;
        m_Registries.emplace_back(std::type_index(typeid(H)), std::move(created));
        return result;
    }

    const Clock& m_Clock;
    const Screen& m_Screen;
    FaultLog& m_Faults;
    // Before the objects, so that it outlives the components that are listed in it.
    std::vector<std::pair<std::type_index, std::unique_ptr<RegistryBase>>> m_Registries;
    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Transform*> m_Roots;

    int m_BuildDepth = 0;
    std::vector<Ref<SceneObject>> m_BuildObjects; // made by the builds under way
    std::vector<Ref<Component>> m_PendingCreate;

    StepList m_Starting{{}, &Component::m_StartSlot};
    StepList m_Stepping{{}, &Component::m_StepSlot};
    StepList m_LateStepping{{}, &Component::m_LateStepSlot};

    std::vector<RoutineEntry> m_Routines;
    bool m_RoutinesHaveGaps = false;

    std::vector<Ref<SceneObject>> m_DestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    std::vector<TimedDestroy> m_TimedDestroys;
};

} // namespace engine
