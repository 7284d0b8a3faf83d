/*
 * Throws short-lived pictures from a point and moves them in code until they fade. Burst creates
 * the scene objects and fills m_Pieces with random starting values; OnLateStep then moves, draws
 * and retires them. It reads m_Settings anew at each step, so a change to gravity or lifetime also
 * reaches pieces already in flight. OnDisable destroys whatever is left.
 */
#include "content/Screens/ScreenBurst.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace BrindleLink::Content {

float ScreenBurst::draw(float i_Min, float i_Max)
{
    // A maximum below the minimum is raised to it, since the distribution requires ordered bounds.
    return std::uniform_real_distribution<float>(i_Min, std::max(i_Min, i_Max))(m_Random);
}

void ScreenBurst::Burst(engine::Vector2 i_At)
{
    if (m_Pictures.empty()) {
        return;
    }
    engine::Scene& scene = GetScene();
    const Settings& s = m_Settings;
    for (int i = 0; i < s.count; ++i) {
        // m_Next runs on from burst to burst, so the sequence does not restart. With 2 pictures
        // and 3 tints, the pairs repeat after 6 pieces.
        const auto& picture = m_Pictures[m_Next % m_Pictures.size()];
        const engine::Color color = m_Colors.empty() ? engine::Color::White() : m_Colors[m_Next % m_Colors.size()];
        ++m_Next;
        auto& object = scene.CreateObject("Piece", &GetSceneObject());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
        auto& image = object.AddComponent<engine::UIImage>();
        image.SetSprite(picture);
        image.SetRaycastTarget(false);
        const engine::Vector2 pixels = picture ? picture->GetPixelSize() : engine::Vector2(1.0f);
        const float height = s.size * draw(0.7f, 1.2f);
        const float angle = draw(-s.spread, s.spread);
        const float speed = draw(s.speedMin, s.speedMax);
        Piece piece;
        piece.image = image;
        piece.position = i_At;
        // Angle 0 points straight up, hence sine for x and cosine for y.
        piece.velocity = {std::sin(angle) * speed, std::cos(angle) * speed + s.upward};
        // The width follows the picture's proportions: 200 by 100 pixels at height 40 gives 80.
        piece.size = {height * pixels.x / std::max(1.0f, pixels.y), height};
        piece.color = color;
        piece.phase = draw(0.0f, 6.2832f);
        piece.spin = draw(-s.spin, s.spin) * 6.2832f;
        piece.angle = s.spin > 0.0f ? draw(0.0f, 6.2832f) : 0.0f;
        m_Pieces.push_back(piece);
    }
    OnLateStep(); // placed before they are first drawn
}

void ScreenBurst::OnLateStep()
{
    const float step = GetScene().GetClock().GetUnscaledDeltaTime();
    const Settings& s = m_Settings;
    engine::Scene& scene = GetScene();
    for (Piece& piece : m_Pieces) {
        piece.age += step;
        piece.velocity.y -= s.gravity * step;
        // Raising to the step keeps the drag independent of the frame rate: two half-second steps
        // leave the same 35% of the speed as one full second.
        piece.velocity *= std::pow(0.35f, step); // the air slows them
        piece.position += piece.velocity * step;
        piece.angle += piece.spin * step;
        if (!piece.image) {
            continue;
        }
        if (piece.age >= s.seconds) {
            scene.Destroy(piece.image->GetSceneObject());
            // The cleared reference marks the piece for the sweep after the loop; erasing it here
            // would break the iteration.
            piece.image = {};
            continue;
        }
        auto* rect = piece.image->GetSceneObject().GetComponent<engine::RectTransform>();
        const float turn = std::cos(piece.phase + piece.age * s.flutter * 6.2832f);
        rect->anchoredPosition = piece.position;
        rect->sizeDelta = {piece.size.x * (0.25f + 0.75f * std::abs(turn)), piece.size.y};
        piece.image->GetTransform().SetLocalRotation(glm::angleAxis(piece.angle, engine::math::kForward));
        const float life = piece.age / std::max(0.001f, s.seconds);
        engine::Color color = piece.color;
        // Opacity is full until 60% of the life, then falls evenly: at 80%, half the tint's alpha
        // is left.
        color.a *= 1.0f - std::clamp((life - 0.6f) / 0.4f, 0.0f, 1.0f);
        piece.image->SetColor(color);
    }
    std::erase_if(m_Pieces, [](const Piece& i_Piece) { return !i_Piece.image; });
}

void ScreenBurst::OnDisable()
{
    for (const Piece& piece : m_Pieces) {
        if (piece.image) {
            GetScene().Destroy(piece.image->GetSceneObject());
        }
    }
    m_Pieces.clear();
}

} // namespace BrindleLink::Content
