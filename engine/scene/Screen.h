#pragma once

#include "engine/scene/SafeAreaInsets.h"

namespace engine {

// The drawable surface in pixels (the window, or the headless target) that
// the scene is viewed on, and the part of it that nothing of the device
// covers. SDL 2 reports no safe area, so it is the whole screen unless
// insets are given (authored, or a test inset from the command line); they
// describe the screen the game sees and follow its size.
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

    const SafeAreaInsets& GetSafeAreaInsets() const { return m_Insets; }
    void SetSafeAreaInsets(const SafeAreaInsets& i_Insets) { m_Insets = i_Insets; }
    // In screen pixels, origin bottom-left.
    PixelRect GetSafeArea() const { return m_Insets.SafeAreaOf(m_Width, m_Height); }

private:
    int m_Width = 1;
    int m_Height = 1;
    SafeAreaInsets m_Insets;
};

} // namespace engine
