#include "content/FlightTuning.h"

namespace BrindleLink::Content {

using QuillfenSDK::BurstScriptableTween;
using QuillfenSDK::MoveScriptableTween;

// The burst throws in any direction; both stages scale from the start scale
// through the burst scale to the end scale.
void TuneFlight(const GameData::Flight& i_Flight, BurstScriptableTween& o_Burst, MoveScriptableTween& o_Move)
{
    o_Burst.Duration = i_Flight.burstDuration;
    o_Burst.Ease = i_Flight.burstEase;
    o_Burst.m_MinBurstRadius = i_Flight.burstMinRadius;
    o_Burst.m_MaxBurstRadius = i_Flight.burstMaxRadius;
    o_Burst.m_SpreadAngle = 360.0f;
    o_Burst.m_BurstDirection = {0.0f, 1.0f};
    o_Burst.m_DOScale = true;
    o_Burst.m_StartScale = i_Flight.startScale;
    o_Burst.m_EndScale = i_Flight.burstScale;
    o_Move.Duration = i_Flight.moveDuration;
    o_Move.Ease = i_Flight.moveEase;
    o_Move.m_DOScale = true;
    o_Move.m_StartScale = i_Flight.burstScale;
    o_Move.m_EndScale = i_Flight.endScale;
}

} // namespace BrindleLink::Content
