/*
 * Gives each listed body one random spin and one outward push, then schedules its own object's
 * destruction. Explode can be called directly or by OnEnable, and m_HasExploded lets only the
 * first call through.
 */
#include "sdk/Scripts/Physics/2D/Explosion2D.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace QuillfenSDK {

void Explosion2D::OnEnable()
{
    if (m_AutoExplode) {
        Explode();
    }
}

void Explosion2D::Explode()
{
    if (m_HasExploded) {
        return;
    }
    const engine::Vector2 centre = engine::Vector2(GetTransform().GetPosition()) + m_ExplosionOffset;
    for (const BodyPair& body : m_Rigidbodies) {
        push(body, centre);
    }
    m_HasExploded = true;
    GetScene().Destroy(GetSceneObject(), m_Lifetime);
}

void Explosion2D::push(const BodyPair& i_Body, const engine::Vector2& i_Centre) const
{
    // Item1 must be set; only Item2 is optional.
    Rigidbody2D& rigidbody = *i_Body.Item1;
    const engine::Transform& stand = i_Body.Item2 ? *i_Body.Item2 : rigidbody.GetTransform();
    const engine::Vector2 offset = engine::Vector2(stand.GetPosition()) - i_Centre;
    float fallOff = 0.0f;
    // Equal radii would divide by zero below, so they keep a fall-off of 0.
    if (m_MinExplosionRadius != m_MaxExplosionRadius) {
        fallOff = std::clamp((glm::length(offset) - m_MinExplosionRadius) / (m_MaxExplosionRadius - m_MinExplosionRadius),
                             0.0f, 1.0f);
    }
    engine::Random& random = engine::Engine::Current().GetRandom();
    rigidbody.AddTorque(random.Range(m_MinTorque, m_MaxTorque));
    const float factor = random.Range(0.5f, 1.5f);
    // The offset is not normalised, so distance scales the push too: with radii 2 and 6, a body 3
    // away has fall-off 0.25 and gets 3 * 0.75 = 2.25 times the force, before the random factor.
    rigidbody.AddForce(offset * (m_ExplosionForce * (1.0f - fallOff)) * factor);
}

void Explosion2D::resolveDependencies()
{
    // Clearing first lets a repeated run replace the list instead of doubling it.
    m_Rigidbodies.clear();
    for (Rigidbody2D* rigidbody : GetSceneObject().GetComponentsInChildren<Rigidbody2D>()) {
        m_Rigidbodies.emplace_back(engine::Ref<Rigidbody2D>(rigidbody), engine::Ref<engine::Transform>());
    }
}

} // namespace QuillfenSDK
