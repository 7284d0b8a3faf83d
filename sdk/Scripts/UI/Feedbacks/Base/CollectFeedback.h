#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"

#include <utility>

namespace QuillfenSDK {

// A short-lived icon that bursts out where something was collected, flies
// to a destination and, on arrival, reports what it carries and destroys
// itself. Cut short (a new Init, a disable, its destruction), it completes
// at once, so the value is delivered exactly once per flight.
template <class T>
class CollectFeedback : public engine::Component {
public:
    engine::Ref<BurstScriptableTween> m_BurstTween;
    engine::Ref<MoveScriptableTween> m_MoveTween;
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::CallbackList<T> m_OnTweenCompleted;

    virtual void Init(const engine::Vector3& i_Destination, T i_Value, engine::Ref<engine::Sprite> i_Icon)
    {
        Value = std::move(i_Value);
        Icon = std::move(i_Icon);
        playTween(i_Destination);
    }

    // What the feedback carries and its icon, as given to Init.
    const T& GetValue() const { return Value; }
    const engine::Ref<engine::Sprite>& GetIcon() const { return Icon; }

protected:
    virtual void OnComplete() { m_OnTweenCompleted.Invoke(Value); }

    void OnDisable() override { m_Tween.Kill(true); }

private:
    void playTween(const engine::Vector3& i_Destination)
    {
        auto& burst = RequiredReference(m_BurstTween, *this, "m_BurstTween");
        auto& move = RequiredReference(m_MoveTween, *this, "m_MoveTween");
        m_Tween.Kill(true);
        engine::Transform& own = GetTransform();
        engine::Sequence sequence = engine::tween::NewSequence();
        sequence.Append(burst.Tween(own));
        sequence.Append(move.Tween(own, i_Destination, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), m_Group));
        sequence.OnComplete([this] {
            OnComplete();
            GetScene().Destroy(GetSceneObject());
        });
        m_Tween = sequence;
    }

    T Value{};
    engine::Ref<engine::Sprite> Icon;
    engine::Sequence m_Tween;
};

} // namespace QuillfenSDK
