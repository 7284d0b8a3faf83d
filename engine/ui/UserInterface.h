#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/ScreenLayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Scene;
class SceneObject;
class Transform;

// Places, orders and draws a scene's user interface (one per scene, as the
// scene's service: Scene::GetService<UserInterface>()), and answers which
// graphic the pointer hits. The enabled graphics are kept in a registry; each
// refresh walks only the hierarchies that hold one (the rest of the scene,
// such as a chain of a thousand balls, is not visited), placing every
// rectangle from its parent's placement and carrying the canvas layer, the
// groups' alpha and raycast flags and the masks' clip downwards, then sorts
// the enabled graphics into drawing order: canvas layer, graphic sorting
// order, hierarchy order. Nothing is allocated once the lists have grown.
// One graphic per object is drawn (the first). A rectangle turned about the
// z axis (its transform's local rotation) is drawn turned about its pivot,
// with everything under it; the pointer hits what is drawn, masks clip
// upright.
class UserInterface final : public RegistryBase, public ScreenLayer {
public:
    explicit UserInterface(Scene& io_Scene);
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    struct Element {
        Graphic* graphic = nullptr;
        RectTransform::Rect rect; // upright, before the turn
        RenderBatch::ScreenTurn turn;
        Vector2 scale{1.0f};
        float alpha = 1.0f;
        RectTransform::Rect clip;
        bool clipped = false;
        bool blocksRaycasts = true;
        bool interactable = true;
        int layerOrder = 0;
        int sortingOrder = 0;
        std::uint32_t sequence = 0;
    };

    // Places and orders everything on the scene's screen; the result stays
    // valid until the next refresh.
    const std::vector<Element>& Refresh();
    // The elements of the latest refresh, bottom first.
    const std::vector<Element>& GetElements() const { return m_Elements; }
    std::vector<Graphic*> GetDrawOrder() const;

    // The raycast targets under a screen point in the latest refresh, topmost
    // first (outside their masks, or under a group that does not block
    // raycasts, they are not hit).
    void RaycastAll(const Vector2& i_ScreenPosition, std::vector<const Element*>& o_Hits) const;
    const Element* RaycastTop(const Vector2& i_ScreenPosition) const;

    std::size_t GetGraphicCount() const { return m_Graphics.size(); }

    void DrawScreen(RenderBatch& io_Batch, const Vector2& i_ScreenSize) override;

private:
    friend class Graphic;
    void add(Graphic& i_Graphic);
    void remove(Graphic& i_Graphic);

    struct Inherited {
        RectTransform::Placement placement;
        bool placed = false; // under a rectangle
        RenderBatch::ScreenTurn turn;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;
        RectTransform::Rect clip;
        int layerOrder = 0;
    };
    // The user-interface components of an object (the first of each kind,
    // as GetComponent finds them), kept from one refresh to the next in the
    // order the walk met the objects: a dynamic_cast per component and kind
    // at every visit was most of a refresh.
    struct Parts {
        const SceneObject* object = nullptr;
        std::uint64_t stamp = 0; // the object's components stamp when found
        const CanvasGroup* group = nullptr;
        const RectTransform* rect = nullptr;
        const Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        const RectMask* mask = nullptr;
    };
    const Parts& partsOf(const SceneObject& i_Object);
    void visit(const Transform& i_Transform, const Inherited& i_Parent);
    bool hits(const Element& i_Element, const Vector2& i_ScreenPosition) const;

    std::vector<Element> m_Elements;
    std::vector<Graphic*> m_Graphics;        // enabled, in the order they were enabled
    std::vector<const Transform*> m_Holders; // the roots above them, sorted, during a refresh
    std::vector<Parts> m_Parts;              // of the objects the latest walk visited, in its order
    std::size_t m_PartsVisited = 0;          // during a walk
    RectTransform::Placement m_Screen;
    Vector2 m_ScreenSize{1.0f};
    Scene& m_Scene;
};

} // namespace engine
