#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

class IntMonoVariable;

// Pays an amount out in chunks of one random size (from m_MinChunkValue up to
// but excluding m_MaxChunkValue) and the remainder, at once or one chunk per
// m_Intervals seconds of unscaled time. A timed payout, once begun, runs to
// its end whatever the component does later (unless it is destroyed).
// Nothing is paid for an amount of 0 or less, nor when the chunk drawn is
// not positive.
class IntDevider : public engine::Component {
public:
    int m_MinChunkValue = 0;
    int m_MaxChunkValue = 0;
    bool m_Auto = false;
    float m_Delay = 0.0f;
    bool m_UseIntMonoVariable = false;
    engine::Ref<IntMonoVariable> m_Variable;
    int m_Value = 0;
    bool m_DoDynamicDevision = false;
    float m_Intervals = 0.0f;
    engine::CallbackList<int> m_OnDevide;

    void Devide(int i_Value);
    void Devide(IntMonoVariable& i_Variable);

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    void devideTimed(int i_Chunk, int i_Count, int i_Remainder);

    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
