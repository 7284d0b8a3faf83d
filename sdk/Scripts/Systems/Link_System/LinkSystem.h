#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

namespace QuillfenSDK {

// Turns a press and drag of the pointer into a growing link of balls of one
// type. It never edits the lists: balls enter and leave the linked list
// through their own link callbacks. On release the collect must run before
// Clear, which makes every ball leave the linked lists.
class LinkSystem : public engine::Component {
public:
    engine::Ref<LinkableObjectRuntimeScriptableCollection> m_LinkableObjects;
    engine::Ref<LinkableObjectRuntimeScriptableCollection> m_LinkedObjects;
    engine::Ref<FloatScriptableVariable> m_LinkRadius;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MousePosition;
    engine::Ref<Vector2RuntimeScriptableVariable> m_LinkPoint;
    engine::Ref<Vector2RuntimeScriptableVariable> m_ClosestLinkObjectPosition;

    void StartLink();
    void UpdateLink();
    void Clear();

    const engine::Ref<TypeBase>& GetLinkType() const { return m_LinkType; }

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    // How much shorter than the link radius the link point's reach is.
    static constexpr float kReachInset = 0.6f;

    void updateLinkPoint();
    bool findClosestLinkable(engine::Vector2 i_LinkPoint, const LinkableObjectRuntimeScriptableCollection& i_Collection,
                             engine::Ref<LinkableObject>& o_Linkable) const;

    float m_LinkRadiusSqr = 0.0f;
    engine::Ref<TypeBase> m_LinkType;
};

} // namespace QuillfenSDK
