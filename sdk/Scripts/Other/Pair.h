#pragma once

#include "sdk/Scripts/Interfaces/IClonable.h"

#include <utility>

namespace QuillfenSDK {

// Two items side by side (a template and its weight, a type and its
// fragments). Cloning copies the pair, not what the items refer to.
template <class T1, class T2>
class Pair : public IClonable<Pair<T1, T2>> {
public:
    T1 Item1{};
    T2 Item2{};

    Pair() = default;
    Pair(T1 i_Item1, T2 i_Item2) : Item1(std::move(i_Item1)), Item2(std::move(i_Item2)) {}

    Pair Clone() const override { return Pair(Item1, Item2); }
};

} // namespace QuillfenSDK
