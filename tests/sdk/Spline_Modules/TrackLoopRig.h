/*
 * Builds a complete track scene for tests: camera, ball templates, pointer input and spawner, on
 * top of a LinkRig and a TrackRig. Pointer events reach the link and collect systems through
 * listeners, while spawned balls enter the track through the list they share with the mover. The
 * constructor does all the wiring, so a test only steps frames and reads the public members.
 * Callbacks and recipes keep a pointer to the rig, so it has to stay at one address while the
 * engine uses them.
 */
#pragma once

#include "engine/camera/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatScriptableCollectionScriptableCollection.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Input/UserPointerInput.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

#include "sdk/Systems/Link_System/LinkRig.h"
#include "sdk/support/TrackRig.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// The playable loop of one track, composed as the game composes it: a
// curved track, a spawner drawing a ball template whose balls are linkable,
// collectable and on the track through their appenders, and the pointer
// input whose press, drag and release events start, grow and collect (then
// clear) a link. Balls are red; blue is in the weighted list with weight 0.
class TrackLoopRig {
public:
    static constexpr float kSpawnInterval = 0.6f; // real seconds; the chain moves 2 units a second
    static constexpr int kMinCollected = 3;

    // The knots climb from y = -4 to 4 while x swings between -1.5 and 1.5, which gives a winding
    // track in the z = 0 plane.
    explicit TrackLoopRig(engine::Engine& io_Engine)
        : m_Engine(io_Engine)
        , link(io_Engine, 1.5f)
        , track(io_Engine, {Knot(-1.5f, -4.0f), Knot(1.5f, -2.5f), Knot(-1.5f, 0.0f), Knot(1.5f, 2.5f), Knot(-1.5f, 4.0f)})
    {
        track.forwardSpeed.m_Value = 2.0f;
        track.reverseSpeed.m_Value = 4.0f;
        link.collector->m_MinCollectedAmount = kMinCollected;
        auto& scene = m_Engine.GetScene();
        // ScreenPointOf needs this camera, since it uses the scene's main camera without checking
        // for null. It stands 10 units in front of the plane the track lies in.
        scene.CreateObject("camera").AddComponent<engine::Camera>().GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        wireBallTemplates();
        wireInput();
        scene.Build("spawner", [&](engine::SceneObject& i_Root) {
            spawner = &i_Root.AddComponent<QuillfenSDK::SceneObjectCollectionSpawner>();
            spawner->m_Templates = templates;
            spawner->m_SelectedLevel = selectedLevel;
            spawner->m_SpawnInterval = kSpawnInterval;
            spawner->m_OnSpawn.BindCall(*spawner, [this](engine::Ref<engine::SceneObject>) { ++spawned; });
        });
    }

    // The balls on the track, leading ball first.
    std::vector<engine::Ref<engine::SceneObject>> Chain() const
    {
        auto chain = track.objects.CopyItems(false);
        // The sort works on a copy, so the order of the shared list stays as it was. A ball
        // without a path position counts as -1e9 and ends up last.
        std::ranges::sort(chain, [this](const auto& i_A, const auto& i_B) {
            return track.PathPosition(i_A).value_or(-1e9) > track.PathPosition(i_B).value_or(-1e9);
        });
        return chain;
    }

    engine::Vector2 ScreenPointOf(const engine::SceneObject& i_Ball) const
    {
        const engine::Vector3 point = engine::Camera::GetMain(m_Engine.GetScene())->WorldToScreenPoint(i_Ball.GetTransform().GetPosition());
        return {point.x, point.y};
    }

    // Also called by the member initializers below, so it may use nothing but m_Engine, which is
    // bound before them.
    template <class T>
    T& asset(const std::string& i_Name)
    {
        return m_Engine.GetAssets().Create<T>(i_Name);
    }

    // Must stay the first data member: the initializers of the asset references further down
    // create their assets through it.
    engine::Engine& m_Engine;
    LinkRig link;
    TrackRig track;
    QuillfenSDK::SceneObjectFloatScriptableCollectionScriptableCollection& templates =
        asset<QuillfenSDK::SceneObjectFloatScriptableCollectionScriptableCollection>("level ball templates");
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevel = asset<QuillfenSDK::IntRuntimeScriptableVariable>("selected level");
    QuillfenSDK::Event& pressed = asset<QuillfenSDK::Event>("pointer pressed");
    QuillfenSDK::Event& dragged = asset<QuillfenSDK::Event>("pointer dragged");
    QuillfenSDK::Event& released = asset<QuillfenSDK::Event>("pointer released");
    QuillfenSDK::Vector2RuntimeScriptableVariable& screenPosition = asset<QuillfenSDK::Vector2RuntimeScriptableVariable>("pointer screen");
    // Null until the constructor has built the spawner object.
    QuillfenSDK::SceneObjectCollectionSpawner* spawner = nullptr;
    int spawned = 0;

private:
    void wireBallTemplates()
    {
        auto& weighted = asset<QuillfenSDK::SceneObjectFloatPairScriptableCollection>("level 1 balls");
        for (const auto& [type, weight] : {std::pair{"red", 1.0f}, std::pair{"blue", 0.0f}}) {
            auto& ball = asset<engine::Template>(std::string(type) + " ball");
            // The recipe runs later, when a ball is made from the template. `type` is therefore
            // captured by value, since the pair it comes from is gone once this loop ends. The
            // string literal it points to lives for the whole program.
            ball.SetRecipe([this, type](engine::SceneObject& i_Root) {
                link.WireBall(i_Root, type);
                // AutoAppend keeps its default here. The appender lists the spawned ball, and that
                // is how the mover gets to know it, with no InsertObject call.
                i_Root.AddComponent<QuillfenSDK::SceneObjectRuntimeScriptableCollectionAppender>().Collection = track.objects;
            });
            weighted.Items.emplace_back(ball, weight);
        }
        // The templates are nested: the outer list holds weighted lists, and this rig adds just
        // one of them.
        templates.Items.emplace_back(weighted);
    }

    void wireInput()
    {
        m_Engine.GetScene().Build("input", [&](engine::SceneObject& i_Root) {
            auto& input = i_Root.AddComponent<QuillfenSDK::UserPointerInput>();
            input.m_PointerPressedEvent = pressed;
            input.m_PointerDraggedEvent = dragged;
            input.m_PointerReleasedEvent = released;
            input.m_MouseScreenPosition = screenPosition;
            // The world position goes into the LinkRig's own variable, while the screen position
            // gets one created by this rig.
            input.m_MouseWorldPosition = link.mouse;
            listen(i_Root, pressed).Bind(*link.link, &QuillfenSDK::LinkSystem::StartLink);
            listen(i_Root, dragged).Bind(*link.link, &QuillfenSDK::LinkSystem::UpdateLink);
            // Collecting comes before the link is cleared.
            auto& onRelease = listen(i_Root, released);
            // Both calls sit on one listener, so their order is the order of binding. Cleared
            // first, the link would reach Collect with 0 balls, below the minimum of 3, and each
            // release would be refused.
            onRelease.Bind(*link.collector, &QuillfenSDK::CollectableSystem::Collect);
            onRelease.Bind(*link.link, &QuillfenSDK::LinkSystem::Clear);
        });
    }

    // Adds one more listener component per call, so each event has its own callback list. The
    // returned reference points into that component and is valid only as long as the component
    // lives.
    static engine::CallbackList<>& listen(engine::SceneObject& io_Root, QuillfenSDK::Event& i_Event)
    {
        auto& listener = io_Root.AddComponent<QuillfenSDK::EventListener>();
        listener.m_Events.emplace_back(i_Event);
        return listener.m_OnEventRaised;
    }
};

} // namespace testsupport
