/*
 * Dresses the two end panels and animates them as they show. WinCelebration::Dress adds the
 * component, stars and confetti to a win panel once and binds Play to the panel's showing; Play
 * then rebuilds one timeline on every showing, which drives the card, the two bursts and the stars
 * together. The lose panel needs no component of its own: its face is moved by a callback bound to
 * the same kind of event.
 */
#include "content/Screens/EndPanelLooks.h"

#include "content/Screens/FullBleed.h"
#include "content/Screens/ScreenArt.h"
#include "content/Screens/ScreenKit.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

// Any run still in progress is ended first, so a panel shown twice in quick succession does not
// have two timelines scaling the same card and stars. The start poses are set directly, ahead of
// the tweens that leave them.
void WinCelebration::Play()
{
    m_Timeline.Kill(true);
    engine::RectTransform& card = RequiredReference(m_Card, *this, "m_Card");
    // The data may give 0 seconds for the pop; the floor keeps the tweens at a real length, and
    // the times derived from it below stay above zero.
    const float pop = std::max(0.05f, m_Look.popSeconds);
    card.GetTransform().SetLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    m_Timeline = engine::tween::NewSequence();
    m_Timeline.Insert(0.0, engine::tween::ScaleLocal(card.GetTransform(), engine::Vector3(1.0f), pop).SetEase(engine::Ease::OutBack));
    m_Timeline.InsertCallback(pop * 0.5, [this] {
        if (!m_Confetti) {
            return;
        }
        // From the lower corners of the screen (the burst's rectangle), up and inwards.
        const engine::Vector2 half = m_Confetti->GetComponent<engine::RectTransform>()->GetSize() * 0.5f;
        // Points are measured from the rectangle's centre. For one of 1080 by 1920, half is (540,
        // 960), so the bursts start at (-459, -528) and (459, -528).
        m_Confetti->Burst({-half.x * 0.85f, -half.y * 0.55f});
        m_Confetti->Burst({half.x * 0.85f, -half.y * 0.55f});
    });
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        engine::Transform& star = *m_Stars[i];
        // Hidden at once rather than at its own start time, or a later star would stand at full
        // size until its turn came.
        star.SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
        // With a pop of 0.4 and a star delay of 0.2, three stars start at 0.24, 0.44 and 0.64
        // seconds, so the first begins before the card has settled.
        const double at = pop * 0.6 + static_cast<double>(i) * m_Look.starDelay;
        m_Timeline.Insert(at, engine::tween::ScaleLocal(star, engine::Vector3(1.0f), pop).SetEase(engine::Ease::OutBack));
        m_Timeline.InsertCallback(at, [this] { OnStar.Invoke(); });
    }
    m_Timeline.SetUpdate(true);
}

void WinCelebration::OnDisable()
{
    m_Timeline.Kill(true);
}

WinCelebration& WinCelebration::Dress(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card,
                                      const ScreenData::WinLook& i_Look)
{
    engine::SceneObject& root = io_Panel.GetSceneObject();
    auto& celebration = root.AddComponent<WinCelebration>();
    celebration.m_Card = io_Card.GetComponent<engine::RectTransform>();
    celebration.m_Look = i_Look;
    // The stars sit on the card's top edge, the middle one higher and larger.
    const int count = i_Look.stars;
    for (int i = 0; i < count; ++i) {
        // Centres the row: three stars get offsets -1, 0 and 1, placed at x -215, 0 and 215. An
        // even count gives halves, such as -0.5 and 0.5, so no star is treated as the middle one.
        // Halves are exact in floating point, which makes the comparison with zero reliable.
        const float offset = static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f;
        const bool middle = offset == 0.0f;
        const float size = middle ? 230.0f : 180.0f;
        auto& star = i_Kit.Picture(io_Card, "Star", i_Kit.star, {0.5f, 1.0f}, {offset * 215.0f, middle ? 205.0f : 150.0f}, {size, size});
        // Play walks this list in order, so the stars pop from left to right.
        celebration.m_Stars.emplace_back(&star.GetTransform());
    }
    // The confetti over everything on the panel, and over the whole window:
    // under a notch it flies on past the safe area the panel is fitted to.
    auto& confetti = i_Kit.Object("Confetti", root);
    ScreenKit::Fill(confetti);
    confetti.AddComponent<FullBleed>();
    auto& burst = confetti.AddComponent<ScreenBurst>();
    burst.m_Settings = i_Look.confetti.settings;
    burst.m_Colors = i_Look.confetti.colors;
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    burst.m_Pictures = {&assets.Create<engine::Sprite>("Confetti Strip", engine::ProceduralArt::RoundedRect(16, 30, 4, engine::Color::White())),
                        &assets.Create<engine::Sprite>("Confetti Dot", engine::ProceduralArt::Circle(24, engine::Color::White())),
                        i_Kit.sparkle};
    celebration.m_Confetti = burst;
    io_Panel.m_OnShow.Bind(celebration, &WinCelebration::Play);
    return celebration;
}

void DressLosePanel(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card)
{
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    auto& calm = assets.Create<engine::Sprite>(
        "Lose Card", engine::ProceduralArt::RoundedPanel(160, 160, 56, {0.30f, 0.34f, 0.56f, 1.0f}, {0.17f, 0.19f, 0.36f, 1.0f},
                                                         {1.0f, 1.0f, 1.0f, 0.28f}, 5));
    calm.SetBorder(engine::Vector4(64.0f));
    io_Card.GetComponent<engine::UIImage>()->SetSprite(&calm);
    auto& face = i_Kit.Picture(io_Card, "Sad Face", &assets.Create<engine::Sprite>("Sad Face", ScreenArt::SadFace(192)), {0.5f, 1.0f},
                               {0.0f, 170.0f}, {190.0f, 190.0f});
    // It sinks in gently as the panel shows.
    io_Panel.m_OnShow.BindCall(io_Panel, [&face] {
        engine::RectTransform& rect = *face.GetComponent<engine::RectTransform>();
        // A drop left over from an earlier showing would go on moving the face against the new
        // one.
        engine::tween::KillTweensOf(rect);
        // Starts 90 units above the resting place of 170, which the tween below ends on.
        rect.anchoredPosition.y = 260.0f;
        engine::tween::MoveAnchoredPosition(rect, {0.0f, 170.0f}, 0.6f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
    });
}

} // namespace BrindleLink::Content
