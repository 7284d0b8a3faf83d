#include "engine/render/ScreenOrder.h"

#include "engine/render/ScreenDrawable.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

void ScreenOrder::Add(ScreenDrawable& io_Drawable)
{
    io_Drawable.m_OrderSlot = m_Items.size();
    m_Items.push_back(&io_Drawable);
    m_Sorted = false;
}

void ScreenOrder::Remove(ScreenDrawable& io_Drawable)
{
    m_Items[io_Drawable.m_OrderSlot] = nullptr;
    ++m_Holes;
}

namespace {
std::size_t depthOf(const Transform& i_Transform)
{
    std::size_t depth = 0;
    for (const Transform* t = i_Transform.GetParent(); t; t = t->GetParent()) {
        ++depth;
    }
    return depth;
}
} // namespace

bool ScreenOrder::IsBefore(const Transform& i_A, const Transform& i_B)
{
    // Up to the same depth (an ancestor comes first), then up to the
    // children of a common parent (or two roots), whose places decide.
    const Transform* a = &i_A;
    const Transform* b = &i_B;
    std::size_t depthA = depthOf(i_A);
    std::size_t depthB = depthOf(i_B);
    for (; depthA > depthB; --depthA) {
        a = a->GetParent();
    }
    for (; depthB > depthA; --depthB) {
        b = b->GetParent();
    }
    if (a == b) {
        return &i_A != &i_B && a == &i_A;
    }
    while (a->GetParent() != b->GetParent()) {
        a = a->GetParent();
        b = b->GetParent();
    }
    return a->GetSiblingIndex() < b->GetSiblingIndex();
}

bool ScreenOrder::drawnBefore(const ScreenDrawable* i_A, const ScreenDrawable* i_B)
{
    if (i_A->GetSortingOrder() != i_B->GetSortingOrder()) {
        return i_A->GetSortingOrder() < i_B->GetSortingOrder();
    }
    return IsBefore(i_A->GetTransform(), i_B->GetTransform());
}

const std::vector<ScreenDrawable*>& ScreenOrder::Get()
{
    bool moved = m_Holes > 0;
    if (moved) {
        std::erase(m_Items, nullptr);
        m_Holes = 0;
    }
    // Neighbours in order mean the whole list is; the hierarchy can change
    // without telling us, so they are checked each time (no allocation).
    for (std::size_t i = 1; m_Sorted && i < m_Items.size(); ++i) {
        m_Sorted = !drawnBefore(m_Items[i], m_Items[i - 1]);
    }
    if (!m_Sorted) {
        std::stable_sort(m_Items.begin(), m_Items.end(), drawnBefore);
        m_Sorted = true;
        moved = true;
    }
    for (std::size_t i = 0; moved && i < m_Items.size(); ++i) {
        m_Items[i]->m_OrderSlot = i;
    }
    return m_Items;
}

} // namespace engine
