#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class Transform;
}

namespace QuillfenSDK {

// The tuning of a reusable animation, from which any number of objects get
// their own fresh sequence. The asset keeps nothing of the sequences it
// builds: the caller plays, appends or kills them.
class ScriptableTweenBase : public engine::Asset {
public:
    float Duration = 0.0f;
    engine::Ease Ease = engine::Ease::Unset;
    float StartDelay = 0.0f;
    bool RandomStartDelay = false;
    float MinStartDelay = 0.0f;
    float MaxStartDelay = 0.0f;
    float EndDelay = 0.0f;

    // An empty sequence that begins with the start delay (drawn anew for
    // every build when RandomStartDelay is set) and runs i_OnComplete, when
    // given, once the whole sequence has completed.
    engine::Sequence Tween(std::function<void()> i_OnComplete = {});

    // The start delay chosen by the most recent build.
    float GetSequenceDelay() const { return m_SequenceDelay; }

protected:
    // The scale step shared by the kinds: sets the target's local scale now
    // and inserts a tween to the end scale, from i_Start + i_Length x
    // i_ScaleDelay until i_Start + i_Length. Relative factors multiply the
    // current local scale, others replace it on every axis.
    static void insertScale(engine::Sequence& i_Sequence, engine::Transform& i_Target, float i_Start,
                            float i_Length, float i_ScaleDelay, bool i_RelativeScale, float i_StartScale,
                            float i_EndScale, engine::Ease i_ScaleEase);

    float m_SequenceDelay = 0.0f;
};

} // namespace QuillfenSDK
