#pragma once

#include "engine/scene/Registry.h"

#include <cstddef>
#include <vector>

namespace engine {

class Scene;
class ScreenDrawable;
class Transform;

// The enabled screen drawables of a scene in draw order: lower sorting
// orders first, equal orders in hierarchy order (a parent before its
// children, siblings in order). Kept between frames instead of sorted every
// frame: disabling leaves a hole (closed on the next look), and the order is
// sorted again only when something was added, a sorting order changed, or a
// check of neighbours finds that the hierarchy moved under equal orders.
class ScreenOrder final : public RegistryBase {
public:
    explicit ScreenOrder(Scene&) {}

    void Add(ScreenDrawable& io_Drawable);
    void Remove(ScreenDrawable& io_Drawable);
    // A listed drawable's sorting order changed.
    void Reorder() { m_Sorted = false; }

    // The drawables in draw order. Holes left by drawables disabled since are
    // null; the list stays valid until the next call.
    const std::vector<ScreenDrawable*>& Get();

    // True when i_A comes before i_B in the hierarchy (false for the same one).
    static bool IsBefore(const Transform& i_A, const Transform& i_B);

private:
    static bool drawnBefore(const ScreenDrawable* i_A, const ScreenDrawable* i_B);

    std::vector<ScreenDrawable*> m_Items;
    std::size_t m_Holes = 0;
    bool m_Sorted = true;
};

} // namespace engine
