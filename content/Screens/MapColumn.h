#pragma once

#include "content/LevelFlow.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/UI/Scroll_Rect/ScrollRect.h"

#include <vector>

namespace BrindleLink::Content {

struct GameScene;
class ScreenKit;

// The level map's column in its scroll view: the played levels at the
// bottom, the current level above them (marked, larger, the progress line
// reaching it), the next levels locked above it. A tap on the current level
// opens it (m_OnOpen), a tap on a played one replays it (m_OnReplay with its
// index), a locked one takes no taps. Refresh renumbers the column for the
// selection; after MarkWin the refresh shows the won level turning into a
// played one and the next one's lock breaking.
class MapColumn final : public engine::Component {
public:
    engine::Ref<LevelFlow> m_Levels;
    engine::Ref<ScreenKit> m_Kit;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::RectTransform> m_Line;
    engine::Ref<QuillfenSDK::ScrollRect> m_Scroll;
    engine::Ref<engine::RectTransform> m_Viewport;
    int m_LevelsAhead = 6;
    engine::CallbackList<> m_OnOpen;
    engine::CallbackList<int> m_OnReplay;

    static MapColumn& Build(const ScreenKit& i_Kit, engine::SceneObject& io_Screen, GameScene& io_Game, int i_LevelsAhead);

    void Refresh();
    void MarkWin() { m_Celebrate = true; }
    // The button of a level, if the column shows it.
    engine::Ref<QuillfenSDK::Button> GetButton(int i_Level) const;

private:
    void addButton(int i_Level, int i_Current);

    std::vector<engine::Ref<QuillfenSDK::Button>> m_Buttons; // by level index
    bool m_Celebrate = false;
};

} // namespace BrindleLink::Content
