#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/UI/Feedbacks/Base/CollectFeedback.h"

namespace QuillfenSDK {

// A coin (or any resource icon) flying to its counter: on arrival it reports
// the resource and credits its reward to it, so the counter rises exactly
// when the icon lands (or at once when the flight is cut short).
class IntResourceCollectFeedback : public CollectFeedback<engine::Ref<IntScriptableResource>> {
public:
    engine::Ref<engine::UIImage> m_Image;
    int m_RewardAmount = 0;

    using CollectFeedback::Init;

    // A new Init while flying first delivers the running flight's reward.
    void Init(const engine::Vector3& i_Destination, engine::Ref<IntScriptableResource> i_Value, int i_RewardAmount,
              engine::Ref<engine::Sprite> i_Icon)
    {
        CollectFeedback::Init(i_Destination, i_Value, i_Icon);
        RequiredReference(m_Image, *this, "m_Image").SetSprite(std::move(i_Icon));
        m_RewardAmount = i_RewardAmount;
    }

protected:
    void OnComplete() override
    {
        CollectFeedback::OnComplete();
        RequiredReference(GetValue(), *this, "the resource").Add(m_RewardAmount);
    }
};

} // namespace QuillfenSDK
