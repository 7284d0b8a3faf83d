#pragma once

#include "content/SharedAssets.h"
#include "engine/core/Asset.h"
#include "engine/scene/Template.h"

namespace BrindleLink::Content {

// The templates of the boosts' and combos' effects, with simple generated
// pictures: the thrown bomb, the hammer (whose animation raises the hit
// event), the fragments a ball breaks into, and the three combo balls with
// the disco ball's projectile and mark. A combo ball rides the track and
// goes off when a ball is collected within kComboTriggerReach of it. Which
// boost or combo uses which template is wired where the game is composed.
struct EffectTemplates {
    EffectTemplates(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared);

    // A neighbour on the chain is one spacing (1 + gap) away.
    static constexpr float kComboTriggerReach = 1.6f;
    // The hammer's clip: it hits at kHammerHitTime and is gone at kHammerLifetime.
    static constexpr float kHammerHitTime = 0.3f;
    static constexpr float kHammerLifetime = 0.6f;
    static constexpr int kFragmentCount = 6;

    engine::Template& bomb;
    engine::Template& hammer;
    engine::Template& fragments;
    engine::Template& rocketBall;
    engine::Template& bombBall;
    engine::Template& discoProjectile;
    engine::Template& discoMark;
    engine::Template& discoBall;
};

} // namespace BrindleLink::Content
