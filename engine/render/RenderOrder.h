#pragma once

#include "engine/scene/Registry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;

// The enabled renderers of a scene in draw order: lower sorting orders
// first, equal orders in the order they were enabled. Kept up to date as
// renderers come and go, so nothing is sorted per frame: enabling appends to
// the renderers of its sorting order, disabling leaves a hole that is closed
// once holes make up half of them, a new sorting order moves the renderer.
class RenderOrder final : public RegistryBase {
public:
    explicit RenderOrder(Scene&) {}

    void Add(Renderer& io_Renderer);
    void Remove(Renderer& io_Renderer);
    // io_Renderer's sorting order is now another than i_Before.
    void Move(Renderer& io_Renderer, int i_Before);

    std::size_t GetCount() const { return m_Count; }

    // Walks the renderers in draw order, skipping holes.
    class Iterator {
    public:
        Renderer* operator*() const { return (*m_Items)[m_Item]; }
        Iterator& operator++();
        bool operator==(const Iterator& i_Other) const { return m_Bucket == i_Other.m_Bucket && m_Item == i_Other.m_Item; }

    private:
        friend class RenderOrder;
        Iterator(const RenderOrder& i_Order, std::size_t i_Bucket);
        void settle();

        const RenderOrder* m_Order;
        std::size_t m_Bucket;
        std::size_t m_Item = 0;
        const std::vector<Renderer*>* m_Items = nullptr;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, m_Buckets.size()}; }

private:
    struct Bucket {
        int order;
        std::vector<Renderer*> items; // null: a hole
        std::size_t holes = 0;
    };
    Bucket& bucketFor(int i_Order);
    void insert(Bucket& io_Bucket, Renderer& io_Renderer);
    void take(Renderer& io_Renderer, int i_Order);
    static void compact(Bucket& io_Bucket);

    std::vector<Bucket> m_Buckets; // by sorting order, lowest first
    std::size_t m_Count = 0;
    std::uint64_t m_Enabled = 0;
};

} // namespace engine
