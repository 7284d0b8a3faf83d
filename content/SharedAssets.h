#pragma once

#include "engine/core/Asset.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/TransformRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Events/Events/Vector2Event.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

namespace BrindleLink::Content {

// The shared assets through which the scene's components talk: the pointer
// variables and events, the ball lists, the link's variables, the collect
// event, and the track's values. Created once, loaded for the whole run.
struct SharedAssets {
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
    QuillfenSDK::ColorRuntimeScriptableVariable& collectedBrightColor;
    QuillfenSDK::ColorRuntimeScriptableVariable& collectedDarkColor;

    // The link.
    QuillfenSDK::FloatScriptableVariable& linkRadius;
    QuillfenSDK::Vector2RuntimeScriptableVariable& linkPoint;
    QuillfenSDK::Vector2RuntimeScriptableVariable& closestLinkedPosition;

    // The track.
    QuillfenSDK::FloatScriptableVariable& forwardSpeed;
    QuillfenSDK::FloatScriptableVariable& reverseSpeed;
    QuillfenSDK::BoolRuntimeScriptableVariable& trackHasSpace;
    QuillfenSDK::FloatRuntimeScriptableVariable& furthestPathPosition;
    QuillfenSDK::Vector2RuntimeScriptableVariable& shuffleCenter;
    QuillfenSDK::BurstScriptableTween& shuffleBurst;
    QuillfenSDK::MoveScriptableTween& shuffleMove;
    QuillfenSDK::IntRuntimeScriptableVariable& selectedLevel;
};

} // namespace BrindleLink::Content
