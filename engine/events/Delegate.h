#pragma once

#include <array>
#include <cstring>

namespace engine {

namespace detail {

// What a delegate calls, without its argument types: the object, the typed
// caller (erased) and the member function's bytes. Equal targets call the
// same function of the same object, which is how a subscription is found
// again for removal.
struct DelegateTarget {
    void* object = nullptr;
    void (*caller)() = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};

    friend bool operator==(const DelegateTarget&, const DelegateTarget&) = default;
};

} // namespace detail

// A call of a member function on an object (or of a callable someone else
// keeps alive), in a few words of plain data: making, copying and calling one
// never allocates.
template <class... Args>
class Delegate {
public:
    // Calls i_Method on i_Object with the delegate's arguments.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    static Delegate Of(T* i_Object, void (T::*i_Method)(P...))
    {
        return make(i_Object, i_Method, &callMethod<T, decltype(i_Method)>);
    }

    // Calls i_Method on i_Object and drops the delegate's arguments.
    template <class T>
    static Delegate Dropping(T* i_Object, void (T::*i_Method)())
    {
        return make(i_Object, i_Method, &callDropping<T, decltype(i_Method)>);
    }

    // Calls i_Callable, which must outlive the delegate.
    template <class F>
    static Delegate OfCallable(F& i_Callable)
    {
        Delegate delegate;
        delegate.m_Target.object = &i_Callable;
        delegate.m_Target.caller = reinterpret_cast<void (*)()>(&callCallable<F>);
        return delegate;
    }

    void operator()(const Args&... i_Args) const { reinterpret_cast<Caller>(m_Target.caller)(m_Target, i_Args...); }

    const detail::DelegateTarget& GetTarget() const { return m_Target; }

    friend bool operator==(const Delegate&, const Delegate&) = default;

private:
    using Caller = void (*)(const detail::DelegateTarget&, const Args&...);

    template <class T, class M>
    static Delegate make(T* i_Object, M i_Method, Caller i_Caller)
    {
        static_assert(sizeof(M) <= sizeof(detail::DelegateTarget::function), "member function pointer too large");
        Delegate delegate;
        delegate.m_Target.object = i_Object;
        delegate.m_Target.caller = reinterpret_cast<void (*)()>(i_Caller);
        std::memcpy(delegate.m_Target.function.data(), &i_Method, sizeof(M));
        return delegate;
    }

    template <class M>
    static M methodOf(const detail::DelegateTarget& i_Target)
    {
        M method;
        std::memcpy(&method, i_Target.function.data(), sizeof(M));
        return method;
    }

    template <class T, class M>
    static void callMethod(const detail::DelegateTarget& i_Target, const Args&... i_Args)
    {
        (static_cast<T*>(i_Target.object)->*methodOf<M>(i_Target))(i_Args...);
    }

    template <class T, class M>
    static void callDropping(const detail::DelegateTarget& i_Target, const Args&...)
    {
        (static_cast<T*>(i_Target.object)->*methodOf<M>(i_Target))();
    }

    template <class F>
    static void callCallable(const detail::DelegateTarget& i_Target, const Args&... i_Args)
    {
        (*static_cast<F*>(i_Target.object))(i_Args...);
    }

    detail::DelegateTarget m_Target;
};

} // namespace engine
