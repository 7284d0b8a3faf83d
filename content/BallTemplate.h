#pragma once

#include "content/SharedAssets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace BrindleLink::Content {

// The ball of one type: linkable and collectable, listed in the linkable,
// collectable and track lists while it is enabled, and in the three linked
// lists from its link to its unlink. Its picture sits on a child that stays
// upright, over a soft shadow; a ring around it shows while it is linked.
class BallTemplate {
public:
    struct Pictures {
        engine::Sprite* ball = nullptr;
        engine::Sprite* shadow = nullptr;
        engine::Sprite* ring = nullptr;
    };

    static engine::Template& Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared,
                                    QuillfenSDK::CollectableType& i_Type, const Pictures& i_Pictures);

    // Sorting orders: shadows under balls, balls under their link rings,
    // rings under the link lines.
    static constexpr int kShadowOrder = 10;
    static constexpr int kBallOrder = 11;
    static constexpr int kRingOrder = 12;
};

} // namespace BrindleLink::Content
