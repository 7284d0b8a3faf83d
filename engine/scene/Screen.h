#pragma once

namespace engine {

// The drawable surface in pixels (the window, or the headless target) that
// the scene is viewed on.
class Screen {
public:
    Screen(int i_Width, int i_Height) { SetSize(i_Width, i_Height); }

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    float GetAspect() const { return static_cast<float>(m_Width) / static_cast<float>(m_Height); }
    void SetSize(int i_Width, int i_Height)
    {
        m_Width = i_Width > 0 ? i_Width : 1;
        m_Height = i_Height > 0 ? i_Height : 1;
    }

private:
    int m_Width = 1;
    int m_Height = 1;
};

} // namespace engine
