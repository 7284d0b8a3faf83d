#pragma once

#include "content/LevelFlow.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/UI/Feedbacks/IntResourceCollectFeedback.h"

namespace BrindleLink::Content {

// A coin of a level's reward flying to the counter: on arrival (or when cut
// short) its chunk is credited through the level flow, which takes it off
// the pending reward as it adds it to the coins, so a game stopped between
// two chunks still owes exactly the chunks that had not landed.
class RewardCoinFeedback final : public QuillfenSDK::IntResourceCollectFeedback {
public:
    engine::Ref<LevelFlow> m_Levels;

protected:
    void OnComplete() override
    {
        CollectFeedback::OnComplete();
        QuillfenSDK::RequiredReference(m_Levels, *this, "m_Levels").PayReward(m_RewardAmount);
    }
};

} // namespace BrindleLink::Content
