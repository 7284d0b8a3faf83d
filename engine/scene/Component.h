#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstddef>
#include <limits>

namespace engine {

class SceneObject;
class Transform;
class Scene;

// A behaviour attached to a scene object. Its life: created once (when its
// object is first active), enabled on each activation, started once before
// its first step, stepped and late-stepped each frame while enabled, disabled
// on each deactivation and before it is destroyed, destroyed once.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *m_SceneObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    // The component's own switch; it runs only while its object is active too.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool i_Enabled);
    bool IsActiveAndEnabled() const { return m_Live; }
    // True once this component or its object is to be destroyed (see
    // SceneObject::IsDestroying), until it is gone.
    bool IsDestroying() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine up to its first wait, then once per frame. Routines stop
    // when the component is disabled or destroyed.
    void StartRoutine(Routine i_Routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base step hooks do nothing but take the component off that hook's
    // list the first time they run, so a component that does not override
    // them costs nothing per frame (an override does not call them).
    virtual void OnStep();
    virtual void OnLateStep();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* m_SceneObject = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;     // enabled in the lifecycle sense right now
    bool m_Started = false;
    bool m_PendingCreate = false; // built, waiting for its template build to end
    bool m_DestroyQueued = false;
    bool m_NoStep = false;     // the base OnStep ran: not stepped again
    bool m_NoLateStep = false; // the same for OnLateStep
    // Places in the scene's start, step and late-step lists while listed.
    std::size_t m_StartSlot = std::numeric_limits<std::size_t>::max();
    std::size_t m_StepSlot = std::numeric_limits<std::size_t>::max();
    std::size_t m_LateStepSlot = std::numeric_limits<std::size_t>::max();
};

} // namespace engine
