#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <array>
#include <charconv>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace QuillfenSDK {

// How the shared assets treat the values they hold: which entries count as
// present and what text a value shows. Values are either plain data (numbers,
// colours, vectors, texts, records) or references to engine objects.
namespace ValueTraits {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
    using Object = T;
};

// A reference is present while its object exists; plain data always is.
template <class T>
bool IsPresent(const T& i_Value)
{
    if constexpr (IsRef<T>::value) {
        return i_Value.IsSet();
    } else {
        return true;
    }
}

inline std::string ToText(bool i_Value) { return i_Value ? "True" : "False"; }
inline std::string ToText(const std::string& i_Value) { return i_Value; }
inline std::string ToText(const engine::Vector2& i_Value) { return engine::ToString(i_Value); }
inline std::string ToText(const engine::Vector3& i_Value) { return engine::ToString(i_Value); }
inline std::string ToText(const engine::Color& i_Value) { return engine::ToString(i_Value); }

// Numbers in their shortest decimal form that reads back the same ("0.1", "42").
template <class T>
    requires std::is_arithmetic_v<T>
std::string ToText(T i_Value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), i_Value);
    return std::string(buffer.data(), result.ptr);
}

// A reference shows its object's name; nothing when it is unset.
template <class T>
std::string ToText(const engine::Ref<T>& i_Value)
{
    return i_Value.IsSet() ? static_cast<const engine::Object*>(i_Value.Get())->GetName() : std::string();
}

// A shared record shows its own text; nothing when there is none.
template <class T>
    requires requires(const T& i_Record) { { i_Record.ToString() } -> std::convertible_to<std::string>; }
std::string ToText(const std::shared_ptr<T>& i_Value)
{
    return i_Value ? i_Value->ToString() : std::string();
}

} // namespace ValueTraits

} // namespace QuillfenSDK
