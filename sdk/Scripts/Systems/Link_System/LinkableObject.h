#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

#include <utility>

namespace QuillfenSDK {

// A ball that can join a link. Each change between unlinked and linked fires
// its callback list once; the lists are wired to the appenders that put the
// ball into and out of the linked lists.
class LinkableObject : public engine::Component {
public:
    engine::CallbackList<> OnLink;
    engine::CallbackList<> OnUnlink;

    // The ball's type; unset links with any type.
    const engine::Ref<TypeBase>& GetType() const { return m_Type; }
    void SetType(engine::Ref<TypeBase> i_Type) { m_Type = std::move(i_Type); }

    bool IsLinked() const { return m_IsLinked; }

    void Link()
    {
        if (!m_IsLinked) {
            m_IsLinked = true;
            OnLink.Invoke();
        }
    }
    void Unlink()
    {
        if (m_IsLinked) {
            m_IsLinked = false;
            OnUnlink.Invoke();
        }
    }

protected:
    // A ball switched off mid-link leaves it, and a re-used ball never starts linked.
    void OnEnable() override { Unlink(); }
    void OnDisable() override { Unlink(); }

private:
    engine::Ref<TypeBase> m_Type;
    bool m_IsLinked = false;
};

} // namespace QuillfenSDK
