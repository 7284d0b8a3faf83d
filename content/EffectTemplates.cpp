/*
 * Generates the effect sprites once, up front, and wraps each effect in a recipe that builds its
 * objects on a given root. The recipes capture the sprites by reference and the shared assets
 * through a Ref, so what they capture has to stay alive as long as the templates are used. The
 * three combo balls share comboBall, which wires the collect event to a distance check and the
 * check to the effect. Some templates are built into others, which makes the order of construction
 * matter.
 */
#include "content/EffectTemplates.h"

#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"
#include "Project_Specific/Scripts/Other/DistanceChecker.h"
#include "content/Art.h"
#include "engine/animation/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Events/Event_Listener/TypeVector3EventListener.h"
#include "sdk/Scripts/Physics/2D/Explosion2D.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"

#include <cmath>
#include <memory>
#include <string>

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;

// Effects draw over the balls and the link lines.
constexpr int kEffectOrder = 30;

int pixels(float i_WorldSize) { return std::max(4, static_cast<int>(std::lround(i_WorldSize * Art::kPixelsPerUnit))); }

// Uses the same pixels per unit as pixels(), so an image sized there is drawn at the world size it
// was asked for.
engine::Sprite& sprite(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Image i_Image)
{
    return io_Assets.Create<engine::Sprite>(i_Name, std::move(i_Image), Art::kPixelsPerUnit);
}

// Adds a child object that shows the sprite, and returns the object rather than the renderer,
// because callers go on to turn it, give it a body, deactivate it or hang further pictures on it.
engine::SceneObject& picture(engine::SceneObject& io_Parent, const char* i_Name, engine::Sprite& i_Sprite,
                             engine::Vector3 i_Offset = {0.0f, 0.0f, 0.0f})
{
    auto& object = io_Parent.GetScene().CreateObject(i_Name, &io_Parent);
    object.GetTransform().SetLocalPosition(i_Offset);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&i_Sprite);
    renderer.SetSortingOrder(kEffectOrder);
    return object;
}

engine::Template& recipe(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Template::Recipe i_Recipe)
{
    return io_Assets.Create<engine::Template>(i_Name, std::move(i_Recipe));
}

// The controller and the sprites are made once and shared by the hammers built from this template;
// the animator and its event binding are made anew for each hammer.
engine::Template& hammerTemplate(engine::AssetLibrary& io_Assets, Event& i_Hit)
{
    auto& head = sprite(io_Assets, "Hammer Head", engine::ProceduralArt::RoundedRect(pixels(0.9f), pixels(0.45f), 10.0f,
                                                                                     {0.55f, 0.57f, 0.62f}));
    auto& handle = sprite(io_Assets, "Hammer Handle", engine::ProceduralArt::RoundedRect(pixels(0.16f), pixels(0.9f), 6.0f,
                                                                                         {0.55f, 0.36f, 0.2f}));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Hammer";
    // The clip lasts as long as the hammer lives, 0.6, and carries its "Hit" event at 0.3. That
    // name must match the one tested in the handler below, or the hit is never raised.
    controller->states.push_back({"Smash", {"Smash", EffectTemplates::kHammerLifetime, false, {{EffectTemplates::kHammerHitTime, "Hit"}}}, 1.0f});
    Event* hit = &i_Hit;
    return recipe(io_Assets, "Hammer", [controller, hit, &head, &handle](engine::SceneObject& io_Root) {
        // The handle is 0.9 high and raised by half of that, so with a centred sprite its foot is
        // at the root and its top at 0.9, where the head sits.
        picture(io_Root, "Handle", handle, {0.0f, 0.45f, 0.0f});
        picture(io_Root, "Head", head, {0.0f, 0.9f, 0.0f});
        auto& animator = io_Root.AddComponent<engine::Animator>();
        animator.m_Controller = controller;
        animator.m_OnEvent.BindCall(animator, [hit](const std::string& i_Event) {
            if (i_Event == "Hit") {
                hit->Raise();
            }
        });
        // The delay has to stay longer than kHammerHitTime, or the hammer would be gone before its
        // clip reaches the hit.
        io_Root.GetScene().Destroy(io_Root, EffectTemplates::kHammerLifetime);
    });
}

// Pieces of a ball flying apart and falling, gone after a second.
engine::Template& fragmentsTemplate(engine::AssetLibrary& io_Assets)
{
    auto& piece = sprite(io_Assets, "Fragment", engine::ProceduralArt::Circle(pixels(0.25f), {0.92f, 0.92f, 0.95f}));
    return recipe(io_Assets, "Fragments", [&piece](engine::SceneObject& io_Root) {
        for (int i = 0; i < EffectTemplates::kFragmentCount; ++i) {
            // Spreads the pieces evenly round a circle: with six of them the step is 60 degrees,
            // so piece 1 starts at about (0.10, 0.17). The small ring gives each piece its own
            // direction away from the centre.
            const float angle = 2.0f * engine::kPi * static_cast<float>(i) / EffectTemplates::kFragmentCount;
            auto& body = picture(io_Root, "Fragment", piece, {0.2f * std::cos(angle), 0.2f * std::sin(angle), 0.0f});
            auto& rigidbody = body.AddComponent<Rigidbody2D>();
            rigidbody.m_Gravity = -12.0f;
            rigidbody.m_Drag = 0.5f;
            rigidbody.m_AngularDrag = 0.5f;
        }
        auto& explosion = io_Root.AddComponent<Explosion2D>();
        explosion.m_ExplosionForce = 18.0f;
        explosion.m_MinExplosionRadius = 0.2f;
        explosion.m_MaxExplosionRadius = 1.0f;
        explosion.m_Lifetime = 1.0f;
        // Limits of equal size and opposite sign let pieces spin either way.
        explosion.m_MinTorque = -360.0f;
        explosion.m_MaxTorque = 360.0f;
        // Called once the bodies exist and the values above are set. Keep it after the loop, so
        // that the pieces are there when the explosion resolves what it depends on.
        explosion.resolveDependencies();
        explosion.m_AutoExplode = true;
    });
}

// A combo ball rides the track but is no ball of the link or of the effects'
// lists: it only joins the track list (once started, so the combo has placed
// it by then). It goes off once, when a ball is collected next to it.
template <class Effect>
Effect& comboBall(engine::SceneObject& io_Root, const SharedAssets& i_Shared)
{
    // Each combo ball gets its own appender, effect, checker and listener on the root. A collected
    // ball runs through them in turn: the listener hears the event, the checker measures the
    // distance, and OnCloseEnough starts the effect.
    auto& track = io_Root.AddComponent<SceneObjectRuntimeScriptableCollectionAppender>();
    track.Collection = &i_Shared.trackObjects;
    track.m_AddMethod = SceneObjectRuntimeScriptableCollectionAppender::eAddMethod::WhenStarted;
    auto& effect = io_Root.AddComponent<Effect>();
    // The effect works on the list of collectable balls, which this ball itself does not join.
    effect.m_AllCollectables = &i_Shared.collectables;
    auto& checker = io_Root.AddComponent<DistanceChecker>();
    // A neighbour at 1 + gap is within the reach of 1.6 as long as the gap stays below 0.6, while
    // on a straight stretch the ball after it, at 2 or more, is not.
    checker.m_Distance = EffectTemplates::kComboTriggerReach;
    auto& listener = io_Root.AddComponent<TypeVector3EventListener>();
    listener.m_Events.emplace_back(&i_Shared.ballCollected);
    listener.m_OnEventRaised.Bind(checker, &DistanceChecker::Check);
    checker.m_OnCloseEnough.BindCall(effect, [&effect] { effect.StartSequence(); });
    checker.m_OnCloseEnough.Bind(static_cast<QuillfenSDK::EventBase<>&>(i_Shared.comboWentOff), &QuillfenSDK::EventBase<>::Raise);
    // Switching the listener off is what makes the ball go off once. Without it, another ball
    // collected nearby would start the sequence again.
    checker.m_OnCloseEnough.Bind(static_cast<engine::Component&>(listener), &engine::Component::SetEnabled, false);
    return effect;
}

engine::Sprite& comboBallSprite(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Color i_Bright, engine::Color i_Dark)
{
    return sprite(io_Assets, i_Name, engine::ProceduralArt::ShadedBall(pixels(0.9f), i_Bright, i_Dark));
}

// The ball's picture is handed to the effect as its visual, apart from the rockets, which the
// effect receives as a list of transforms.
engine::Template& rocketBallTemplate(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared)
{
    auto& ball = comboBallSprite(io_Assets, "Rocket Ball", {1.0f, 0.75f, 0.3f}, {0.7f, 0.3f, 0.05f});
    auto& body = sprite(io_Assets, "Rocket", engine::ProceduralArt::RoundedRect(pixels(0.22f), pixels(0.5f), 8.0f, {0.9f, 0.9f, 0.95f}));
    auto& flame = sprite(io_Assets, "Rocket Flame", engine::ProceduralArt::Circle(pixels(0.2f), {1.0f, 0.55f, 0.1f}));
    const engine::Ref<const SharedAssets> shared(i_Shared);
    return recipe(io_Assets, "Rocket Combo Ball", [shared, &ball, &body, &flame](engine::SceneObject& io_Root) {
        auto& effect = comboBall<RocketComboEffect>(io_Root, *shared);
        effect.m_Visual = &picture(io_Root, "Picture", ball);
        // Four rockets, a quarter turn apart, start at the ball's centre and point in four
        // directions.
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            auto& rocket = picture(io_Root, "Rocket", body);
            rocket.GetTransform().SetLocalRotation(engine::math::Euler({0.0f, 0.0f, angle}));
            // The flame is a child of the rocket, so it turns with it and stays at its tail: for
            // the rocket at 180 degrees, the offset of -0.3 ends up 0.3 above the centre. It
            // starts inactive, so a ball riding the track shows no flames.
            picture(rocket, "Flame", flame, {0.0f, -0.3f, 0.0f}).SetActive(false);
            effect.m_Rockets.emplace_back(rocket.GetTransform());
        }
    });
}

// i_Particles is captured by reference and used whenever a ball is built, so it must be a template
// that lives on, such as the fragments the constructor passes.
engine::Template& bombBallTemplate(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, engine::Template& i_Particles)
{
    auto& ball = comboBallSprite(io_Assets, "Bomb Ball", {0.45f, 0.45f, 0.5f}, {0.1f, 0.1f, 0.12f});
    const engine::Ref<const SharedAssets> shared(i_Shared);
    return recipe(io_Assets, "Bomb Combo Ball", [shared, &ball, &i_Particles](engine::SceneObject& io_Root) {
        auto& effect = comboBall<BombComboEffect>(io_Root, *shared);
        effect.m_Visual = &picture(io_Root, "Picture", ball);
        // Wider than the trigger reach of 1.6, so the spot of the collected ball that set it off
        // lies inside the blast.
        effect.m_ExplosionRadius = 2.0f;
        effect.m_ExplosionParticles = &i_Particles;
    });
}

// Takes two templates besides its own sprite, the projectile and the mark, and gives the effect
// the level goals too. Its picture is not passed to the effect, unlike those of the other two
// combo balls.
engine::Template& discoBallTemplate(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, engine::Template& i_Projectile,
                                    engine::Template& i_Mark)
{
    auto& ball = comboBallSprite(io_Assets, "Disco Ball", {0.95f, 0.95f, 1.0f}, {0.45f, 0.4f, 0.75f});
    const engine::Ref<const SharedAssets> shared(i_Shared);
    return recipe(io_Assets, "Disco Combo Ball", [shared, &ball, &i_Projectile, &i_Mark](engine::SceneObject& io_Root) {
        picture(io_Root, "Picture", ball);
        auto& effect = comboBall<DiscoBallComboEffect>(io_Root, *shared);
        effect.m_TrailTemplate = &i_Projectile;
        effect.m_CollectableHighlightTemplate = &i_Mark;
        effect.m_LevelGoals = &shared->goals;
    });
}

// A template that is a single picture. The sprite and the template are stored under the same name,
// and the sprite is made once, outside the recipe.
engine::Template& pictureTemplate(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Image i_Image)
{
    auto& art = sprite(io_Assets, i_Name, std::move(i_Image));
    return recipe(io_Assets, i_Name, [&art](engine::SceneObject& io_Root) { picture(io_Root, "Picture", art); });
}

} // namespace

// Members are initialised in the order the struct declares them, whatever the order of this list.
// bombBall uses fragments, and discoBall uses discoProjectile and discoMark, so those three must
// stay declared before their users; otherwise a reference would be read before it is bound.
EffectTemplates::EffectTemplates(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared)
    : bomb(pictureTemplate(io_Assets, "Bomb", engine::ProceduralArt::ShadedBall(pixels(0.8f), {0.4f, 0.4f, 0.45f}, {0.05f, 0.05f, 0.08f})))
    , hammer(hammerTemplate(io_Assets, i_Shared.hammerHit))
    , fragments(fragmentsTemplate(io_Assets))
    , rocketBall(rocketBallTemplate(io_Assets, i_Shared))
    , bombBall(bombBallTemplate(io_Assets, i_Shared, fragments))
    , discoProjectile(pictureTemplate(io_Assets, "Disco Projectile", engine::ProceduralArt::Circle(pixels(0.25f), {1.0f, 0.95f, 0.6f})))
    , discoMark(pictureTemplate(io_Assets, "Disco Mark", engine::ProceduralArt::Circle(pixels(1.1f), {1.0f, 1.0f, 1.0f, 0.35f})))
    , discoBall(discoBallTemplate(io_Assets, i_Shared, discoProjectile, discoMark))
{
}

} // namespace BrindleLink::Content
