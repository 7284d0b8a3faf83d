#pragma once

#include "content/GameData.h"
#include "content/LevelFlow.h"
#include "content/SharedAssets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatScriptableCollectionScriptableCollection.h"

namespace BrindleLink::Content {

// A level: the track (its spline, drawn as a groove with a lighter edge and
// a hole at its end), the spline mover, and the interval spawner drawing
// ball templates by weight. A ball reaching the end fails the level; the
// shuffle command shuffles the chain. While it exists the level is the
// shared level transform and its mover the shared track mover.
class LevelTemplate {
public:
    struct Parts {
        GameData::Track track;
        GameData::TrackLook look;
        QuillfenSDK::SceneObjectFloatScriptableCollectionScriptableCollection* balls = nullptr;
        engine::Sprite* trackEnd = nullptr;
        engine::Ref<LevelFlow> flow;
    };

    static engine::Template& Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, const Parts& i_Parts);

    static constexpr int kTrackEdgeOrder = 1;
    static constexpr int kTrackOrder = 2;
    static constexpr int kTrackEndOrder = 3;
};

} // namespace BrindleLink::Content
