/*
 * Lists a drawable in its scene's ScreenOrder while it is enabled.
 */
#include "engine/render/ScreenDrawable.h"

#include "engine/render/ScreenOrder.h"
#include "engine/scene/Scene.h"

namespace engine {

void ScreenDrawable::SetSortingOrder(int i_Order)
{
    // Reorder only clears a flag, so however many orders change, the next Get sorts once.
    if (m_Listed && i_Order != m_SortingOrder) {
        GetScene().GetService<ScreenOrder>().Reorder();
    }
    m_SortingOrder = i_Order;
}

void ScreenDrawable::OnEnable()
{
    GetScene().GetService<ScreenOrder>().Add(*this);
    m_Listed = true;
}

void ScreenDrawable::OnDisable()
{
    GetScene().GetService<ScreenOrder>().Remove(*this);
    m_Listed = false;
}

} // namespace engine
