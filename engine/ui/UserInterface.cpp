/*
 * Turns a scene's enabled graphics into a flat list of placed elements in drawing order, which
 * both drawing and pointer queries then read. A refresh climbs from each graphic to its root,
 * walks those roots depth first with a copied state that parents hand to their children, and sorts
 * what it collected. Drawing refreshes first, whereas the raycasts and the draw order use the
 * latest refresh as it stands, so they need one to have run before them.
 */
#include "engine/ui/UserInterface.h"

#include "engine/render/RenderBatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine {

UserInterface::UserInterface(Scene& io_Scene) : m_Scene(io_Scene)
{
    // Listed for as long as the scene lives: both go with it.
    m_Scene.GetRegistry<ScreenLayer>().Add(*this);
}

void UserInterface::add(Graphic& i_Graphic)
{
    m_Graphics.push_back(&i_Graphic);
}

// Erasing shifts the later elements down, so element pointers obtained from a raycast must not be
// kept across a removal, just as they must not be kept across a refresh.
void UserInterface::remove(Graphic& i_Graphic)
{
    std::erase(m_Graphics, &i_Graphic);
    // A graphic that goes between a refresh and its use must not be reached.
    std::erase_if(m_Elements, [&](const Element& i_Element) { return i_Element.graphic == &i_Graphic; });
}

const std::vector<UserInterface::Element>& UserInterface::Refresh()
{
    // Cleared before the early return, so a scene whose last graphic was disabled yields an empty
    // list instead of the previous one.
    m_Elements.clear();
    const Screen& screen = m_Scene.GetScreen();
    m_ScreenSize = {static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight())};
    if (m_Graphics.empty()) {
        return m_Elements;
    }
    // One entry per graphic, so a root holding several appears several times; that does no harm,
    // since the list is only searched. It is sorted by address for the binary search, which says
    // nothing about drawing order.
    m_Holders.clear();
    for (const Graphic* graphic : m_Graphics) {
        const Transform* root = &graphic->GetTransform();
        while (root->GetParent()) {
            root = root->GetParent();
        }
        m_Holders.push_back(root);
    }
    std::sort(m_Holders.begin(), m_Holders.end());
    Inherited top;
    top.placement.rect.max = m_ScreenSize;
    m_Screen = top.placement;
    // In the scene's root order, so the hierarchy order is the same as a walk of everything.
    m_PartsVisited = 0;
    for (const Transform* root : m_Scene.GetRoots()) {
        if (std::binary_search(m_Holders.begin(), m_Holders.end(), root)) {
            visit(*root, top);
        }
    }
    // Drops entries left over from a longer earlier walk, so the cache holds exactly the objects
    // visited this time.
    m_Parts.resize(m_PartsVisited);
    // Later elements are drawn over earlier ones. Layer order decides first: a graphic with layer
    // 0 and sorting order 5 comes before one with layer 1 and sorting order 0. The sequence is
    // unique within a refresh, so no two elements tie and the unstable sort still gives a fixed
    // order.
    std::sort(m_Elements.begin(), m_Elements.end(), [](const Element& i_A, const Element& i_B) {
        if (i_A.layerOrder != i_B.layerOrder) {
            return i_A.layerOrder < i_B.layerOrder;
        }
        if (i_A.sortingOrder != i_B.sortingOrder) {
            return i_A.sortingOrder < i_B.sortingOrder;
        }
        return i_A.sequence < i_B.sequence;
    });
    return m_Elements;
}

// The cache is matched by position in the walk, not searched by object. If a new object appears at
// position 3, the entries from there on no longer match their objects and are looked up again,
// once; the next unchanged walk reuses them all.
const UserInterface::Parts& UserInterface::partsOf(const SceneObject& i_Object)
{
    const std::size_t at = m_PartsVisited++;
    if (at == m_Parts.size()) {
        m_Parts.emplace_back();
    }
    Parts& parts = m_Parts[at];
    // The same object as at this point of the last walk, with the same
    // components: what was found holds, unless a component found is to be
    // destroyed (GetComponent passes over those).
    const auto going = [](const Component* i_Component) { return i_Component && i_Component->IsDestroying(); };
    if (parts.object == &i_Object && parts.stamp == i_Object.GetComponentsStamp() && !going(parts.group) &&
        !going(parts.rect) && !going(parts.canvas) && !going(parts.graphic) && !going(parts.mask)) {
        return parts;
    }
    parts = {&i_Object,
             i_Object.GetComponentsStamp(),
             i_Object.GetComponent<CanvasGroup>(),
             i_Object.GetComponent<RectTransform>(),
             i_Object.GetComponent<Canvas>(),
             i_Object.GetComponent<Graphic>(),
             i_Object.GetComponent<RectMask>()};
    return parts;
}

// Works on its own copy of the parent's state, so what one object changes reaches its descendants
// but not its siblings. An inactive object ends the walk of its whole branch.
void UserInterface::visit(const Transform& i_Transform, const Inherited& i_Parent)
{
    const SceneObject& object = i_Transform.GetSceneObject();
    if (!object.IsActiveSelf()) {
        return;
    }
    // Copied: the list may grow while the children are visited.
    const Parts parts = partsOf(object);
    Inherited own = i_Parent;
    // Groups work through objects without a rectangle too.
    if (const CanvasGroup* group = parts.group; group && group->IsActiveAndEnabled()) {
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, while a flag once cleared stays
        // cleared for everything below.
        own.alpha *= group->alpha;
        own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts;
        own.interactable = own.interactable && group->interactable;
    }
    if (const RectTransform* rect = parts.rect) {
        // An object without a rectangle passes the state on unchanged, so a rectangle beneath it
        // is placed in the nearest rectangle above, or in the screen when there is none.
        own.placement = rect->PlaceIn(i_Parent.placed ? i_Parent.placement : m_Screen);
        own.placed = true;
        const Quaternion& rotation = i_Transform.GetLocalRotation();
        if (rotation.z != 0.0f) {
            // The pivot is a fraction of the upright rectangle: a minimum of (100, 50), a size of
            // (200, 40) and a pivot of (0.5, 0.5) give the point (200, 70).
            const Vector2 pivotPoint = own.placement.rect.min + own.placement.rect.Size() * rect->pivot;
            own.turn = own.turn.About(pivotPoint, glm::roll(rotation));
        }
        // A canvas nested under a rectangle keeps the inherited layer unless it overrides sorting.
        // The parent's flag is tested because the object's own was just set.
        if (const Canvas* canvas = parts.canvas; canvas && canvas->IsActiveAndEnabled() &&
                                                                  (canvas->overrideSorting || !i_Parent.placed)) {
            own.layerOrder = canvas->sortingOrder;
        }
        if (Graphic* graphic = parts.graphic; graphic && graphic->IsActiveAndEnabled()) {
            Element element;
            element.graphic = graphic;
            element.rect = own.placement.rect;
            element.turn = own.turn;
            element.scale = own.placement.childScale;
            element.alpha = own.alpha;
            element.clip = own.clip;
            element.clipped = own.clipped;
            element.blocksRaycasts = own.blocksRaycasts;
            element.interactable = own.interactable;
            element.layerOrder = own.layerOrder;
            element.sortingOrder = graphic->GetSortingOrder();
            // Counts the elements pushed so far, so a parent precedes its children and, on equal
            // orders, they are drawn over it.
            element.sequence = static_cast<std::uint32_t>(m_Elements.size());
            m_Elements.push_back(element);
        }
        // The mask clips the children, not its own graphic.
        if (const RectMask* mask = parts.mask; mask && mask->IsActiveAndEnabled()) {
            // The first mask replaces the clip, which means nothing until the clipped flag is set;
            // deeper masks can only narrow it. Spans of 0 to 100 and 60 to 150 leave 60 to 100.
            own.clip = own.clipped ? own.clip.Intersection(own.placement.rect) : own.placement.rect;
            own.clipped = true;
        }
    }
    for (const Transform* child : i_Transform.GetChildren()) {
        visit(*child, own);
    }
}

std::vector<Graphic*> UserInterface::GetDrawOrder() const
{
    std::vector<Graphic*> order;
    for (const Element& element : m_Elements) {
        order.push_back(element.graphic);
    }
    return order;
}

// The clip is tested with the point as given, because masks stay upright, but the hit rectangle
// with the point turned back, because that rectangle is stored before its turn.
bool UserInterface::hits(const Element& i_Element, const Vector2& i_ScreenPosition) const
{
    return i_Element.graphic->IsRaycastTarget() && i_Element.blocksRaycasts &&
           (!i_Element.clipped || i_Element.clip.Contains(i_ScreenPosition)) &&
           i_Element.graphic->GetHitRect(i_Element.rect, m_ScreenSize).Contains(i_Element.turn.Inverse(i_ScreenPosition));
}

void UserInterface::RaycastAll(const Vector2& i_ScreenPosition, std::vector<const Element*>& o_Hits) const
{
    o_Hits.clear();
    // Runs against the drawing order, so the first hit is the one drawn last.
    for (auto it = m_Elements.rbegin(); it != m_Elements.rend(); ++it) {
        if (hits(*it, i_ScreenPosition)) {
            o_Hits.push_back(&*it);
        }
    }
}

const UserInterface::Element* UserInterface::RaycastTop(const Vector2& i_ScreenPosition) const
{
    for (auto it = m_Elements.rbegin(); it != m_Elements.rend(); ++it) {
        if (hits(*it, i_ScreenPosition)) {
            return &*it;
        }
    }
    return nullptr;
}

void UserInterface::DrawScreen(RenderBatch& io_Batch, const Vector2& i_ScreenSize)
{
    // The render system's area is the scene's screen.
    (void)i_ScreenSize;
    Refresh();
    for (const Element& element : m_Elements) {
        Graphic::DrawArgs args;
        args.rect = element.rect;
        args.scale = element.scale;
        args.color = element.graphic->GetColor();
        args.color.a *= element.alpha;
        args.screenSize = m_ScreenSize;
        // Skips only the drawing: the element stays in the list, and a fully transparent graphic
        // can still be hit.
        if (args.color.a <= 0.0f) {
            continue;
        }
        if (element.clipped) {
            const SDL_FRect clip{element.clip.min.x, element.clip.min.y, element.clip.Size().x, element.clip.Size().y};
            io_Batch.SetClip(&clip);
        } else {
            io_Batch.SetClip(nullptr);
        }
        io_Batch.SetScreenTurn(element.turn);
        element.graphic->Draw(io_Batch, args);
    }
    // Leaves the batch unturned and unclipped for whatever is drawn after the interface.
    io_Batch.SetScreenTurn({});
    io_Batch.SetClip(nullptr);
}

} // namespace engine
