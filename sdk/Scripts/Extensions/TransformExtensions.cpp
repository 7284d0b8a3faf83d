/*
 * Searches a transform hierarchy by name, switches scene objects by an inverted flag and projects
 * points onto 2D rays. The deep search tries the direct lookup at each node before it recurses.
 */
#include "sdk/Scripts/Extensions/TransformExtensions.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string_view>

namespace QuillfenSDK {

namespace {

// The engine's child lookup: a direct child by name, or a path of names.
engine::Transform* findChild(engine::Transform& i_Parent, std::string_view i_Path)
{
    engine::Transform* at = &i_Parent;
    while (at) {
        // For "A/B" the first pass moves to child A and the second looks for B below it. Without a
        // slash the whole remainder is the name and the loop ends; a missing step leaves at null.
        const auto slash = i_Path.find('/');
        const std::string_view name = i_Path.substr(0, slash);
        const auto& children = at->GetChildren();
        const auto hit = std::ranges::find_if(children, [name](const engine::Transform* i_Child) {
            return i_Child->GetSceneObject().GetName() == name;
        });
        at = hit == children.end() ? nullptr : *hit;
        if (slash == std::string_view::npos) {
            return at;
        }
        i_Path.remove_prefix(slash + 1);
    }
    return nullptr;
}

} // namespace

engine::Transform* TransformExtensions::FindDeepChild(engine::Transform* i_Parent, const std::string& i_Name)
{
    if (!i_Parent) {
        return nullptr;
    }
    if (engine::Transform* direct = findChild(*i_Parent, i_Name)) {
        return direct;
    }
    // Each child's whole subtree is searched before the next child's, so a deep match under the
    // first child wins over a shallower one under the second.
    for (engine::Transform* child : i_Parent->GetChildren()) {
        if (engine::Transform* found = FindDeepChild(child, i_Name)) {
            return found;
        }
    }
    return nullptr;
}

void TransformExtensions::reportMiss(const engine::Transform* i_Parent, const std::string& i_Name)
{
    // A null parent is reported with an empty name instead of being dereferenced.
    const std::string parent = i_Parent ? i_Parent->GetSceneObject().GetName() : std::string();
    engine::Engine::Current().GetFaults().Report(
        0, "FindDeepChild didn't find: '" + i_Name + "' on SceneObject: '" + parent + "'");
}

void SceneObjectExtensions::SetInactive(engine::SceneObject& i_SceneObject, bool i_Inactive)
{
    i_SceneObject.SetActive(!i_Inactive);
}

engine::Vector3 RayExtensions::GetClosestPointOnRay(engine::Vector2 i_Origin, engine::Vector2 i_Direction,
                                                    engine::Vector2 i_Point)
{
    const engine::Vector2 toPoint = i_Point - i_Origin;
    // The dot product is a length along the ray only for a unit direction. From (0,0) along (1,0),
    // point (3,4) gives 3 and so (3,0,0); point (-2,4) is clamped to 0 and gives the origin.
    const float along = std::max(i_Direction.x * toPoint.x + i_Direction.y * toPoint.y, 0.0f);
    return {i_Origin.x + i_Direction.x * along, i_Origin.y + i_Direction.y * along, 0.0f};
}

} // namespace QuillfenSDK
