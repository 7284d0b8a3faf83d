#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// A weak reference to an engine object. It is *set* only while the object
// exists and has not been destroyed; two unset references compare equal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* i_Object)
        : m_Lifeline(i_Object ? static_cast<const Object*>(i_Object)->GetLifeline() : nullptr)
        , m_Object(i_Object) {}
    Ref(T& i_Object) : Ref(&i_Object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& i_Other) : Ref(static_cast<T*>(i_Other.Get())) {}

    bool IsSet() const noexcept { return m_Lifeline && m_Lifeline->alive; }
    explicit operator bool() const noexcept { return IsSet(); }

    // The object, or null when the reference is unset.
    T* Get() const noexcept { return IsSet() ? m_Object : nullptr; }

    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }

    void Reset() noexcept
    {
        m_Lifeline.reset();
        m_Object = nullptr;
    }

    template <class U>
    friend bool operator==(const Ref& i_A, const Ref<U>& i_B) noexcept
    {
        return static_cast<const void*>(i_A.Get()) == static_cast<const void*>(i_B.Get());
    }
    friend bool operator==(const Ref& i_A, std::nullptr_t) noexcept { return !i_A.IsSet(); }

private:
    T* checked() const
    {
        if (!IsSet()) {
            throw MissingReferenceError("access through an unset reference");
        }
        return m_Object;
    }

    std::shared_ptr<detail::Lifeline> m_Lifeline;
    T* m_Object = nullptr;
};

// The referenced object as a T, or an unset reference when it is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& i_Ref)
{
    return Ref<T>(dynamic_cast<T*>(i_Ref.Get()));
}

} // namespace engine
