#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f}; // screen pixels, origin bottom-left
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// What the player's fingers and mouse did this frame, as sampled by the
// platform before the frame runs.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    const std::vector<Touch>& GetTouches() const { return m_Touches; }
    int GetTouchCount() const { return static_cast<int>(m_Touches.size()); }
    const Touch& GetTouch(int i_Index) const { return m_Touches.at(static_cast<std::size_t>(i_Index)); }

    Vector2 GetMousePosition() const { return m_MousePosition; }
    bool GetMouseButton(int i_Button) const { return valid(i_Button) && m_Held[index(i_Button)]; }
    bool GetMouseButtonDown(int i_Button) const { return valid(i_Button) && m_Down[index(i_Button)]; }
    bool GetMouseButtonUp(int i_Button) const { return valid(i_Button) && m_Up[index(i_Button)]; }

    // Platform side.
    void SetTouches(std::vector<Touch> i_Touches) { m_Touches = std::move(i_Touches); }
    void SetMousePosition(Vector2 i_Position) { m_MousePosition = i_Position; }
    void SetMouseButton(int i_Button, bool i_Held, bool i_Down, bool i_Up);

private:
    static bool valid(int i_Button) { return i_Button >= 0 && i_Button < kMouseButtons; }
    static std::size_t index(int i_Button) { return static_cast<std::size_t>(i_Button); }

    std::vector<Touch> m_Touches;
    Vector2 m_MousePosition{0.0f};
    std::array<bool, kMouseButtons> m_Held{};
    std::array<bool, kMouseButtons> m_Down{};
    std::array<bool, kMouseButtons> m_Up{};
};

// Turns raw pointer downs, moves and ups into each frame's touch list with
// phases: began, moved, stationary (held without moving), ended, canceled.
class TouchTracker {
public:
    void Down(int i_FingerId, Vector2 i_Position);
    void Move(int i_FingerId, Vector2 i_Position);
    void Up(int i_FingerId, Vector2 i_Position);
    void Cancel(int i_FingerId);

    bool IsDown(int i_FingerId) const;

    // This frame's list; ended and canceled touches leave after it.
    std::vector<Touch> Commit();

private:
    struct Tracked {
        int fingerId;
        Vector2 position;
        Vector2 reported;     // position in the last committed frame
        TouchPhase pending;   // what happened since then
    };
    Tracked* find(int i_FingerId);

    std::vector<Tracked> m_Touches;
    std::vector<int> m_EndAfterBegin; // went up in the frame they went down
};

// Scripted fingers: called by a platform before it samples each frame, with
// the frame's number (from 1) and the tracker to press, move and lift on. A
// headless run plays from it alone; a window adds it to the real fingers.
using TouchScript = std::function<void(std::uint64_t i_Frame, TouchTracker& io_Touches)>;

} // namespace engine
