/*
 * Stores mouse button states and turns raw finger events into one touch list per frame. Down,
 * Move, Up and Cancel only change a finger's pending phase and position; Commit reports them,
 * drops finished touches and sets the phase the next frame starts from. Call it once per frame,
 * after that frame's events.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::SetMouseButton(int i_Button, bool i_Held, bool i_Down, bool i_Up)
{
    if (!valid(i_Button)) {
        return;
    }
    m_Held[index(i_Button)] = i_Held;
    m_Down[index(i_Button)] = i_Down;
    m_Up[index(i_Button)] = i_Up;
}

TouchTracker::Tracked* TouchTracker::find(int i_FingerId)
{
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Tracked& t) { return t.fingerId == i_FingerId; });
    return it == m_Touches.end() ? nullptr : &*it;
}

bool TouchTracker::IsDown(int i_FingerId) const
{
    // A finger lifted in the frame it went down is still Began, so it counts as down until Commit.
    return std::any_of(m_Touches.begin(), m_Touches.end(), [&](const Tracked& t) {
        return t.fingerId == i_FingerId && t.pending != TouchPhase::Ended && t.pending != TouchPhase::Canceled;
    });
}

void TouchTracker::Down(int i_FingerId, Vector2 i_Position)
{
    if (find(i_FingerId)) {
        return;
    }
    m_Touches.push_back({i_FingerId, i_Position, i_Position, TouchPhase::Began});
}

void TouchTracker::Move(int i_FingerId, Vector2 i_Position)
{
    if (Tracked* t = find(i_FingerId)) {
        t->position = i_Position;
        // Only a resting touch becomes Moved; Began, Ended and Canceled are kept, so a touch
        // dragged in its first frame still reports Began.
        if (t->pending == TouchPhase::Stationary) {
            t->pending = TouchPhase::Moved;
        }
    }
}

void TouchTracker::Up(int i_FingerId, Vector2 i_Position)
{
    if (Tracked* t = find(i_FingerId); t && t->pending != TouchPhase::Canceled) {
        t->position = i_Position;
        // A touch that began this frame reports its start first and ends next frame.
        if (t->pending != TouchPhase::Began) {
            t->pending = TouchPhase::Ended;
        } else {
            t->pending = TouchPhase::Began;
            m_EndAfterBegin.push_back(i_FingerId);
        }
    }
}

void TouchTracker::Cancel(int i_FingerId)
{
    if (Tracked* t = find(i_FingerId)) {
        t->pending = TouchPhase::Canceled;
    }
}

std::vector<Touch> TouchTracker::Commit()
{
    std::vector<Touch> frame;
    frame.reserve(m_Touches.size());
    for (Tracked& t : m_Touches) {
        // The delta runs from the last reported position: down at x 10 and moved to 13 before
        // Commit gives Began with a delta of 3.
        frame.push_back({t.fingerId, t.position, t.position - t.reported, t.pending});
        t.reported = t.position;
    }
    // Finished touches leave only after they were copied into the frame, so their last phase is
    // seen once.
    std::erase_if(m_Touches, [](const Tracked& t) {
        return t.pending == TouchPhase::Ended || t.pending == TouchPhase::Canceled;
    });
    for (Tracked& t : m_Touches) {
        // A quick tap reports Began in this frame and Ended in the next.
        const bool endsNow = std::find(m_EndAfterBegin.begin(), m_EndAfterBegin.end(), t.fingerId) != m_EndAfterBegin.end();
        t.pending = endsNow ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    m_EndAfterBegin.clear();
    return frame;
}

} // namespace engine
