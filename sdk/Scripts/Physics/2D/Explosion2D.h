#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/Pair.h"
#include "sdk/Scripts/Physics/2D/Rigidbody2D.h"

#include <vector>

namespace QuillfenSDK {

// Once, pushes every listed body away from its centre with a random spin,
// then removes its own object (and the bodies under it) after a lifetime.
class Explosion2D : public engine::Component {
public:
    using BodyPair = Pair<engine::Ref<Rigidbody2D>, engine::Ref<engine::Transform>>;

    float m_ExplosionForce = 0.0f;
    // Full push up to the inner radius, none from the outer one; equal radii push fully everywhere.
    float m_MinExplosionRadius = 0.0f;
    float m_MaxExplosionRadius = 0.0f;
    float m_Lifetime = 0.0f;
    bool m_AutoExplode = false;
    float m_MinTorque = 0.0f;
    float m_MaxTorque = 0.0f;
    // Item1 the body; Item2, when set, the transform that stands for it in the distance.
    std::vector<BodyPair> m_Rigidbodies;
    engine::Vector2 m_ExplosionOffset{0.0f};

    void Explode();
    bool HasExploded() const { return m_HasExploded; }

    // Design-time tool: lists every body on this object and its active
    // children, in search order, without a stand-in transform.
    void resolveDependencies();

protected:
    void OnEnable() override;

private:
    void push(const BodyPair& i_Body, const engine::Vector2& i_Centre) const;

    bool m_HasExploded = false;
};

} // namespace QuillfenSDK
