#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "content/SharedAssets.h"
#include "engine/core/Asset.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Events/Events/Event.h"

namespace BrindleLink::Content {

// The templates of the boosts' and combos' effects, with simple generated
// pictures: the thrown bomb, the hammer (whose animation raises the hit
// event), the fragments a ball breaks into, and the three combo balls with
// the disco ball's projectile and mark. Which boost or combo uses which
// template, and what starts a combo ball's effect, is wired where the level
// is composed.
struct EffectTemplates {
    EffectTemplates(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, QuillfenSDK::Event& i_HammerHit,
                    QuillfenSDK::BrindleLink::LevelGoalRuntimeScriptableCollection& i_Goals);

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
