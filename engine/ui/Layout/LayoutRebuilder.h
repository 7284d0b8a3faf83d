#pragma once

namespace engine {

class RectTransform;
class SceneObject;

// Lays user-interface rectangles out. Objects with an active layout group or
// content size fitter form chains (such an object and those of its children
// that have one too, and so on down); each chain is laid out in one pass:
// first every fitter takes its content's size, the innermost first, so that
// a column sized to its rows is measured before its parent places it; then
// the groups place their children from the top down, so a child that lays
// out its own children does so inside the size its parent gave it. The
// frame's late step runs this for each chain from its head (whose parent is
// no part of a chain); ForceRebuildLayoutImmediate does it now for every
// chain in a subtree.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& io_Root);

    // True when the object's parent takes part in layout, so the object's
    // group or fitter is laid out with the parent's chain; otherwise the late
    // step of its group (or, without one, its fitter) lays its chain out.
    static bool IsInsideLayoutChain(const SceneObject& i_Object);
    static void RebuildChain(SceneObject& io_Head);
};

} // namespace engine
