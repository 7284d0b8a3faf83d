#pragma once

#include "content/SharedAssets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace BrindleLink::Content {

// The ball of one type: linkable and collectable, listed in the linkable,
// collectable and track lists while it is enabled, and in the three linked
// lists from its link to its unlink. Its picture sits on a child that stays
// upright, over a soft shadow.
class BallTemplate {
public:
    static engine::Template& Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared,
                                    QuillfenSDK::CollectableType& i_Type, engine::Sprite& i_Ball,
                                    engine::Sprite& i_Shadow);

    // Sorting orders: shadows under balls, balls under the link lines.
    static constexpr int kShadowOrder = 10;
    static constexpr int kBallOrder = 11;
};

} // namespace BrindleLink::Content
