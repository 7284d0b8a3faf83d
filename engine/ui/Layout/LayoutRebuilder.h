#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a subtree at once instead of in the late step: every
// active layout group from the top down (a parent sizes its children before
// they place theirs), and the content size fitters that have no group.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& io_Root);
};

} // namespace engine
