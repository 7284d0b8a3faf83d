/*
 * Checks variable assets of several value types: arithmetic, release, the float multiplier, text
 * forms and notification. Make creates the assets, and two templated helpers run the same checks
 * for each type they are given. Both helpers assign a value before they bind their callback, so
 * only what the tested call itself announces is counted. Among the types tested for arithmetic,
 * only the int variable adds and subtracts; the others throw and keep their value.
 */
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/LevelDataRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/StringRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/IntScriptableVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

namespace QuillfenSDK {
namespace {

class RuntimeVariables : public testsupport::EngineTest {
protected:
    template <class V>
    V& Make(const char* i_Name)
    {
        return Engine().GetAssets().Create<V>(i_Name);
    }
};

class Ball final : public TypeBase {};

TEST_F(RuntimeVariables, IntAddsAndSubtractsThroughTheSetter)
{
    auto& selected = Make<IntRuntimeScriptableVariable>("selected");
    testsupport::CallLog log;
    log.Record(selected.OnValueChanged, "changed");
    selected.SetValue(5);
    selected.AddValue(3);
    // 8 - 10 goes below zero without being limited, and each of the three calls is announced with
    // the new total.
    selected.RemoveValue(10);
    EXPECT_EQ(selected.GetValue(), -2);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"changed:5", "changed:8", "changed:-2"}));
}

// Every other runtime variable refuses to add or subtract and keeps its value.
template <class V>
void expectNoArithmetic(V& io_Variable, typename V::ValueType i_Held)
{
    io_Variable.SetValue(i_Held);
    int notified = 0;
    // The generic parameter lets one callback fit each value type, as only the number of calls
    // matters.
    io_Variable.OnValueChanged.BindCall(io_Variable, [&](auto) { ++notified; });
    EXPECT_THROW(io_Variable.AddValue(i_Held), engine::NotImplementedError);
    EXPECT_THROW(io_Variable.RemoveValue(i_Held), engine::NotImplementedError);
    EXPECT_TRUE(io_Variable.GetValue() == i_Held);
    EXPECT_EQ(notified, 0);
}

TEST_F(RuntimeVariables, OtherTypesFailToAddOrRemove)
{
    auto& ball = Make<Ball>("red");
    auto& object = Scene().CreateObject("holder");
    // V is deduced from the variable alone, so the second argument is converted to that variable's
    // own value type.
    expectNoArithmetic(Make<BoolRuntimeScriptableVariable>("b"), true);
    expectNoArithmetic(Make<ColorRuntimeScriptableVariable>("c"), engine::Color(1, 0, 0, 1));
    expectNoArithmetic(Make<FloatRuntimeScriptableVariable>("f"), 2.5f);
    expectNoArithmetic(Make<StringRuntimeScriptableVariable>("s"), std::string("x"));
    expectNoArithmetic(Make<Vector2RuntimeScriptableVariable>("v"), engine::Vector2(1, 2));
    expectNoArithmetic(Make<TransformRuntimeScriptableVariable>("t"), engine::Ref<engine::Transform>(object.GetTransform()));
    expectNoArithmetic(Make<TypeRuntimeScriptableVariable>("ty"), engine::Ref<TypeBase>(ball));
}

// Release assigns the empty value through the setter, which notifies it.
template <class V>
void expectRelease(V& io_Variable, typename V::ValueType i_Held)
{
    io_Variable.SetValue(i_Held);
    // For bool this becomes a vector of bool, whose elements are proxies; the comparison by ==
    // below works for them too.
    std::vector<typename V::ValueType> announced;
    io_Variable.OnValueChanged.BindCall(io_Variable, [&](typename V::ValueType i_Value) { announced.push_back(i_Value); });
    io_Variable.ReleaseValue();
    EXPECT_TRUE(io_Variable.GetValue() == typename V::ValueType{});
    // Stops the helper before it reads the first element of an empty vector; the calls for the
    // other types still run.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0] == typename V::ValueType{});
}

TEST_F(RuntimeVariables, ReleaseAssignsTheEmptyValue)
{
    auto& ball = Make<Ball>("red");
    // Each held value differs from the empty one, so a release that did nothing would be noticed.
    // Float is released in the next test.
    expectRelease(Make<BoolRuntimeScriptableVariable>("b"), true);
    expectRelease(Make<IntRuntimeScriptableVariable>("i"), 4);
    expectRelease(Make<ColorRuntimeScriptableVariable>("c"), engine::Color(1, 1, 1, 1));
    expectRelease(Make<StringRuntimeScriptableVariable>("s"), std::string("abc"));
    expectRelease(Make<Vector2RuntimeScriptableVariable>("v"), engine::Vector2(3, 4));
    expectRelease(Make<TypeRuntimeScriptableVariable>("ty"), engine::Ref<TypeBase>(ball));
}

TEST_F(RuntimeVariables, FloatMultiplierScalesReadsButNotTheStoredOrAnnouncedValue)
{
    auto& multiplier = Make<FloatScriptableVariable>("speedUp");
    multiplier.m_Value = 2.0f;
    auto& speed = Make<FloatRuntimeScriptableVariable>("speed");
    speed.m_UseMultiplier = true;
    speed.m_Multiplier = multiplier;
    std::vector<float> announced;
    speed.OnValueChanged.BindCall(speed, [&](float i_Value) { announced.push_back(i_Value); });

    // The multiplier applies on reading only: 1.5 is stored and announced, while GetValue gives
    // 1.5 * 2 = 3.
    speed.SetValue(1.5f);
    EXPECT_FLOAT_EQ(speed.GetValue(), 3.0f);
    EXPECT_FLOAT_EQ(speed.m_Value, 1.5f);
    multiplier.SetValue(4.0f);
    EXPECT_FLOAT_EQ(speed.GetValue(), 6.0f) << "the multiplier is read afresh";
    speed.ReleaseValue();
    EXPECT_FLOAT_EQ(speed.GetValue(), 0.0f);
    // Two entries, for the assignment and the release: the change of the multiplier to 4 altered
    // what speed reads but was not announced by speed.
    EXPECT_EQ(announced, (std::vector<float>{1.5f, 0.0f}));
}

TEST_F(RuntimeVariables, TextForms)
{
    auto& ball = Make<Ball>("Red Ball");
    auto& boolean = Make<BoolRuntimeScriptableVariable>("b");
    auto& integer = Make<IntScriptableVariable>("i");
    auto& real = Make<FloatScriptableVariable>("f");
    auto& text = Make<StringRuntimeScriptableVariable>("s");
    auto& type = Make<TypeRuntimeScriptableVariable>("t");
    auto& level = Make<LevelDataRuntimeScriptableVariable>("l");

    boolean.SetValue(true);
    integer.SetValue(-12);
    // 0.1 has no exact float form, yet the text must be the short 0.1 and not the digits of the
    // nearest float.
    real.SetValue(0.1f);
    text.SetValue("hello");
    // The texts are taken here, while type and level hold nothing and give an empty text; the
    // later assignments to type and boolean don't change them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {boolean.ToString(), "True"}, {integer.ToString(), "-12"}, {real.ToString(), "0.1"},
        {text.ToString(), "hello"},   {type.ToString(), ""},       {level.ToString(), ""},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    type.SetValue(ball);
    EXPECT_EQ(type.ToString(), "Red Ball");
    boolean.SetValue(false);
    EXPECT_EQ(boolean.ToString(), "False");
}

TEST_F(RuntimeVariables, InspectorEditsNotifyTheEditedValue)
{
    auto& shared = Make<IntScriptableVariable>("shared");
    testsupport::CallLog log;
    log.Record(shared.OnValueChanged, "changed");
    // Written directly, past the setter, so nothing is announced until the next call, which passes
    // on the 8 now stored.
    shared.m_Value = 8;
    shared.OnValueChangedInInspector();
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"changed:8"});
}

} // namespace
} // namespace QuillfenSDK
