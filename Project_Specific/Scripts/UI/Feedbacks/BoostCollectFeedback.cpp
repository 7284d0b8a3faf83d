/*
 * Keeps a user-interface image over a moving world point by projecting that point through the main
 * camera and shifting the image to it. Init lets the base class set up the flight first, then sets
 * the boost's icon and places the image once, so it is in position before the first late step;
 * OnLateStep repeats the placement afterwards.
 */
#include "Project_Specific/Scripts/UI/Feedbacks/BoostCollectFeedback.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenSDK::BrindleLink {

void BoostCollectFeedback::Init(const engine::Vector3& i_Destination, engine::Ref<BoostBase> i_Value,
                                engine::Ref<engine::Sprite> i_Icon)
{
    auto& image = RequiredReference(m_Image, *this, "m_Image");
    CollectFeedback::Init(i_Destination, i_Value, std::move(i_Icon));
    image.SetSprite(i_Value.IsSet() ? i_Value->Icon : engine::Ref<engine::Sprite>());
    followTransform();
}

void BoostCollectFeedback::followTransform()
{
    const engine::Camera* camera = engine::Camera::GetMain(GetScene());
    auto* rect = m_Image.IsSet() ? m_Image->GetComponent<engine::RectTransform>() : nullptr;
    if (!camera || !rect) {
        throw engine::MissingReferenceError("'" + GetSceneObject().GetName() +
                                            "': the flying boost icon needs a main camera and a RectTransform on m_Image");
    }
    const engine::Transform* parent = rect->GetTransform().GetParent();
    const auto* parentRect = parent ? parent->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 unit = parentRect ? parentRect->GetPlacement().childScale : engine::Vector2(1.0f);
    const engine::Vector3 wanted = camera->WorldToScreenPoint(GetTransform().GetPosition());
    const engine::Vector2 now = rect->GetScreenRect().Center();
    // The gap is in screen pixels but anchoredPosition counts in the parent's scaled units: 30
    // pixels at a child scale of 2 move it by 15.
    rect->anchoredPosition += (engine::Vector2(wanted) - now) / unit;
}

} // namespace QuillfenSDK::BrindleLink
