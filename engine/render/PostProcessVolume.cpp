#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderBatch.h"

#include <cmath>

namespace engine {

namespace {

// How far in the darkening reaches at intensity 1.
constexpr float kReach = 1.5f;
// The most cells along a side of the grid (a steep edge needs no more).
constexpr int kMostGridCells = 24;

float falloffPower(const Vignette& i_Vignette)
{
    return 5.0f * i_Vignette.GetSmoothness();
}

// Cells along each side of the grid that draws i_Vignette: as few as keep
// the drawing within about one and a half steps of the colour's alpha.
int gridCells(const Vignette& i_Vignette)
{
    // Drawn straight between grid points h apart, a falloff that bends by
    // B (its second derivative along a line) is off by up to h^2 B / 8 in
    // each of the two directions; the points are corrected to halve that
    // (DrawOnScreen). The darkening is F(q) = 1 - (1 - q)^p of
    // q = k |uv - 0.5|^2, whose B lies between 2k F'(q) (across) and
    // 2k (F'(q) + 2q F''(q)) (outwards).
    const float k = (kReach * i_Vignette.GetIntensity()) * (kReach * i_Vignette.GetIntensity());
    const float p = falloffPower(i_Vignette);
    const float corners = 0.5f * k;
    if (corners >= 1.0f) {
        // The edge is fully dark, where the falloff turns sharply.
        return kMostGridCells;
    }
    constexpr int kSamples = 8;
    float bend = 0.0f;
    for (int i = 0; i <= kSamples; ++i) {
        const float q = corners * static_cast<float>(i) / kSamples;
        const float slope = p * std::pow(1.0f - q, p - 1.0f);
        const float curve = -(p - 1.0f) * slope / (1.0f - q);
        bend = std::max({bend, std::abs(slope), std::abs(slope + 2.0f * q * curve)});
    }
    bend *= 2.0f * k;
    constexpr float kSteps = 1.5f;
    const float steps = 255.0f * std::clamp(i_Vignette.m_Color.a, 0.0f, 1.0f);
    const float cells = std::sqrt(bend * steps / (8.0f * kSteps));
    // Even, so a grid point is at the clear centre.
    return std::clamp(2 * static_cast<int>(std::ceil(0.5f * cells)), 2, kMostGridCells);
}

} // namespace

float Vignette::GetDarkening(const Vector2& i_Uv) const
{
    // Distance from the centre, reaching further in with the intensity; the
    // clear part is an ellipse following the screen's shape.
    const Vector2 d = (i_Uv - Vector2(0.5f)) * (kReach * m_Intensity);
    const float clear = std::clamp(1.0f - glm::dot(d, d), 0.0f, 1.0f);
    return 1.0f - std::pow(clear, falloffPower(*this));
}

void PostProcessVolume::DrawOnScreen(RenderBatch& io_Batch) const
{
    const VolumeProfile* profile = m_Profile.Get();
    const Vignette* vignette = profile ? profile->TryGet<Vignette>() : nullptr;
    if (!vignette || vignette->GetIntensity() <= 0.0f) {
        return;
    }
    const int cells = gridCells(*vignette);
    const int fineCells = 2 * cells;
    const auto finePoints = static_cast<std::size_t>(fineCells + 1);
    m_Fine.resize(finePoints * finePoints);
    for (int row = 0; row <= fineCells; ++row) {
        for (int column = 0; column <= fineCells; ++column) {
            m_Fine[static_cast<std::size_t>(row) * finePoints + static_cast<std::size_t>(column)] = vignette->GetDarkening(
                {static_cast<float>(column) / static_cast<float>(fineCells), static_cast<float>(row) / static_cast<float>(fineCells)});
        }
    }
    const auto fine = [&](int i_Column, int i_Row) {
        return m_Fine[static_cast<std::size_t>(i_Row) * finePoints + static_cast<std::size_t>(i_Column)];
    };
    // Drawn straight between grid points, the bent falloff comes out darker
    // than it is, at an edge's middle by the mean of its ends less the
    // middle. Each point is lowered by half that in each direction (the
    // mean over its edges), which halves the largest error.
    const auto overshoot = [&](int i_Column, int i_Row, int i_StepColumn, int i_StepRow) {
        const float at = fine(i_Column, i_Row);
        float sum = 0.0f;
        int edges = 0;
        for (const int side : {-1, 1}) {
            const int column = i_Column + 2 * side * i_StepColumn;
            const int row = i_Row + 2 * side * i_StepRow;
            if (column >= 0 && column <= fineCells && row >= 0 && row <= fineCells) {
                sum += 0.5f * (at + fine(column, row)) - fine(i_Column + side * i_StepColumn, i_Row + side * i_StepRow);
                ++edges;
            }
        }
        return sum / static_cast<float>(edges);
    };
    m_Colors.resize(static_cast<std::size_t>((cells + 1) * (cells + 1)));
    std::size_t at = 0;
    for (int row = 0; row <= fineCells; row += 2) {
        for (int column = 0; column <= fineCells; column += 2) {
            const float darkening =
                fine(column, row) - 0.5f * (overshoot(column, row, 1, 0) + overshoot(column, row, 0, 1));
            Color color = vignette->m_Color;
            color.a *= std::clamp(darkening, 0.0f, 1.0f);
            m_Colors[at++] = RenderBatch::ToSdl(color);
        }
    }
    io_Batch.AddScreenGrid(cells, cells, m_Colors);
}

} // namespace engine
