/*
 * Builds a small working world for link tests: shared list, variable and event assets, one link
 * system, one collectable system, and balls made on demand. A test places balls, then Press and
 * Drag write the pointer variable and call the link system, which reads it from there. Linking a
 * ball runs its callbacks, and these fill the three linked lists that the collectable system and
 * the tests read. The systems and balls share one set of assets, so a change made through one is
 * seen by the others.
 */
#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/TransformRuntimeScriptableCollection.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/CollectableObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LinkableObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/TransformRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableSystem.h"
#include "sdk/Scripts/Systems/Link_System/LinkSystem.h"

#include <map>
#include <string>

namespace testsupport {

// The assets of linking and collecting, a link system and a collectable
// system wired to them, and balls wired the way the game's ball template is:
// appenders put each ball into the linkable list while it is enabled and
// into the linked lists through its link callbacks.
class LinkRig {
public:
    // The reference members are already bound when this body runs, so it only has to set the
    // radius, fill the type table and wire the two systems to the shared assets.
    explicit LinkRig(engine::Engine& io_Engine, float i_LinkRadius = 2.0f) : m_Engine(io_Engine)
    {
        radius.m_Value = i_LinkRadius;
        for (const char* name : {"red", "blue"}) {
            auto& type = asset<QuillfenSDK::CollectableType>(name);
            type.m_BrightColorVariable = &asset<QuillfenSDK::ColorRuntimeScriptableVariable>(std::string(name) + "Bright");
            type.m_DarkColorVariable = &asset<QuillfenSDK::ColorRuntimeScriptableVariable>(std::string(name) + "Dark");
            types[name] = &type;
        }
        m_Engine.GetScene().Build("systems", [&](engine::SceneObject& i_Root) {
            link = &i_Root.AddComponent<QuillfenSDK::LinkSystem>();
            link->m_LinkableObjects = &linkables;
            link->m_LinkedObjects = &linked;
            link->m_LinkRadius = &radius;
            link->m_MousePosition = &mouse;
            link->m_LinkPoint = &linkPoint;
            link->m_ClosestLinkObjectPosition = &closestPosition;
            collector = &i_Root.AddComponent<QuillfenSDK::CollectableSystem>();
            collector->m_LinkedCollectables = &linkedCollectables;
        });
    }

    // A ball of the named type ("" for none) at i_Position.
    QuillfenSDK::LinkableObject& Ball(const std::string& i_Name, engine::Vector3 i_Position, const std::string& i_Type = "red")
    {
        // Filled in by the build callback, which has to run before Build returns because the
        // pointer is dereferenced below. The position is set after the build, so callers get a
        // ball that already stands in its place.
        QuillfenSDK::LinkableObject* ball = nullptr;
        auto& object = m_Engine.GetScene().Build(i_Name, [&](engine::SceneObject& i_Root) { ball = &WireBall(i_Root, i_Type); });
        object.GetTransform().SetPosition(i_Position);
        return *ball;
    }

    // Gives a ball's root (in a template recipe, say) its linkable and
    // collectable parts and their appenders.
    QuillfenSDK::LinkableObject& WireBall(engine::SceneObject& io_Root, const std::string& i_Type = "red")
    {
        // An empty name gives a null type, which is how tests get an untyped ball. A name other
        // than those the constructor added makes at() throw instead of quietly yielding an untyped
        // ball.
        QuillfenSDK::CollectableType* type = i_Type.empty() ? nullptr : types.at(i_Type);
        auto& ball = io_Root.AddComponent<QuillfenSDK::LinkableObject>();
        // The type is held twice, once by the linkable part and once by the collectable part. Both
        // must get the same one, or linking and collecting would disagree about the ball.
        ball.SetType(type);
        auto& collectable = io_Root.AddComponent<QuillfenSDK::CollectableObject>();
        collectable.Type = type;
        collectable.m_Vector3CollectedEvent = &collected;
        join<QuillfenSDK::LinkableObjectRuntimeScriptableCollectionAppender>(io_Root, linkables);
        join<QuillfenSDK::CollectableObjectRuntimeScriptableCollectionAppender>(io_Root, collectables);
        // These three appenders are driven by OnLink and OnUnlink, while the two above keep their
        // default way of joining.
        joinWhenLinked<QuillfenSDK::LinkableObjectRuntimeScriptableCollectionAppender>(io_Root, ball, linked);
        joinWhenLinked<QuillfenSDK::CollectableObjectRuntimeScriptableCollectionAppender>(io_Root, ball, linkedCollectables);
        joinWhenLinked<QuillfenSDK::TransformRuntimeScriptableCollectionAppender>(io_Root, ball, linkedTransforms);
        return ball;
    }

    void Press(engine::Vector2 i_At)
    {
        // The pointer has to be written before the call, since StartLink takes no position and
        // works from this variable.
        mouse.SetValue(i_At);
        link->StartLink();
    }
    void Drag(engine::Vector2 i_At)
    {
        mouse.SetValue(i_At);
        link->UpdateLink();
    }

    // Names of the linked balls, in link order.
    std::string Linked() const
    {
        std::string names;
        for (const auto& ball : linked.Items) {
            // The comma goes in only once there is text before it, so two balls give "a" and then
            // "a,b". An empty reference shows as "-" rather than being dereferenced.
            names += (names.empty() ? "" : ",") + (ball ? ball->GetSceneObject().GetName() : std::string("-"));
        }
        return names;
    }

    // Creates an asset of the given type and name. Tests also use it for extra events and
    // variables of their own.
    template <class T>
    T& asset(const std::string& i_Name)
    {
        return m_Engine.GetAssets().Create<T>(i_Name);
    }

    // Must stay the first data member: members are initialised in declaration order, and the
    // references below call asset(), which uses this engine.
    engine::Engine& m_Engine;
    QuillfenSDK::LinkableObjectRuntimeScriptableCollection& linkables = asset<QuillfenSDK::LinkableObjectRuntimeScriptableCollection>("linkables");
    QuillfenSDK::LinkableObjectRuntimeScriptableCollection& linked = asset<QuillfenSDK::LinkableObjectRuntimeScriptableCollection>("linked");
    QuillfenSDK::CollectableObjectRuntimeScriptableCollection& collectables = asset<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("collectables");
    QuillfenSDK::CollectableObjectRuntimeScriptableCollection& linkedCollectables = asset<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("linkedCollectables");
    QuillfenSDK::TransformRuntimeScriptableCollection& linkedTransforms = asset<QuillfenSDK::TransformRuntimeScriptableCollection>("linkedTransforms");
    QuillfenSDK::FloatScriptableVariable& radius = asset<QuillfenSDK::FloatScriptableVariable>("linkRadius");
    QuillfenSDK::Vector2RuntimeScriptableVariable& mouse = asset<QuillfenSDK::Vector2RuntimeScriptableVariable>("mouse");
    QuillfenSDK::Vector2RuntimeScriptableVariable& linkPoint = asset<QuillfenSDK::Vector2RuntimeScriptableVariable>("linkPoint");
    QuillfenSDK::Vector2RuntimeScriptableVariable& closestPosition = asset<QuillfenSDK::Vector2RuntimeScriptableVariable>("closest");
    QuillfenSDK::TypeVector3Event& collected = asset<QuillfenSDK::TypeVector3Event>("collected");
    // Keyed by the names passed to Ball and WireBall; the constructor fills in "red" and "blue".
    std::map<std::string, QuillfenSDK::CollectableType*> types;
    QuillfenSDK::LinkSystem* link = nullptr;
    QuillfenSDK::CollectableSystem* collector = nullptr;

private:
    template <class Appender, class Collection>
    static Appender& join(engine::SceneObject& io_Ball, Collection& io_Collection)
    {
        auto& appender = io_Ball.AddComponent<Appender>();
        appender.Collection = &io_Collection;
        return appender;
    }
    template <class Appender, class Collection>
    static void joinWhenLinked(engine::SceneObject& io_Ball, QuillfenSDK::LinkableObject& io_Linkable, Collection& io_Collection)
    {
        auto& appender = join<Appender>(io_Ball, io_Collection);
        // Without this the ball would join the linked list on its own instead of waiting for its
        // link callback.
        appender.AutoAppend = false;
        using Base = QuillfenSDK::RuntimeScriptableCollectionAppenderBase<typename Collection::ItemType>;
        // Append and Remove are bound through the base class for the list's item type, so one
        // template serves linkable, collectable and transform lists alike.
        io_Linkable.OnLink.Bind(static_cast<Base&>(appender), &Base::Append);
        io_Linkable.OnUnlink.Bind(static_cast<Base&>(appender), &Base::Remove);
    }
};

} // namespace testsupport
