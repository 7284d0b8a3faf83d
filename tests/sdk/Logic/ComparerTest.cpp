/*
 * Comparers weigh an original value against a compare value by a chosen method and raise OnTrue or
 * OnFalse; these tests check which of the two fires and when. Make attaches a comparer to the
 * shared holder and records both events in the log, and Outcome reads and clears that log after a
 * single comparison. Each comparison must therefore be followed by Outcome before the next one is
 * made. The later tests cover following a variable, storing the compare value and the active state
 * of nested objects.
 */
#include "sdk/Scripts/Logic/Comparers/SceneObjectActiveStateComparer.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/BoolScriptableVariableComparer.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/FloatScriptableVariableComparer.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/IntScriptableVariableComparer.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/TypeScriptableVariableComparer.h"
#include "sdk/Scripts/Logic/Comparers/TypeComparer.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ranges>

namespace QuillfenSDK {
namespace {

using Calls = std::vector<std::string>;
using Method = IntScriptableVariableComparer::eComparisonMethod;

// Adds nothing to TypeBase; it gives the tests a concrete type from which to create assets.
class ShapeType : public TypeBase {};

class Comparers : public testsupport::EngineTest {
protected:
    engine::AssetLibrary& assets = Engine().GetAssets();
    engine::SceneObject& holder = Scene().CreateObject("comparers");
    testsupport::CallLog log;

    // The method is given in the integer comparer's enum and cast by number, so the enums have to
    // number their methods alike. The comparer is already live when the caller sets OriginalValue,
    // and it does not follow that variable: a later SetValue adds no entry of its own. Tests of
    // following build their comparer differently.
    template <class C>
    C& Make(Method i_Method)
    {
        auto& comparer = holder.AddComponent<C>();
        comparer.m_ComparisonMethod = static_cast<typename C::eComparisonMethod>(i_Method);
        log.Record(comparer.OnTrue, "true");
        log.Record(comparer.OnFalse, "false");
        return comparer;
    }
    // The outcome of the one comparison made since the last call.
    bool Outcome()
    {
        // Exactly one entry is required, so a comparison that raised both events, or neither,
        // fails here.
        EXPECT_EQ(log.Entries().size(), 1u);
        // The expectation above does not stop the test, so an empty log has to be ruled out before
        // front() is read.
        const bool result = !log.Entries().empty() && log.Entries().front() == "true";
        log.Clear();
        return result;
    }
};

// original is the left operand: with More, 4 against 3 is true and 2 against 3 is false.
struct OrderCase {
    Method method;
    int original;
    int compare;
    bool expected;
};

// None and numbers outside the enum, here 7 and -1, still raise OnFalse even for equal values;
// they do not stay silent. Each ordering method is tried with an original above, equal to and
// below the compare value, so a swapped operand or a wrong boundary shows.
TEST_F(Comparers, IntegersCompareByEveryMethod)
{
    const std::vector<OrderCase> cases{
        {Method::None, 3, 3, false},       {Method::None, 4, 3, false},
        {Method::Equal, 3, 3, true},       {Method::Equal, 4, 3, false},
        {Method::NotEqual, 3, 3, false},   {Method::NotEqual, 2, 3, true},
        {Method::More, 4, 3, true},        {Method::More, 3, 3, false},       {Method::More, 2, 3, false},
        {Method::Less, 2, 3, true},        {Method::Less, 3, 3, false},       {Method::Less, 4, 3, false},
        {Method::MoreOrEqual, 4, 3, true}, {Method::MoreOrEqual, 3, 3, true}, {Method::MoreOrEqual, 2, 3, false},
        {Method::LessOrEqual, 2, 3, true}, {Method::LessOrEqual, 3, 3, true}, {Method::LessOrEqual, 4, 3, false},
        {static_cast<Method>(7), 3, 3, false}, {static_cast<Method>(-1), 3, 3, false},
    };
    auto& variable = assets.Create<IntRuntimeScriptableVariable>("count");
    auto& comparer = Make<IntScriptableVariableComparer>(Method::None);
    comparer.OriginalValue = variable;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << ", " << c.original << " against " << c.compare);
        comparer.m_ComparisonMethod = c.method;
        variable.SetValue(c.original);
        comparer.Compare(c.compare);
        EXPECT_EQ(Outcome(), c.expected);
    }
}

// nextafter gives the closest float above 0.5, about 6e-8 away. A comparison with a tolerance
// would take the two for equal and fail the first check.
TEST_F(Comparers, FloatsCompareExactly)
{
    auto& variable = assets.Create<FloatRuntimeScriptableVariable>("speed");
    auto& comparer = Make<FloatScriptableVariableComparer>(Method::Equal);
    comparer.OriginalValue = variable;
    variable.SetValue(0.5f);
    comparer.Compare(std::nextafter(0.5f, 1.0f));
    EXPECT_FALSE(Outcome());
    comparer.Compare(0.5f);
    EXPECT_TRUE(Outcome());
}

// Equal values are used throughout, so MoreOrEqual and LessOrEqual would be true if these
// comparers accepted their equal half. They must answer false because the method itself does not
// apply.
TEST_F(Comparers, ComparersWithoutAnOrderAnswerOrderingMethodsFalse)
{
    auto& circle = assets.Create<ShapeType>("circle");
    auto& flag = assets.Create<BoolRuntimeScriptableVariable>("flag");
    auto& typeVariable = assets.Create<TypeRuntimeScriptableVariable>("type");
    auto& boolComparer = Make<BoolScriptableVariableComparer>(Method::None);
    auto& typeVariableComparer = Make<TypeScriptableVariableComparer>(Method::None);
    auto& typeComparer = Make<TypeComparer>(Method::None);
    auto& activeComparer = Make<SceneObjectActiveStateComparer>(Method::None);
    boolComparer.OriginalValue = flag;
    typeVariableComparer.OriginalValue = typeVariable;
    typeVariable.SetValue(circle);
    typeComparer.OriginalValue = circle;
    activeComparer.OriginalValue = holder;

    // Each comparer class has its own nested enum, so the type is taken from the argument and the
    // shared method is cast to it.
    const auto compareBy = [](auto& io_Comparer, Method i_Method, auto i_CompareValue) {
        io_Comparer.m_ComparisonMethod = static_cast<typename std::remove_reference_t<decltype(io_Comparer)>::eComparisonMethod>(i_Method);
        io_Comparer.Compare(i_CompareValue);
    };
    // std::function hides the different comparer and value types, which lets one loop put them all
    // through the same methods.
    const std::vector<std::function<void(Method)>> comparisons{
        [&](Method m) { compareBy(boolComparer, m, false); },
        [&](Method m) { compareBy(typeVariableComparer, m, engine::Ref<TypeBase>(circle)); },
        [&](Method m) { compareBy(typeComparer, m, engine::Ref<TypeBase>(circle)); },
        [&](Method m) { compareBy(activeComparer, m, true); },
    };
    for (std::size_t i = 0; i < comparisons.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "comparer " << i);
        // Every comparison above is between equal values.
        for (Method method : {Method::More, Method::Less, Method::MoreOrEqual, Method::LessOrEqual, Method::NotEqual}) {
            comparisons[i](method);
            EXPECT_FALSE(Outcome()) << "method " << static_cast<int>(method);
        }
        // Shows that the comparer can answer true at all, so the false results above come from the
        // methods.
        comparisons[i](Method::Equal);
        EXPECT_TRUE(Outcome());
    }
    // Types offer two methods, while integers offer six, as many as the integer table uses besides
    // None.
    EXPECT_EQ(typeComparer.GetLimitedEnumValues().size(), 2u);
    EXPECT_EQ(IntScriptableVariableComparer{}.GetLimitedEnumValues().size(), 6u);
}

// Both assets are of the same class, ShapeType, and still differ, so identity decides and not the
// class. This form of Compare is given both sides, which is why OriginalValue is never set.
TEST_F(Comparers, TypesAreTheSameOnlyAsTheSameAsset)
{
    auto& circle = assets.Create<ShapeType>("circle");
    auto& square = assets.Create<ShapeType>("square");
    auto& comparer = Make<TypeComparer>(Method::Equal);
    comparer.Compare(engine::Ref<TypeBase>(circle), engine::Ref<TypeBase>(square));
    EXPECT_FALSE(Outcome());
    comparer.Compare(engine::Ref<TypeBase>(), engine::Ref<TypeBase>());
    EXPECT_TRUE(Outcome()) << "two unset types are the same";
}

TEST_F(Comparers, VariableComparersFollowTheirVariableWhileEnabled)
{
    auto& variable = assets.Create<IntRuntimeScriptableVariable>("level");
    // Built like authored objects: the fields are set before the comparer is enabled.
    const auto build = [&](Method i_Method, bool i_AutoCompare) -> IntScriptableVariableComparer& {
        IntScriptableVariableComparer* made = nullptr;
        // The callback has run by the time Build returns, since made is dereferenced right after.
        // Both events are bound inside it so that a comparison made on enabling reaches the log.
        Scene().Build("comparer", [&](engine::SceneObject& i_Root) {
            made = &i_Root.AddComponent<IntScriptableVariableComparer>();
            made->m_ComparisonMethod = i_Method;
            made->OriginalValue = variable;
            made->CompareValue = 3;
            made->m_AutoCompareWhenEnabled = i_AutoCompare;
            log.Record(made->OnTrue, "true");
            log.Record(made->OnFalse, "false");
        });
        return *made;
    };
    auto& quiet = build(Method::MoreOrEqual, false);
    EXPECT_TRUE(log.Entries().empty()) << "without auto compare nothing fires on enabling";

    // 3 against the stored 3 satisfies MoreOrEqual.
    variable.SetValue(3);
    EXPECT_TRUE(Outcome());
    variable.SetValue(3);
    EXPECT_TRUE(Outcome()) << "every assignment notifies, so the comparer fires again";

    // The comparer stays disabled for the rest of the test, so the single outcome expected at the
    // end can only come from the second one.
    quiet.SetEnabled(false);
    variable.SetValue(1);
    EXPECT_TRUE(log.Entries().empty()) << "disabled comparers do not follow";

    // The variable still holds 1, and 1 is less than 3.
    build(Method::Less, true);
    EXPECT_TRUE(Outcome()) << "auto compare fires once on enabling";
}

// Compare() uses the stored value, which differs from 5 until SetCompareValue stores it.
// SetCompareValue also compares at once, hence an outcome straight after it. CompareOriginal tests
// another variable against the stored 5 for that one call and leaves OriginalValue as it was.
TEST_F(Comparers, OnlySetCompareValueStoresTheValue)
{
    auto& variable = assets.Create<IntRuntimeScriptableVariable>("level");
    variable.SetValue(5);
    auto& comparer = Make<IntScriptableVariableComparer>(Method::Equal);
    comparer.OriginalValue = variable;

    comparer.Compare(5);
    EXPECT_TRUE(Outcome());
    comparer.Compare();
    EXPECT_FALSE(Outcome()) << "Compare(value) stored nothing";
    comparer.SetCompareValue(5);
    EXPECT_TRUE(Outcome());
    comparer.Compare();
    EXPECT_TRUE(Outcome());

    auto& other = assets.Create<IntRuntimeScriptableVariable>("other");
    comparer.CompareOriginal(other);
    EXPECT_FALSE(Outcome());
    EXPECT_EQ(comparer.OriginalValue, engine::Ref<ScriptableVariableBase<int>>(variable));
}

// The comparer looks at the effective state, so switching off the parent turns the answer false
// although the child's own flag never changes.
TEST_F(Comparers, AnObjectIsActiveOnlyWithAllItsParents)
{
    auto& parent = Scene().CreateObject("parent");
    auto& child = Scene().CreateObject("child", &parent);
    auto& comparer = Make<SceneObjectActiveStateComparer>(Method::Equal);
    comparer.OriginalValue = child;
    comparer.Compare(true);
    EXPECT_TRUE(Outcome());
    parent.SetActive(false);
    comparer.Compare(true);
    EXPECT_FALSE(Outcome()) << "its own flag is on, its parent's is off";
    EXPECT_TRUE(child.IsActiveSelf());
}

} // namespace
} // namespace QuillfenSDK
