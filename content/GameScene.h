#pragma once

#include "content/GameData.h"
#include "content/GoalBar.h"
#include "Project_Specific/Scripts/Builders/LevelBuilder.h"
#include "content/BoostsAndCombos.h"
#include "content/EffectTemplates.h"
#include "content/Feedback.h"
#include "content/LevelFlow.h"
#include "content/LevelOutcome.h"
#include "content/LinkLook.h"
#include "content/ScreenData.h"
#include "content/Screens/GameScreens.h"
#include "content/Screens/ScreenKit.h"
#include "content/SharedAssets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Systems/Link_System/LinkSystem.h"
#include "sdk/Scripts/Systems/Link_System/TransformLinkSpawner.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <memory>
#include <vector>

namespace BrindleLink::Content {

// What BuildGame made, for the code that drives or watches the game from
// outside (the autoplayer, tests): the authored data, and references to the
// shared assets and the scene's lasting parts. The engine owns all of these
// (its asset library and its scene); dropping a GameScene leaves the game
// running as it was.
struct GameScene {
    GameData data;
    engine::Ref<SharedAssets> shared;
    std::vector<engine::Ref<QuillfenSDK::CollectableType>> types; // in the authored order
    engine::Ref<engine::Camera> camera;
    engine::Ref<QuillfenSDK::LinkSystem> linkSystem;
    engine::Ref<QuillfenSDK::TransformLinkSpawner> linkVisuals;
    engine::Ref<LinkLook> linkLook;
    std::unique_ptr<EffectTemplates> effects;
    std::unique_ptr<BoostsAndCombos> powers;
    engine::Ref<QuillfenSDK::BrindleLink::LevelBuilder> builder;
    engine::Ref<LevelFlow> levels;
    engine::Ref<LevelOutcome> outcome;
    GoalBar goalBar;
    engine::Ref<Feedback> feedback;
    ScreenData screenData;
    engine::Ref<ScreenKit> screenKit;
    GameScreens screens;
};

} // namespace BrindleLink::Content
