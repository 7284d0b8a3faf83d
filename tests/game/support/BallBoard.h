/*
 * Sets up loose collectable balls for tests of effects that search and collect them. The
 * constructor makes three types, red, blue and green, in the engine's asset library; Ball then
 * places an object in the scene, gives it one of those types and adds it to the shared list. When
 * a ball is collected its callback appends its name, so the names come out in collecting order.
 */
#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "sdk/Scripts/Types/CollectableType.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Loose balls of a few types in the list of collectables, for effects that
// search and collect that list. Collecting a ball records its name.
class BallBoard {
    engine::Engine& m_Engine; // first: the members below are made from it

public:
    // All three types share one bright and one dark colour variable, so a colour written there
    // cannot be told apart by type.
    explicit BallBoard(engine::Engine& i_Engine) : m_Engine(i_Engine)
    {
        auto& assets = i_Engine.GetAssets();
        auto& bright = assets.Create<QuillfenSDK::ColorRuntimeScriptableVariable>("bright");
        auto& dark = assets.Create<QuillfenSDK::ColorRuntimeScriptableVariable>("dark");
        for (const char* name : {"red", "blue", "green"}) {
            auto& type = assets.Create<QuillfenSDK::CollectableType>(name, engine::Ref<engine::Sprite>(), engine::Color(1, 1, 1),
                                                                     engine::Color(0, 0, 0));
            type.m_BrightColorVariable = &bright;
            type.m_DarkColorVariable = &dark;
            m_Types[name] = &type;
        }
    }

    // The type must be one of the three names made above; at throws std::out_of_range for any
    // other.
    QuillfenSDK::CollectableObject& Ball(const std::string& i_Name, engine::Vector3 i_Position, const std::string& i_Type = "red")
    {
        auto& object = m_Engine.GetScene().CreateObject(i_Name);
        object.GetTransform().SetPosition(i_Position);
        auto& ball = object.AddComponent<QuillfenSDK::CollectableObject>();
        ball.Type = m_Types.at(i_Type);
        ball.m_Vector3CollectedEvent = &Collected;
        // The callback keeps a pointer to this board, so the board must stay where it is and
        // outlive its balls. The name is copied, since the argument may be gone by the time of
        // collecting.
        ball.OnCollect.BindCall(ball, [this, i_Name] { m_CollectedNames.push_back(i_Name); });
        // The list is filled here by hand; a ball created elsewhere would have to be added to
        // Balls as well.
        Balls.Add(&ball);
        return ball;
    }

    engine::Ref<QuillfenSDK::CollectableType> Type(const std::string& i_Name) const { return m_Types.at(i_Name); }
    const std::vector<std::string>& CollectedNames() const { return m_CollectedNames; }

    QuillfenSDK::CollectableObjectRuntimeScriptableCollection& Balls =
        m_Engine.GetAssets().Create<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("balls");
    QuillfenSDK::TypeVector3Event& Collected = m_Engine.GetAssets().Create<QuillfenSDK::TypeVector3Event>("collected");

private:
    // Plain pointers to assets made through the library; the map deletes nothing.
    std::map<std::string, QuillfenSDK::CollectableType*> m_Types;
    std::vector<std::string> m_CollectedNames;
};

} // namespace testsupport
