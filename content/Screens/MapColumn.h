#pragma once

#include "content/LevelFlow.h"
#include "content/ScreenData.h"
#include "content/Screens/RowPool.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/RectTransform.h"
#include "Project_Specific/Scripts/Other/LevelProgressLine.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LevelDataViewRuntimeScriptbleCollection.h"
#include "sdk/Scripts/Lifecycle/DelayedAction.h"
#include "sdk/Scripts/UI/Scroll_Rect/ScrollRect.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataViewChain.h"

#include <utility>
#include <vector>

namespace BrindleLink::Content {

struct GameScene;
class ScreenKit;

// The level map's column in its scroll view, over a sky: a road up the
// middle with clouds and sparkles beside it, the level buttons' chain on it
// (the current level at its bottom, gold and breathing, the next levels
// locked above it behind padlocks) over the played levels below it (green,
// ticked), the road lit up to the current one. A tap on the current level
// opens it (m_OnOpen), a tap on a played one replays it (m_OnReplay with
// its index), a locked one does nothing. Refresh renumbers the map for the
// selection; after a win, MarkWin first shows the won level turning into a
// played one, the road lighting up to the next one and that one's padlock
// bursting open, and the renumbering follows once that has played, the map
// gliding up to the new current level.
class MapColumn final : public engine::Component {
public:
    engine::Ref<LevelFlow> m_Levels;
    engine::Ref<ScreenKit> m_Kit;
    engine::Ref<QuillfenSDK::LevelDataViewChain> m_Chain;
    engine::Ref<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection> m_Views;
    engine::Ref<QuillfenSDK::BrindleLink::LevelProgressLine> m_Line;
    engine::Ref<engine::Template> m_PlayedTemplate; // a level button outside the chain
    engine::Ref<engine::RectTransform> m_Played;  // holds the played levels' buttons
    engine::Ref<engine::RectTransform> m_PlayedLine; // the progress line's part through them
    engine::Ref<engine::RectTransform> m_Content; // what scrolls
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<QuillfenSDK::ScrollRect> m_Scroll;
    engine::Ref<QuillfenSDK::DelayedAction> m_AfterWin; // the renumbering after the win's animations
    engine::CallbackList<> m_OnOpen;
    engine::CallbackList<int> m_OnReplay;

    ScreenData::MapLook m_Look;
    engine::Ref<engine::RectTransform> m_Scenery; // the clouds and sparkles beside the road
    engine::Ref<engine::Sprite> m_Cloud;
    engine::Ref<engine::Sprite> m_Sparkle;

    static MapColumn& Build(const ScreenKit& i_Kit, engine::SceneObject& io_Screen, GameScene& io_Game, const ScreenData& i_Data);

    void Refresh();
    void MarkWin();
    // The button of a level, if the map shows it.
    engine::Ref<QuillfenSDK::LevelDataView> GetButton(int i_Level) const;

protected:
    // A map hidden before its win had played (a quick tap on the next level)
    // is renumbered when it shows again: its delayed renumbering went with it.
    void OnEnable() override
    {
        if (std::exchange(m_Celebrating, false)) {
            Refresh();
        }
    }
    void OnDisable() override { m_Glide.Kill(true); }
    void OnLateStep() override { showRowsInView(false); }

private:
    void placeContent(bool i_Glide);
    // Every played level stays on the map, but only the rows in view (and a
    // row either side) have a button and scenery, from pools that hold as
    // many as were ever in view at once: a long career does not grow the
    // scene. i_Afresh dresses every shown row again.
    void showRowsInView(bool i_Afresh);
    void showScenery(engine::UIImage& io_Piece, int i_Row) const;
    float rowHeight() const { return m_Look.nodeSize + m_Look.spacing; }

    RowPool<QuillfenSDK::LevelDataView> m_PlayedButtons;
    RowPool<engine::UIImage> m_SceneryPieces;
    int m_PlayedCount = 0;
    int m_RowCount = 0;
    int m_ShownFirst = -1; // the rows in view [first, end) when they were last shown
    int m_ShownEnd = -1;
    bool m_Celebrating = false;
    bool m_GlideNext = false; // the next refresh glides to the current level (once the win has played)
    engine::Tween m_Glide;
};

} // namespace BrindleLink::Content
