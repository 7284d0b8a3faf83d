#include "engine/ui/Layout/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

namespace {
struct Node {
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    bool TakesPart() const { return fitter || group; }
};

// An object's live layout components (none without a rectangle). Most
// objects have neither, which one lookup tells.
Node partsOf(const SceneObject& i_Object)
{
    LayoutController* first = i_Object.GetComponent<LayoutController>();
    if (!first) {
        return {};
    }
    Node node;
    if (auto* group = dynamic_cast<LayoutGroup*>(first)) {
        node = {i_Object.GetComponent<ContentSizeFitter>(), group};
    } else {
        node = {static_cast<ContentSizeFitter*>(first), i_Object.GetComponent<LayoutGroup>()};
    }
    if (node.fitter && !node.fitter->IsActiveAndEnabled()) {
        node.fitter = nullptr;
    }
    if (node.group && !node.group->IsActiveAndEnabled()) {
        node.group = nullptr;
    }
    return node.TakesPart() && i_Object.GetComponent<RectTransform>() ? node : Node{};
}

// The chain from an object down, a parent before its children.
void collect(const SceneObject& i_Object, const Node& i_Node, std::vector<Node>& o_Chain)
{
    o_Chain.push_back(i_Node);
    for (const Transform* child : i_Object.GetTransform().GetChildren()) {
        if (const Node node = partsOf(child->GetSceneObject()); node.TakesPart()) {
            collect(child->GetSceneObject(), node, o_Chain);
        }
    }
}

void rebuildAll(SceneObject& io_Object, bool i_IsRoot)
{
    if (partsOf(io_Object).TakesPart() && (i_IsRoot || !LayoutRebuilder::IsInsideLayoutChain(io_Object))) {
        LayoutRebuilder::RebuildChain(io_Object);
    }
    for (Transform* child : io_Object.GetTransform().GetChildren()) {
        if (child->GetSceneObject().IsActiveSelf()) {
            rebuildAll(child->GetSceneObject(), false);
        }
    }
}
} // namespace

bool LayoutRebuilder::IsInsideLayoutChain(const SceneObject& i_Object)
{
    const Transform* parent = i_Object.GetTransform().GetParent();
    return parent && partsOf(parent->GetSceneObject()).TakesPart();
}

void LayoutRebuilder::RebuildChain(SceneObject& io_Head)
{
    // Kept between calls so a frame's layout allocates nothing (one thread).
    static std::vector<Node> chain;
    chain.clear();
    collect(io_Head, partsOf(io_Head), chain);
    // Sizes bottom-up: after its descendants (later in the chain) each
    // fitter measures content that is already fitted.
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        if (node->fitter) {
            node->fitter->Apply();
        }
    }
    // Places top-down: each group inside the size its parent gave it.
    for (const Node& node : chain) {
        if (node.group) {
            node.group->layOutChildren();
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& io_Root)
{
    if (io_Root.GetSceneObject().IsActiveInHierarchy()) {
        rebuildAll(io_Root.GetSceneObject(), true);
    }
}

} // namespace engine
