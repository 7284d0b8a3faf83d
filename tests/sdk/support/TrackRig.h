/*
 * Builds a track that spline mover tests can use straight away. The asset members are created
 * first, the constructor body then sets their values, builds the object with its container and
 * mover, and finally publishes the mover through moverVariable. Tests steer the mover through the
 * shared assets and read results from them or from PathPosition. The rig keeps only references and
 * plain pointers, so the engine and the track object must outlive their use.
 */
#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineContainer.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SplineMoverModuleRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Knots lie in the z = 0 plane with their second member left unset; Knot(3) is the point (3, 0,
// 0).
inline engine::SplineKnot Knot(float i_X, float i_Y = 0.0f)
{
    return {{i_X, i_Y, 0.0f}, std::nullopt};
}

// A track: a spline container at the origin and a spline mover wired to its
// assets (object list, speeds, status variables, shuffle tweens), reachable
// through the shared mover variable.
class TrackRig {
public:
    TrackRig(engine::Engine& io_Engine, std::vector<engine::SplineKnot> i_Knots, double i_Gap = 0.1)
        : m_Engine(io_Engine)
    {
        // The two speeds differ, so a test can tell which one was applied.
        forwardSpeed.m_Value = 1.0f;
        reverseSpeed.m_Value = 2.0f;
        burst.Duration = 0.25f;
        // Equal bounds leave the burst radius no room to vary.
        burst.m_MinBurstRadius = burst.m_MaxBurstRadius = 1.0f;
        burst.m_BurstDirection = {0.0f, 1.0f};
        move.Duration = 0.25f;
        // The knots are moved out inside the lambda, so it can supply them only once.
        track = &m_Engine.GetScene().Build("track", [&](engine::SceneObject& i_Root) {
            container = &i_Root.AddComponent<engine::SplineContainer>();
            // The spline is set before the mover is added, so the mover is never linked to a
            // container still waiting for its knots.
            container->SetSpline(engine::Spline(std::move(i_Knots)));
            mover = &i_Root.AddComponent<QuillfenSDK::SplineMoverModule>();
            mover->m_SplineContainer = *container;
            mover->m_Objects = objects;
            mover->m_HasSpace = hasSpace;
            mover->m_Gap = i_Gap;
            mover->m_BurstTween = burst;
            mover->m_MoveTween = move;
            mover->m_ShuffleCenter = shuffleCenter;
            mover->m_ForwardSpeed = forwardSpeed;
            mover->m_ReverseSpeed = reverseSpeed;
            mover->m_FurthestObjectPathPosition = furthest;
        });
        // Has to follow Build, since mover is null until the lambda has run.
        moverVariable.SetValue(*mover);
    }

    // An empty result means the mover gave no position for the ball, which keeps that case apart
    // from a real position of 0.
    std::optional<double> PathPosition(const engine::Ref<engine::SceneObject>& i_Ball) const
    {
        double position = 0.0;
        // The condition is evaluated first, so position is already filled in when it is copied
        // into the result.
        return mover->GetObjectPathPosition(i_Ball, position) ? std::optional<double>(position) : std::nullopt;
    }

    // Called by the member initialisers below, so it may use nothing but m_Engine, which is
    // declared ahead of them.
    template <class T>
    T& asset(const std::string& i_Name)
    {
        return m_Engine.GetAssets().Create<T>(i_Name);
    }

    engine::Engine& m_Engine;
    QuillfenSDK::FloatScriptableVariable& forwardSpeed = asset<QuillfenSDK::FloatScriptableVariable>("forward speed");
    QuillfenSDK::FloatScriptableVariable& reverseSpeed = asset<QuillfenSDK::FloatScriptableVariable>("reverse speed");
    QuillfenSDK::SceneObjectRuntimeScriptableCollection& objects = asset<QuillfenSDK::SceneObjectRuntimeScriptableCollection>("track objects");
    QuillfenSDK::BoolRuntimeScriptableVariable& hasSpace = asset<QuillfenSDK::BoolRuntimeScriptableVariable>("has space");
    QuillfenSDK::FloatRuntimeScriptableVariable& furthest = asset<QuillfenSDK::FloatRuntimeScriptableVariable>("furthest");
    QuillfenSDK::BurstScriptableTween& burst = asset<QuillfenSDK::BurstScriptableTween>("shuffle burst");
    QuillfenSDK::MoveScriptableTween& move = asset<QuillfenSDK::MoveScriptableTween>("shuffle move");
    QuillfenSDK::Vector2RuntimeScriptableVariable& shuffleCenter = asset<QuillfenSDK::Vector2RuntimeScriptableVariable>("shuffle centre");
    QuillfenSDK::SplineMoverModuleRuntimeScriptableVariable& moverVariable = asset<QuillfenSDK::SplineMoverModuleRuntimeScriptableVariable>("track");
    // These three do not own what they point to and dangle once the track object is destroyed.
    engine::SceneObject* track = nullptr;
    engine::SplineContainer* container = nullptr;
    QuillfenSDK::SplineMoverModule* mover = nullptr;
};

} // namespace testsupport
