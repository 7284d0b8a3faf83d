/*
 * Styles the live link in the late step and leaves a shaking copy behind when a link is dropped.
 * The copy is one root holding new lines and rings; a tween moves the root, and ShakenLines passes
 * that movement on to the line points. The colour, the length and the ring places are all read
 * from the linked list, so ShowDropped must run before that list is cleared.
 */
#include "content/LinkLook.h"

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <string>

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

namespace {

// Lines are drawn through world points, so the shaking root carries its
// lines' points along itself (its rings are children and follow anyway).
class ShakenLines final : public engine::Component {
public:
    // Stores the points as they are now, so a line must have its positions before it is added.
    void Add(engine::LineRenderer& i_Line) { m_Lines.push_back({engine::Ref<engine::LineRenderer>(i_Line), i_Line.GetPositions()}); }

protected:
    void OnLateStep() override
    {
        // The root starts at its parent's origin; the shake moves it about there.
        const engine::Vector3 offset = GetTransform().GetLocalPosition();
        for (auto& [line, points] : m_Lines) {
            if (!line) {
                continue;
            }
            // Starts from the stored points each time, so offsets do not pile up: with offsets of
            // 0.1 and then 0.05, a point at x = 2 goes to 2.1 and then 2.05, not 2.15.
            m_Moved.assign(points.begin(), points.end());
            for (engine::Vector3& point : m_Moved) {
                point += offset;
            }
            line->SetPositions(m_Moved);
        }
    }

private:
    struct Line {
        engine::Ref<engine::LineRenderer> renderer;
        std::vector<engine::Vector3> points;
    };
    std::vector<Line> m_Lines;
    std::vector<engine::Vector3> m_Moved;
};

} // namespace

engine::Color LinkLook::LinkColor() const
{
    for (const auto& ball : RequiredReference(m_Linked, *this, "m_Linked").Items) {
        // Empty entries and balls without a collectable type are passed over, so a later ball can
        // still give the colour.
        if (const auto type = ball ? engine::RefCast<QuillfenSDK::CollectableType>(ball->GetType()) : engine::Ref<QuillfenSDK::CollectableType>()) {
            return type->GetBrightColor();
        }
    }
    return m_UntypedColor;
}

void LinkLook::OnLateStep()
{
    const int length = RequiredReference(m_Linked, *this, "m_Linked").GetItemCount();
    RequiredReference(m_Count, *this, "m_Count").GetSceneObject().SetActive(length > 0);
    if (length == 0) {
        return;
    }
    const engine::Color color = LinkColor();
    // Repeated in each late step, so a line added as the link grows takes the colour too.
    for (const auto& line : RequiredReference(m_Lines, *this, "m_Lines").GetTransformLinks()) {
        if (line && line->m_Renderer) {
            line->m_Renderer->SetColor(color);
        }
    }
    showCount(length);
}

void LinkLook::showCount(int i_Length)
{
    const engine::Camera* camera = engine::Camera::GetMain(GetScene());
    if (!camera) {
        // Without a main camera the count keeps its last place and text.
        return;
    }
    const engine::Vector2 point = RequiredReference(m_LinkPoint, *this, "m_LinkPoint").GetValue();
    const engine::Vector3 screen = camera->WorldToScreenPoint({point.x, point.y, 0.0f});
    const engine::Screen& size = GetScene().GetScreen();
    const float scale = RequiredReference(m_Canvas, *this, "m_Canvas")
                            .GetScaleFactor(static_cast<float>(size.GetWidth()), static_cast<float>(size.GetHeight()));
    // Dividing by the scale turns screen pixels into canvas units, and the lift is added in those
    // units. At a scale of 2, a screen y of 600 becomes 300 + 150 = 450.
    m_Count->anchoredPosition = {screen.x / scale, screen.y / scale + m_CountLift};
    RequiredReference(m_CountText, *this, "m_CountText").SetText(std::to_string(i_Length));
}

void LinkLook::ShowDropped()
{
    auto& linked = RequiredReference(m_Linked, *this, "m_Linked");
    if (linked.GetItemCount() == 0) {
        return;
    }
    // With no level the copy gets no parent, and only the timed destroy below removes it.
    engine::Transform* level = m_Level ? m_Level->GetValue().Get() : nullptr;
    engine::Scene& scene = GetScene();
    auto& copy = scene.CreateObject("Dropped Link", level ? &level->GetSceneObject() : nullptr);
    auto& shaken = copy.AddComponent<ShakenLines>();
    const engine::Color color = LinkColor();
    for (const auto& line : RequiredReference(m_Lines, *this, "m_Lines").GetTransformLinks()) {
        if (!line || !line->m_Renderer) {
            continue;
        }
        const engine::LineRenderer& drawn = *line->m_Renderer;
        auto& piece = scene.CreateObject("Line", &copy).AddComponent<engine::LineRenderer>();
        piece.SetWidth(drawn.GetWidth());
        piece.SetColor(color);
        piece.SetSortingOrder(drawn.GetSortingOrder());
        piece.SetPositions(drawn.GetPositions());
        // Comes after SetPositions, since Add reads the line's points.
        shaken.Add(piece);
    }
    for (const auto& ball : linked.Items) {
        if (ball && m_Ring) {
            auto& ring = scene.CreateObject("Ring", &copy);
            // Set in world space while the root is still unshaken; as a child, the ring then moves
            // with it.
            ring.GetTransform().SetPosition(ball->GetTransform().GetPosition());
            auto& picture = ring.AddComponent<engine::SpriteRenderer>();
            picture.SetSprite(m_Ring);
            picture.SetSortingOrder(m_RingOrder);
        }
    }
    engine::tween::ShakePosition(copy.GetTransform(), m_ShakeSeconds, engine::Vector3(m_ShakeStrength, m_ShakeStrength * 0.3f, 0.0f), 30.0f,
                                 20.0f, true);
    // The delay equals the shake's length, so the copy disappears as the shake ends.
    scene.Destroy(copy, m_ShakeSeconds);
    OnDropped.Invoke();
}

} // namespace BrindleLink::Content
