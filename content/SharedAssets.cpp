/*
 * Creates the shared events, variables, collections and tweens in one asset library and binds the
 * references of SharedAssets to them. Whoever holds the SharedAssets object reaches the same
 * instances, so a component that raises an event and one that listens to it need not know each
 * other. The library passed in does the creating, and this object keeps only references.
 */
#include "content/SharedAssets.h"

namespace BrindleLink::Content {

// References cannot be rebound, so the wiring is fixed once construction ends. Members are
// initialised in the order the header declares them, whatever the order of this list, so no entry
// should rely on one written above it. Members of one type, such as linkables and linked, get an
// asset each under their own names. The body sets no values: linkRadius and selectedLevel, for
// example, keep the defaults of their types until other code writes them.
SharedAssets::SharedAssets(engine::AssetLibrary& io_Assets)
    : pointerPressedUI(io_Assets.Create<QuillfenSDK::Event>("Pointer Pressed UI"))
    , pointerPressed(io_Assets.Create<QuillfenSDK::Event>("Pointer Pressed"))
    , pointerDraggedDelta(io_Assets.Create<QuillfenSDK::Vector2Event>("Pointer Dragged Delta"))
    , pointerDragged(io_Assets.Create<QuillfenSDK::Event>("Pointer Dragged"))
    , pointerReleased(io_Assets.Create<QuillfenSDK::Event>("Pointer Released"))
    , pointerScreenPosition(io_Assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("Pointer Screen Position"))
    , pointerWorldPosition(io_Assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("Pointer World Position"))
    , linkables(io_Assets.Create<QuillfenSDK::LinkableObjectRuntimeScriptableCollection>("Linkable Balls"))
    , linked(io_Assets.Create<QuillfenSDK::LinkableObjectRuntimeScriptableCollection>("Linked Balls"))
    , collectables(io_Assets.Create<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("Collectable Balls"))
    , linkedCollectables(io_Assets.Create<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("Linked Collectables"))
    , linkedTransforms(io_Assets.Create<QuillfenSDK::TransformRuntimeScriptableCollection>("Linked Transforms"))
    , trackObjects(io_Assets.Create<QuillfenSDK::SceneObjectRuntimeScriptableCollection>("Track Objects"))
    , ballCollected(io_Assets.Create<QuillfenSDK::TypeVector3Event>("Ball Collected"))
    , collectedBrightColor(io_Assets.Create<QuillfenSDK::ColorRuntimeScriptableVariable>("Collected Bright Color"))
    , collectedDarkColor(io_Assets.Create<QuillfenSDK::ColorRuntimeScriptableVariable>("Collected Dark Color"))
    , linkRadius(io_Assets.Create<QuillfenSDK::FloatScriptableVariable>("Link Radius"))
    , linkPoint(io_Assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("Link Point"))
    , closestLinkedPosition(io_Assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("Closest Linked Position"))
    , forwardSpeed(io_Assets.Create<QuillfenSDK::FloatScriptableVariable>("Track Forward Speed"))
    , reverseSpeed(io_Assets.Create<QuillfenSDK::FloatScriptableVariable>("Track Reverse Speed"))
    , trackHasSpace(io_Assets.Create<QuillfenSDK::BoolRuntimeScriptableVariable>("Track Has Space"))
    , furthestPathPosition(io_Assets.Create<QuillfenSDK::FloatRuntimeScriptableVariable>("Furthest Path Position"))
    , shuffleCenter(io_Assets.Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("Shuffle Center"))
    , shuffleBurst(io_Assets.Create<QuillfenSDK::BurstScriptableTween>("Shuffle Burst"))
    , shuffleMove(io_Assets.Create<QuillfenSDK::MoveScriptableTween>("Shuffle Move"))
    , selectedLevel(io_Assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("Selected Level"))
{
}

} // namespace BrindleLink::Content
