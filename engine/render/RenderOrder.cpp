/*
 * Keeps renderers in buckets by sorting order and walks them without sorting per frame. Each
 * renderer stores its own slot, so removal blanks that slot without a search, and whatever shifts
 * items must rewrite the slots. Emptied buckets stay and are skipped. A walk points into the
 * buckets, so the order must not change until it ends.
 */
#include "engine/render/RenderOrder.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

// The reference holds only until another new order is inserted, which can shift or reallocate the
// buckets.
RenderOrder::Bucket& RenderOrder::bucketFor(int i_Order)
{
    auto at = std::lower_bound(m_Buckets.begin(), m_Buckets.end(), i_Order,
                               [](const Bucket& i_Bucket, int i_Wanted) { return i_Bucket.order < i_Wanted; });
    if (at == m_Buckets.end() || at->order != i_Order) {
        at = m_Buckets.insert(at, Bucket{i_Order, {}, 0});
    }
    return *at;
}

void RenderOrder::insert(Bucket& io_Bucket, Renderer& io_Renderer)
{
    // Usually the latest enabled: at the end. A renderer that changed its
    // order keeps its place among the others by when it was enabled.
    auto& items = io_Bucket.items;
    if (!items.empty() && items.back() && items.back()->m_EnabledAt > io_Renderer.m_EnabledAt) {
        // The search below reads through every item, so holes must go first. With stamps 2, 5, 9,
        // a renderer stamped 7 gets slot 2 and 9 moves to slot 3.
        compact(io_Bucket);
        const auto at = std::upper_bound(items.begin(), items.end(), io_Renderer.m_EnabledAt,
                                         [](std::uint64_t i_At, const Renderer* i_Item) { return i_At < i_Item->m_EnabledAt; });
        const auto index = static_cast<std::size_t>(at - items.begin());
        items.insert(at, &io_Renderer);
        for (std::size_t i = index; i < items.size(); ++i) {
            items[i]->m_OrderSlot = i;
        }
    } else {
        io_Renderer.m_OrderSlot = items.size();
        items.push_back(&io_Renderer);
    }
    ++m_Count;
}

void RenderOrder::Add(Renderer& io_Renderer)
{
    io_Renderer.m_EnabledAt = ++m_Enabled;
    insert(bucketFor(io_Renderer.GetSortingOrder()), io_Renderer);
}

void RenderOrder::take(Renderer& io_Renderer, int i_Order)
{
    Bucket& bucket = bucketFor(i_Order);
    bucket.items[io_Renderer.m_OrderSlot] = nullptr;
    ++bucket.holes;
    --m_Count;
    // With four items, the second hole triggers this (2 * 2 >= 4); a lone item triggers it at
    // once.
    if (2 * bucket.holes >= bucket.items.size()) {
        compact(bucket);
    }
}

void RenderOrder::Remove(Renderer& io_Renderer)
{
    take(io_Renderer, io_Renderer.GetSortingOrder());
}

void RenderOrder::Move(Renderer& io_Renderer, int i_Before)
{
    // The getter already returns the new order, so the old slot is reachable only through
    // i_Before.
    take(io_Renderer, i_Before);
    insert(bucketFor(io_Renderer.GetSortingOrder()), io_Renderer);
}

void RenderOrder::compact(Bucket& io_Bucket)
{
    std::erase(io_Bucket.items, nullptr);
    for (std::size_t i = 0; i < io_Bucket.items.size(); ++i) {
        io_Bucket.items[i]->m_OrderSlot = i;
    }
    io_Bucket.holes = 0;
}

RenderOrder::Iterator::Iterator(const RenderOrder& i_Order, std::size_t i_Bucket) : m_Order(&i_Order), m_Bucket(i_Bucket)
{
    settle();
}

void RenderOrder::Iterator::settle()
{
    const auto& buckets = m_Order->m_Buckets;
    while (m_Bucket < buckets.size()) {
        m_Items = &buckets[m_Bucket].items;
        while (m_Item < m_Items->size() && !(*m_Items)[m_Item]) {
            ++m_Item;
        }
        if (m_Item < m_Items->size()) {
            return;
        }
        ++m_Bucket;
        m_Item = 0;
    }
    // Matches what end() holds, so a finished walk compares equal to it.
    m_Items = nullptr;
    m_Item = 0;
}

RenderOrder::Iterator& RenderOrder::Iterator::operator++()
{
    ++m_Item;
    settle();
    return *this;
}

} // namespace engine
