#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Scripts/Types/CollectableType.h"
#include "sdk/Scripts/UI/Feedbacks/Base/CollectFeedback.h"

namespace QuillfenSDK {

// A small copy of a collected ball flying to its goal's icon, in the game
// world; on arrival it reports the ball's type.
class CollectableTypeCollectFeedback : public CollectFeedback<engine::Ref<CollectableType>> {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;

    void Init(const engine::Vector3& i_Destination, engine::Ref<CollectableType> i_Value,
              engine::Ref<engine::Sprite> i_Icon) override
    {
        CollectFeedback::Init(i_Destination, i_Value, std::move(i_Icon));
        RequiredReference(m_Renderer, *this, "m_Renderer").SetSprite(i_Value.IsSet() ? i_Value->GetIcon() : engine::Ref<engine::Sprite>());
    }
};

} // namespace QuillfenSDK
