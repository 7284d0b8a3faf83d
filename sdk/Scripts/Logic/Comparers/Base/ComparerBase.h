#pragma once

#include "engine/core/Errors.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// Compares a value under test with a compare value by the chosen method and
// invokes OnTrue or OnFalse. A comparer answers only the methods it offers:
// any other method (None, an unknown stored value, or an ordering method on
// a comparer without an order) is false.
template <class T1, class T2>
class ComparerBase : public engine::Component {
public:
    enum class eComparisonMethod : std::int32_t {
        None = 0,
        Equal = 1,
        NotEqual = 2,
        More = 3,
        Less = 4,
        MoreOrEqual = 5,
        LessOrEqual = 6,
    };

    T1 OriginalValue{};
    T2 CompareValue{};
    eComparisonMethod m_ComparisonMethod = eComparisonMethod::None;
    engine::CallbackList<> OnTrue;
    engine::CallbackList<> OnFalse;

    void SetCompareValue(T2 i_Value)
    {
        CompareValue = std::move(i_Value);
        Compare();
    }
    void Compare() { RaiseEvents(compare(OriginalValue, CompareValue)); }
    void CompareOriginal(T1 i_OriginalValue) { RaiseEvents(compare(i_OriginalValue, CompareValue)); }
    void Compare(T2 i_CompareValue) { RaiseEvents(compare(OriginalValue, i_CompareValue)); }
    void Compare(T1 i_OriginalValue, T2 i_CompareValue) { RaiseEvents(compare(i_OriginalValue, i_CompareValue)); }

    // The methods of a comparer that only tells equal from different, and of
    // one that also orders, in the order offered to the designer.
    static constexpr std::array<eComparisonMethod, 2> kEqualityMethods{eComparisonMethod::Equal, eComparisonMethod::NotEqual};
    static constexpr std::array<eComparisonMethod, 6> kOrderMethods{
        eComparisonMethod::Equal, eComparisonMethod::NotEqual,    eComparisonMethod::More,
        eComparisonMethod::Less,  eComparisonMethod::LessOrEqual, eComparisonMethod::MoreOrEqual};

    // Public so that tests and authoring checks can see what a comparer offers.
    virtual std::span<const eComparisonMethod> GetLimitedEnumValues() const = 0;

protected:
    virtual bool Equals(const T1& i_OriginalValue, const T2& i_CompareValue) const = 0;
    // Comparers without an order never offer a method that would ask this.
    virtual bool More(const T1& i_OriginalValue, const T2& i_CompareValue) const
    {
        (void)i_OriginalValue;
        (void)i_CompareValue;
        throw engine::NotImplementedError(GetName() + ": this comparer has no order");
    }

    void RaiseEvents(bool i_Predicate)
    {
        if (i_Predicate) {
            OnTrue.Invoke();
        } else {
            OnFalse.Invoke();
        }
    }

private:
    bool compare(const T1& i_OriginalValue, const T2& i_CompareValue) const
    {
        const auto offered = GetLimitedEnumValues();
        if (std::ranges::find(offered, m_ComparisonMethod) == offered.end()) {
            return false;
        }
        switch (m_ComparisonMethod) {
        case eComparisonMethod::Equal: return Equals(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::NotEqual: return notEquals(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::More: return More(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::Less: return less(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::MoreOrEqual: return moreOrEqual(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::LessOrEqual: return lessOrEqual(i_OriginalValue, i_CompareValue);
        case eComparisonMethod::None: break;
        }
        return false;
    }

    bool notEquals(const T1& i_A, const T2& i_B) const { return !Equals(i_A, i_B); }
    // More is asked first; Equals only when More is false.
    bool less(const T1& i_A, const T2& i_B) const { return !More(i_A, i_B) && !Equals(i_A, i_B); }
    bool moreOrEqual(const T1& i_A, const T2& i_B) const { return More(i_A, i_B) || Equals(i_A, i_B); }
    bool lessOrEqual(const T1& i_A, const T2& i_B) const { return !More(i_A, i_B) || Equals(i_A, i_B); }
};
