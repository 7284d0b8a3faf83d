#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineContainer.h"
#include "engine/tween/Sequence.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace QuillfenSDK {

// Moves the chain of balls along the track spline. Each listed ball has a
// link holding its normalised path position; every frame the chain advances,
// the part in front of a hole rolls back until the hole is closed, and the
// first ball to reach the end after a build is reported once. Balls join and
// leave through the object list's notifications.
class SplineMoverModule : public engine::Component {
public:
    engine::Ref<engine::SplineContainer> m_SplineContainer;
    engine::Ref<SceneObjectRuntimeScriptableCollection> m_Objects;
    engine::Ref<BoolRuntimeScriptableVariable> m_HasSpace;
    // Extra distance between neighbouring balls, in the spline's length units.
    double m_Gap = 0.1;
    engine::Ref<BurstScriptableTween> m_BurstTween;
    engine::Ref<MoveScriptableTween> m_MoveTween;
    engine::Ref<Vector2RuntimeScriptableVariable> m_ShuffleCenter;
    engine::Ref<ScriptableVariableBase<float>> m_ForwardSpeed;
    engine::Ref<ScriptableVariableBase<float>> m_ReverseSpeed;
    engine::Ref<RuntimeScriptableVariableBase<float>> m_FurthestObjectPathPosition;
    engine::CallbackList<> OnObjectReachedSplineEnd;
    engine::CallbackList<> OnShuffleTweenStart;
    engine::CallbackList<> OnShuffleTweenCompleted;

    // False and 0 when the object is not on the track.
    bool GetObjectPathPosition(engine::Ref<engine::SceneObject> i_Object, double& o_PathPosition) const;
    // Puts a new ball on the track at i_PathPosition and lists it.
    void InsertObject(engine::Ref<engine::SceneObject> i_Object, double i_PathPosition);
    // Every ball but the leading one swaps places with another, animated.
    void ShufflePositions();
    void EnableMovement(bool i_Enable) { m_EnableMovement = i_Enable; }

    bool IsMovementEnabled() const { return m_EnableMovement; }
    // The path-position difference between neighbouring balls.
    double GetSpacing() const { return m_SplineEquivalentOfDistanceBetween; }
    double GetSplineLength() const { return m_SplineLength; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;

private:
    // A ball on the track and its path position.
    class SceneObjectLink {
    public:
        explicit SceneObjectLink(engine::Ref<engine::SceneObject> i_Object)
            : m_Object(std::move(i_Object))
            , m_Transform(m_Object ? &m_Object->GetTransform() : nullptr)
        {
        }

        const engine::Ref<engine::SceneObject>& GetObject() const { return m_Object; }
        // The object's, kept to save a look-up per frame; null once the
        // mover has seen that the object was destroyed.
        engine::Transform* GetTransform() const { return m_Transform; }
        void ForgetIfDestroyed()
        {
            if (!m_Object) {
                m_Transform = nullptr;
            }
        }
        double GetPathPosition() const { return m_PathPosition; }
        void SetPathPositionWithoutEvaluation(double i_PathPosition) { m_PathPosition = i_PathPosition; }
        // Where the spline's look-up of the path position ended last frame, to start the next one from.
        std::uint32_t GetSplineHint() const { return m_SplineHint; }
        void SetSplineHint(std::uint32_t i_Hint) { m_SplineHint = i_Hint; }

    private:
        engine::Ref<engine::SceneObject> m_Object;
        engine::Transform* m_Transform;
        double m_PathPosition = 0.0;
        std::uint32_t m_SplineHint = 0;
    };

    // Links moved this frame, placed together: their spline samples first,
    // then the turns, then the transforms.
    struct Placements {
        engine::SplineBatch samples;
        std::array<float, engine::SplineBatch::kCapacity> turnW, turnZ;
        std::array<std::size_t, engine::SplineBatch::kCapacity> links;
        std::array<engine::Transform*, engine::SplineBatch::kCapacity> transforms;
    };

    struct PositionAndRotation {
        engine::Vector3 Position{0.0f};
        engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};

        void SetValues(const engine::Vector3& i_Position, const engine::Quaternion& i_Rotation)
        {
            Position = i_Position;
            Rotation = i_Rotation;
        }
    };

    void build();
    // The ball's place and rotation on the track; false (and zeros) without a spline.
    bool evaluate(double i_PathPosition, engine::Vector3& o_Position, engine::Quaternion& o_Rotation) const;
    // Moves the link to i_PathPosition and its ball there; a ball that lands
    // on the end is reported and destroyed.
    void place(SceneObjectLink& io_Link, double i_PathPosition);
    void placeAll(Placements& io_Placements);
    // Forgets the transforms of the balls destroyed since the last look, if any were.
    void forgetDestroyedBalls();
    // A report that the link's ball reached the end, and its destruction.
    void reachEnd(const SceneObjectLink& i_Link);
    void updatePositions();
    void updateStatus();
    void createObjectLink(engine::Ref<engine::SceneObject> i_Object);
    void removeObjectLink(engine::Ref<engine::SceneObject> i_Object);
    void clearObjectLinks();
    SceneObjectLink* getLink(const engine::Ref<engine::SceneObject>& i_Object);
    const SceneObjectLink* getLink(const engine::Ref<engine::SceneObject>& i_Object) const;
    void addLink(engine::Ref<engine::SceneObject> i_Object, double i_PathPosition);
    void sortLinks();
    void killShuffleTween();
    void onObjectReachedSplineEnd();
    // Gives each shuffled ball its new place; balls that left meanwhile are skipped.
    void completeShuffle(const std::vector<std::pair<engine::Ref<engine::SceneObject>, double>>& i_NewPlaces);
    // A length along the spline as a path-position difference.
    double toPathDistance(double i_Length) const;

    std::vector<SceneObjectLink> m_ObjectLinks;
    engine::Sequence m_ShuffleSequence;
    engine::Spline m_Spline;
    bool m_EnableMovement = true;
    double m_SplineLength = 0.0;
    double m_SplineEquivalentOfDistanceBetween = 0.0;
    bool m_OnSplineEndReachedWasCalled = false;
    std::uint64_t m_DestroyedSeen = ~std::uint64_t(0); // Object::DestroyedCount() at the last look at the balls
    engine::Subscriptions m_Listening; // to m_Objects while enabled
};

} // namespace QuillfenSDK
