#pragma once

#include "content/GameData.h"
#include "content/LevelOutcome.h"
#include "content/SharedAssets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatScriptableCollectionScriptableCollection.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

#include <string>

namespace BrindleLink::Content {

// A level: the track (its spline, drawn as a groove with a lighter edge and
// a hole at its end, and bridges where it passes over itself), the spline
// mover at the level's own speeds, and the interval spawner drawing the
// level's ball templates by weight, and the spawners of what its collected
// balls become. A ball reaching the end is reported to the level's outcome;
// the shuffle command shuffles the chain. While it exists the level is the
// shared level transform (effects go under it, so they end with it) and its
// mover the shared track mover.
class LevelTemplate {
public:
    struct Parts {
        std::string name;
        GameData::TrackShape track;
        double gap = 0.0;
        float spawnInterval = 0.0f;
        QuillfenSDK::FloatScriptableVariable* forwardSpeed = nullptr;
        QuillfenSDK::FloatScriptableVariable* reverseSpeed = nullptr;
        GameData::TrackLook look;
        // One weighted list: the spawner takes it whatever the level index.
        QuillfenSDK::SceneObjectFloatScriptableCollectionScriptableCollection* balls = nullptr;
        engine::Sprite* trackEnd = nullptr;
        engine::Ref<LevelOutcome> outcome; // told when a ball reaches the end
        engine::Ref<engine::Template> collectedBalls; // instantiated under the level
    };

    static engine::Template& Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, const Parts& i_Parts);

    static constexpr int kTrackEdgeOrder = 1;
    static constexpr int kTrackOrder = 2;
    static constexpr int kTrackEndOrder = 3;
    static constexpr int kBridgeEdgeOrder = 4;
    static constexpr int kBridgeOrder = 5;
};

} // namespace BrindleLink::Content
