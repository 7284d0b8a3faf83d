/*
 * Passes the positions of the linked transforms to the renderer in list order.
 */
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"

#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void TransformLink::updateRenderer()
{
    // An unset first or second entry leaves the renderer untouched, whereas later unset entries
    // are merely left out of the points.
    if (m_LinkedObjects.size() < 2 || !m_LinkedObjects[0] || !m_LinkedObjects[1]) {
        return;
    }
    std::vector<engine::Vector3> points;
    points.reserve(m_LinkedObjects.size());
    for (const auto& linked : m_LinkedObjects) {
        if (linked) {
            points.push_back(linked->GetPosition());
        }
    }
    RequiredReference(m_Renderer, *this, "m_Renderer").SetPositions(points);
}

} // namespace QuillfenSDK
