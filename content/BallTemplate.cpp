/*
 * Turns a ball type and its three sprites into a template whose recipe assembles the ball on the
 * root object it is given. The type, the collect event and the list memberships go on the root,
 * while everything drawn goes on child objects. The link and unlink events of the ball's
 * LinkableObject then drive both the linked lists and the ring, so one pair of events keeps them
 * in step.
 */
#include "content/BallTemplate.h"

#include "content/KeepUpright.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/CollectableObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LinkableObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/TransformRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;

// Hands back the appender so that a caller can change it further, as listWhileLinked does. The
// appender holds only the address of the collection, so the collection must outlive the ball.
template <class Appender, class Collection>
Appender& listIn(engine::SceneObject& io_Ball, Collection& io_Collection)
{
    auto& appender = io_Ball.AddComponent<Appender>();
    appender.Collection = &io_Collection;
    return appender;
}

// In the list from the ball's link to its unlink.
template <class Appender, class Collection>
void listWhileLinked(engine::SceneObject& io_Ball, LinkableObject& io_Linkable, Collection& io_Collection)
{
    using Base = RuntimeScriptableCollectionAppenderBase<typename Collection::ItemType>;
    // Taken as the base type because Append and Remove are bound below as members of that base.
    Base& appender = listIn<Appender>(io_Ball, io_Collection);
    // With automatic appending off, the ball stays out of this list until OnLink calls Append.
    appender.AutoAppend = false;
    io_Linkable.OnLink.Bind(appender, &Base::Append);
    io_Linkable.OnUnlink.Bind(appender, &Base::Remove);
}

engine::SpriteRenderer& addPicture(engine::SceneObject& io_Ball, const char* i_Name, engine::Sprite& i_Sprite, int i_Order,
                                   engine::Vector3 i_Offset)
{
    auto& picture = io_Ball.GetScene().CreateObject(i_Name, &io_Ball);
    picture.GetTransform().SetLocalPosition(i_Offset);
    // KeepUpright gets the same offset as the transform, so both agree on where the picture sits.
    picture.AddComponent<KeepUpright>().m_Offset = i_Offset;
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&i_Sprite);
    renderer.SetSortingOrder(i_Order);
    return renderer;
}

} // namespace

engine::Template& BallTemplate::Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared,
                                       CollectableType& i_Type, const Pictures& i_Pictures)
{
    const engine::Ref<const SharedAssets> shared(i_Shared);
    CollectableType* type = &i_Type;
    // The recipe can run after Create has returned, so it copies the three sprite pointers instead
    // of referring to i_Pictures. None of them may be null, as the recipe dereferences each one.
    return io_Assets.Create<engine::Template>(
        "Ball " + i_Type.GetName(), [shared, type, pictures = i_Pictures](engine::SceneObject& io_Root) {
            auto& linkable = io_Root.AddComponent<LinkableObject>();
            linkable.SetType(type);
            auto& collectable = io_Root.AddComponent<CollectableObject>();
            collectable.Type = type;
            collectable.m_Vector3CollectedEvent = &shared->ballCollected;

            listIn<LinkableObjectRuntimeScriptableCollectionAppender>(io_Root, shared->linkables);
            listIn<CollectableObjectRuntimeScriptableCollectionAppender>(io_Root, shared->collectables);
            // Last, so the track places a ball that is already linkable.
            listIn<SceneObjectRuntimeScriptableCollectionAppender>(io_Root, shared->trackObjects);
            listWhileLinked<LinkableObjectRuntimeScriptableCollectionAppender>(io_Root, linkable, shared->linked);
            listWhileLinked<CollectableObjectRuntimeScriptableCollectionAppender>(io_Root, linkable, shared->linkedCollectables);
            listWhileLinked<TransformRuntimeScriptableCollectionAppender>(io_Root, linkable, shared->linkedTransforms);

            addPicture(io_Root, "Shadow", *pictures.shadow, kShadowOrder, {0.07f, -0.1f, 0.0f});
            addPicture(io_Root, "Picture", *pictures.ball, kBallOrder, {0.0f, 0.0f, 0.0f});
            // A linked ball is ringed, so the link reads at a glance.
            auto& ring = addPicture(io_Root, "Link Ring", *pictures.ring, kRingOrder, {0.0f, 0.0f, 0.0f});
            // A new ball is not linked yet. Only the renderer is switched here and by the two
            // events, so the ring's object and its KeepUpright stay active.
            ring.SetEnabled(false);
            linkable.OnLink.Bind(static_cast<engine::Component&>(ring), &engine::Component::SetEnabled, true);
            linkable.OnUnlink.Bind(static_cast<engine::Component&>(ring), &engine::Component::SetEnabled, false);
        });
}

} // namespace BrindleLink::Content
