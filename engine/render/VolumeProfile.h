#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

// One effect's settings in a volume profile.
class VolumeOverride {
public:
    virtual ~VolumeOverride() = default;
};

// Darkens the screen's edges towards a colour. At intensity 0 nothing
// changes; higher intensities reach further in. Smoothness widens the fall
// from the clear centre to the dark edge.
class Vignette final : public VolumeOverride {
public:
    float GetIntensity() const { return m_Intensity; }
    // Clamped to 0..1.
    void SetIntensity(float i_Intensity) { m_Intensity = std::clamp(i_Intensity, 0.0f, 1.0f); }
    float GetSmoothness() const { return m_Smoothness; }
    // Clamped to 0.01..1.
    void SetSmoothness(float i_Smoothness) { m_Smoothness = std::clamp(i_Smoothness, 0.01f, 1.0f); }
    Color m_Color{0.0f, 0.0f, 0.0f, 1.0f};

    // The darkening (0..1) at a point of the screen given in fractions of
    // its width and height (0.5, 0.5 is the centre).
    float GetDarkening(const Vector2& i_Uv) const;

private:
    float m_Intensity = 0.0f;
    float m_Smoothness = 0.4f;
};

// A set of effect overrides, shared by the volumes that show it.
class VolumeProfile : public Asset {
public:
    template <class T>
    T& Add()
    {
        auto created = std::make_unique<T>();
        T& result = *created;
        m_Overrides.push_back(std::move(created));
        return result;
    }

    // The first override of type T, or null.
    template <class T>
    T* TryGet() const
    {
        for (const auto& item : m_Overrides) {
            if (auto* typed = dynamic_cast<T*>(item.get())) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<VolumeOverride>> m_Overrides;
};

} // namespace engine
