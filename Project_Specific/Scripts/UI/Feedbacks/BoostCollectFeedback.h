#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/UI/Feedbacks/Base/CollectFeedback.h"

namespace QuillfenSDK::BrindleLink {

// A bought boost's icon flying to its button. The flight moves the
// transform in the game world; the user-interface image is placed each
// frame where the main camera shows that point, so the icon flies over
// the screens.
class BoostCollectFeedback : public CollectFeedback<engine::Ref<BoostBase>> {
public:
    engine::Ref<engine::UIImage> m_Image;

    // The picture is the boost's own icon; i_Icon is not used for it.
    void Init(const engine::Vector3& i_Destination, engine::Ref<BoostBase> i_Value, engine::Ref<engine::Sprite> i_Icon) override;

protected:
    void OnLateStep() override { followTransform(); }

private:
    void followTransform();
};

} // namespace QuillfenSDK::BrindleLink
