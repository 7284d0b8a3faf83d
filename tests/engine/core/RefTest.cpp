/*
 * Pins down what a Ref does when its target dies: it becomes unset, gives null and throws when
 * used. Comparison, casts and the global count of destroyed objects are checked as well. A scene
 * object dies in two steps, queued by Destroy and destroyed by FlushDestroys, while an asset dies
 * at Unload.
 */
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using RefTest = testsupport::EngineTest;

TEST_F(RefTest, SetOnlyWhileTheObjectLives)
{
    engine::SceneObject& object = Scene().CreateObject("ball");
    engine::Ref<engine::SceneObject> ref(object);
    engine::Ref<engine::Object> base(ref);
    EXPECT_TRUE(ref.IsSet());
    EXPECT_EQ(ref.Get(), &object);
    EXPECT_TRUE(ref == base);

    Scene().Destroy(object);
    Scene().FlushDestroys();
    EXPECT_FALSE(ref.IsSet());
    EXPECT_EQ(ref.Get(), nullptr);
    // Get() hands back null for a dead target, but the arrow throws, so a caller that skips the
    // check gets an exception and not a null dereference.
    EXPECT_THROW(ref->GetName(), engine::MissingReferenceError);
}

TEST_F(RefTest, UnsetReferencesCompareEqual)
{
    engine::Ref<engine::SceneObject> never;
    engine::SceneObject& object = Scene().CreateObject("gone");
    engine::Ref<engine::SceneObject> destroyed(object);
    engine::SceneObject& other = Scene().CreateObject("other");
    engine::Ref<engine::SceneObject> alive(other);

    Scene().Destroy(object);
    Scene().FlushDestroys();
    // A reference that was never set and one whose target died both count as null, so equality
    // does not depend on what a dead reference once pointed to.
    EXPECT_TRUE(never == destroyed);
    EXPECT_TRUE(destroyed == nullptr);
    EXPECT_FALSE(alive == destroyed);
    EXPECT_TRUE(alive == engine::Ref<engine::SceneObject>(other));
}

TEST_F(RefTest, CastKeepsOnlyMatchingTypes)
{
    engine::Template& recipe = Engine().GetAssets().Create<engine::Template>("t");
    engine::Ref<engine::Object> asObject(recipe);
    EXPECT_EQ(engine::RefCast<engine::Template>(asObject).Get(), &recipe);
    // A cast to the wrong type gives an unset reference and does not throw.
    EXPECT_FALSE(engine::RefCast<engine::SceneObject>(asObject).IsSet());

    Engine().GetAssets().Unload(recipe);
    EXPECT_FALSE(asObject.IsSet()) << "an unloaded asset's references are unset";
}

TEST_F(RefTest, TheDestroyedCountMovesOnlyWhenAnObjectDies)
{
    // A holder of many references relies on it: unchanged, every object it saw alive is alive still.
    engine::SceneObject& ball = Scene().CreateObject("ball");
    engine::Template& recipe = Engine().GetAssets().Create<engine::Template>("t");
    // The count is shared by the whole process, so only its change from here on means anything.
    const std::uint64_t before = engine::Object::DestroyedCount();
    Scene().Destroy(ball);
    EXPECT_EQ(engine::Object::DestroyedCount(), before) << "queued, not yet destroyed";

    Scene().FlushDestroys();
    const std::uint64_t flushed = engine::Object::DestroyedCount();
    EXPECT_GT(flushed, before) << "a scene object";

    Engine().GetAssets().Unload(recipe);
    EXPECT_GT(engine::Object::DestroyedCount(), flushed) << "an asset freed without the scene";
}

} // namespace
