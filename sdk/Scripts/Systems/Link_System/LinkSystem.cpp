/*
 * Derives a link point from the pointer, held within reach of the nearest linked ball, and offers
 * the linkable ball closest to that point to the link. StartLink links the first ball and takes
 * its type, while UpdateLink adds at most one ball per call. Both run updateLinkPoint first,
 * because it checks the references they then use directly and refreshes the point they search
 * from.
 */
#include "sdk/Scripts/Systems/Link_System/LinkSystem.h"

#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <glm/geometric.hpp>

namespace QuillfenSDK {

namespace {

engine::Vector2 planar(const engine::Vector3& i_Position) { return {i_Position.x, i_Position.y}; }
engine::Vector3 atDepthZero(const engine::Vector2& i_Point) { return {i_Point.x, i_Point.y, 0.0f}; }

} // namespace

void LinkSystem::OnEnable()
{
    const float radius = RequiredReference(m_LinkRadius, *this, "m_LinkRadius").GetValue();
    // Squared so that UpdateLink can compare squared distances: a radius of 2 is stored as 4.
    m_LinkRadiusSqr = radius * radius;
}

bool LinkSystem::findClosestLinkable(engine::Vector2 i_LinkPoint, const LinkableObjectRuntimeScriptableCollection& i_Collection,
                                     engine::Ref<LinkableObject>& o_Linkable) const
{
    o_Linkable = i_Collection.GetClosestObject(atDepthZero(i_LinkPoint));
    return o_Linkable.IsSet();
}

void LinkSystem::updateLinkPoint()
{
    const engine::Vector2 mouse = RequiredReference(m_MousePosition, *this, "m_MousePosition").GetValue();
    auto& linkPoint = RequiredReference(m_LinkPoint, *this, "m_LinkPoint");
    auto& closestPosition = RequiredReference(m_ClosestLinkObjectPosition, *this, "m_ClosestLinkObjectPosition");

    engine::Ref<LinkableObject> closest;
    if (!findClosestLinkable(mouse, RequiredReference(m_LinkedObjects, *this, "m_LinkedObjects"), closest)) {
        // With nothing linked there is no ball to hold the point back, so StartLink searches
        // around the pointer itself.
        closestPosition.SetValue(mouse);
        linkPoint.SetValue(mouse);
        return;
    }
    const engine::Vector3 c = closest->GetTransform().GetPosition();
    closestPosition.SetValue(planar(c));

    const engine::Vector3 d = atDepthZero(mouse) - c;
    const float distance = glm::length(d);
    // With a radius of 2 the reach is 1.4: for a ball at depth zero, a pointer 1 away is used as
    // it is, and one 5 away is pulled back to 1.4 along the same direction.
    const float reach = m_LinkRadius->GetValue() - kReachInset;
    if (distance <= reach) {
        linkPoint.SetValue(mouse);
        return;
    }
    // A vanishing distance gets here only when the reach is about zero or negative; the zero
    // direction avoids the division and puts the point on the ball.
    const engine::Vector3 direction = distance > 0.00001f ? d / distance : engine::Vector3(0.0f);
    linkPoint.SetValue(planar(c) + planar(direction) * reach);
}

void LinkSystem::StartLink()
{
    updateLinkPoint();
    engine::Ref<LinkableObject> start;
    if (!findClosestLinkable(m_LinkPoint->GetValue(), RequiredReference(m_LinkableObjects, *this, "m_LinkableObjects"), start)) {
        return;
    }
    m_ClosestLinkObjectPosition->SetValue(planar(start->GetTransform().GetPosition()));
    m_LinkType = start->GetType();
    start->Link();
    // Repeated because the callbacks of Link can put the ball into the linked list, and the point
    // is then held to that ball.
    updateLinkPoint();
}

void LinkSystem::UpdateLink()
{
    updateLinkPoint();
    engine::Ref<LinkableObject> candidate;
    if (!findClosestLinkable(m_LinkPoint->GetValue(), RequiredReference(m_LinkableObjects, *this, "m_LinkableObjects"), candidate)) {
        return;
    }
    // The nearest ball decides: one of another type blocks this step rather
    // than letting the link skip to a farther ball.
    if (m_LinkType && candidate->GetType() && candidate->GetType() != m_LinkType) {
        return;
    }
    if (!m_LinkType) {
        m_LinkType = candidate->GetType();
    }
    const engine::Vector3 position = candidate->GetTransform().GetPosition();
    // Linking changes the list; nothing of it is read after that.
    for (const auto& linked : m_LinkedObjects->Items) {
        // Being near any linked ball is enough, not just the latest. A candidate already in the
        // list matches itself at distance zero, and its Link call then does nothing.
        if (linked && engine::math::SqrDistance(linked->GetTransform().GetPosition(), position) <= m_LinkRadiusSqr) {
            candidate->Link();
            return;
        }
    }
}

void LinkSystem::Clear()
{
    // OnDisable comes through here too, so an unset list just means there is nothing to unlink.
    if (!m_LinkedObjects) {
        return;
    }
    // Unlinking takes each ball out of the list, so walk a copy.
    for (const auto& linked : m_LinkedObjects->CopyItems(false)) {
        if (linked) {
            linked->Unlink();
        }
    }
}

} // namespace QuillfenSDK
