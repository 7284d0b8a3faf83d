#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking along +z. Screen coordinates are pixels with
// the origin at the bottom-left; a screen point's z is its depth in front of
// the camera.
class Camera final : public Component {
public:
    // The first enabled camera of the scene marked as main, or null.
    static Camera* GetMain(Scene& i_Scene);

    // Half the visible height in world units.
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float i_Size) { m_OrthographicSize = i_Size; }

    bool IsMain() const { return m_IsMain; }
    void SetMain(bool i_IsMain) { m_IsMain = i_IsMain; }

    const Color& GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& i_Color) { m_BackgroundColor = i_Color; }

    Vector3 ScreenToWorldPoint(const Vector3& i_ScreenPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& i_WorldPoint) const;

    // Visible world size (width, height) for the current screen.
    Vector2 GetWorldSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_OrthographicSize = 5.0f;
    bool m_IsMain = true;
    Color m_BackgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
};

} // namespace engine
