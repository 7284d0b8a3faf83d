#pragma once

#include "engine/scene/Component.h"

#include <cstddef>

namespace engine {

class RenderBatch;

// Something drawn in screen pixels on top of the game world (the user
// interface's graphics derive from it). While enabled it is drawn every frame
// after the world's renderers, lower sorting orders first and equal orders in
// hierarchy order (a parent before its children, siblings in order); the
// scene keeps them in that order (ScreenOrder).
class ScreenDrawable : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order);

    // Adds this element's triangles to the frame, in screen pixels.
    virtual void DrawOnScreen(RenderBatch& io_Batch) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ScreenOrder;
    int m_SortingOrder = 0;
    bool m_Listed = false;
    std::size_t m_OrderSlot = 0; // its place in the scene's ScreenOrder while listed
};

} // namespace engine
