#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIImage.h"

#include <random>
#include <vector>

namespace BrindleLink::Content {

// A burst of little pictures on the user interface (confetti over the win
// panel, sparkles where a map lock breaks): each piece flies out from a
// point, falls under gravity, spins, flutters (its width swings as if it
// turned over) and fades out over its life, then is destroyed. Runs on real time,
// so it plays out under a stopped game clock; disabling ends every piece.
// Draws from a generator of its own, so the game's random numbers (and a
// recorded play) stay as they were.
class ScreenBurst final : public engine::Component {
public:
    struct Settings {
        int count = 0;
        float size = 0.0f;              // a piece's height, in canvas units
        float speedMin = 0.0f;          // canvas units per second
        float speedMax = 0.0f;
        float upward = 0.0f;            // added to every piece's vertical speed
        float spread = 0.0f;            // radians either side of straight up; pi: all around
        float gravity = 0.0f;           // canvas units per second squared
        float seconds = 0.0f;           // a piece's life
        float flutter = 0.0f;           // turns per second of the width's swing
        float spin = 0.0f;              // most turns per second in the screen's plane, either way
    };

    Settings m_Settings;
    std::vector<engine::Ref<engine::Sprite>> m_Pictures; // one per piece, in turn
    std::vector<engine::Color> m_Colors;                 // tints, in turn

    // Sends m_Settings.count pieces from i_At (canvas units from this object's centre).
    void Burst(engine::Vector2 i_At);
    int GetLiveCount() const { return static_cast<int>(m_Pieces.size()); }

protected:
    void OnLateStep() override;
    void OnDisable() override;

private:
    struct Piece {
        engine::Ref<engine::UIImage> image;
        engine::Vector2 position;
        engine::Vector2 velocity;
        engine::Vector2 size;
        engine::Color color;
        float age = 0.0f;
        float phase = 0.0f;
        float spin = 0.0f; // radians per second
        float angle = 0.0f;
    };
    float draw(float i_Min, float i_Max);

    std::vector<Piece> m_Pieces;
    std::minstd_rand m_Random{20261224u};
    std::size_t m_Next = 0; // the next picture and tint
};

} // namespace BrindleLink::Content
