#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"
#include "Project_Specific/Scripts/Variables/Runtime_Scriptable_Variables/BoostRuntimeScriptableVariable.h"
#include "engine/core/Asset.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/TransformRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Events/Events/Vector2Event.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SplineMoverModuleRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SpriteRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/StringRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

namespace BrindleLink::Content {

// The shared assets through which the scene's components talk: the pointer
// variables and events, the ball lists, the link's variables, the collect
// event, the track's values, the level flow, the boosts' and combos' shared
// state and the coins. Itself an asset of the library that holds them
// (io_Assets.Create<SharedAssets>(name, io_Assets)), loaded for the whole
// run, so the templates' recipes can refer to it for as long as they exist.
struct SharedAssets final : engine::Asset {
    explicit SharedAssets(engine::AssetLibrary& io_Assets);

    // Pointer input.
    QuillfenSDK::Event& pointerPressedUI;
    QuillfenSDK::Event& pointerPressed;
    QuillfenSDK::Vector2Event& pointerDraggedDelta;
    QuillfenSDK::Event& pointerDragged;
    QuillfenSDK::Event& pointerReleased;
    QuillfenSDK::Vector2RuntimeScriptableVariable& pointerScreenPosition;
    QuillfenSDK::Vector2RuntimeScriptableVariable& pointerWorldPosition;

    // Balls.
    QuillfenSDK::LinkableObjectRuntimeScriptableCollection& linkables;
    QuillfenSDK::LinkableObjectRuntimeScriptableCollection& linked;
    QuillfenSDK::CollectableObjectRuntimeScriptableCollection& collectables;
    QuillfenSDK::CollectableObjectRuntimeScriptableCollection& linkedCollectables;
    QuillfenSDK::TransformRuntimeScriptableCollection& linkedTransforms;
    QuillfenSDK::SceneObjectRuntimeScriptableCollection& trackObjects;
    QuillfenSDK::TypeVector3Event& ballCollected;
    QuillfenSDK::TypeVector3Event& ballLanded; // a collected ball's copy reached its goal's slot
    QuillfenSDK::ColorRuntimeScriptableVariable& collectedBrightColor;
    QuillfenSDK::ColorRuntimeScriptableVariable& collectedDarkColor;

    // The link.
    QuillfenSDK::FloatScriptableVariable& linkRadius;
    QuillfenSDK::Vector2RuntimeScriptableVariable& linkPoint;
    QuillfenSDK::Vector2RuntimeScriptableVariable& closestLinkedPosition;

    // The track.
    QuillfenSDK::BoolRuntimeScriptableVariable& trackHasSpace;
    QuillfenSDK::FloatRuntimeScriptableVariable& furthestPathPosition;
    QuillfenSDK::Vector2RuntimeScriptableVariable& shuffleCenter;
    QuillfenSDK::BurstScriptableTween& shuffleBurst;
    QuillfenSDK::MoveScriptableTween& shuffleMove;
    QuillfenSDK::SplineMoverModuleRuntimeScriptableVariable& trackMover;
    QuillfenSDK::Event& shuffleCommand;
    QuillfenSDK::Event& shuffleStarted;
    QuillfenSDK::Event& shuffleCompleted;

    // The level flow.
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevel; // zero-based level index
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevelData;
    QuillfenSDK::BrindleLink::LevelGoalRuntimeScriptableCollection& goals;
    QuillfenSDK::Event& levelWon;
    QuillfenSDK::TransformRuntimeScriptableVariable& levelTransform;
    QuillfenSDK::IntScriptableResource& coins;

    // The goal bar: its slots, and the type they light up for (nothing sets it yet).
    QuillfenSDK::BrindleLink::LevelGoalViewRuntimeScriptableCollection& goalViews;
    QuillfenSDK::TypeRuntimeScriptableVariable& selectedType;

    // Boosts and combos.
    QuillfenSDK::BrindleLink::BoostRuntimeScriptableVariable& selectedBoost;
    QuillfenSDK::TransformRuntimeScriptableVariable& boostSpawnPoint;
    QuillfenSDK::Event& hammerHit;
    QuillfenSDK::Event& comboWentOff; // a combo ball's effect has started
    QuillfenSDK::IntRuntimeScriptableVariable& comboPoints; // the length of the link being made
    // What the purchase page shows (BoostPurchasePage on the screens).
    QuillfenSDK::StringRuntimeScriptableVariable& purchaseBoostName;
    QuillfenSDK::StringRuntimeScriptableVariable& purchaseBoostDescription;
    QuillfenSDK::IntRuntimeScriptableVariable& purchaseBoostPrice;
    QuillfenSDK::IntRuntimeScriptableVariable& purchaseBoostAmount;
    QuillfenSDK::SpriteRuntimeScriptableVariable& purchaseBoostIcon;
    QuillfenSDK::BrindleLink::BoostRuntimeScriptableVariable& purchaseBoost;
    QuillfenSDK::Event& openBoostPurchasePage;
};

} // namespace BrindleLink::Content
