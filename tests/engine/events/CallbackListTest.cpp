#include "engine/events/CallbackList.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Recorder final : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Take(int i_Value) { log->push_back(tag + std::to_string(i_Value)); }
    void Other(int i_Value) { log->push_back(tag + "other" + std::to_string(i_Value)); }
    void Ping() { log->push_back(tag + "ping"); }
};

class CallbackListTest : public testsupport::EngineTest {
protected:
    Recorder& recorder(const std::string& i_Tag)
    {
        auto& r = Scene().CreateObject(i_Tag).AddComponent<Recorder>();
        r.log = &log;
        r.tag = i_Tag;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(CallbackListTest, SubscriptionsAreIdentifiedByObjectAndFunction)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<int> list;
    list.AddListener(&a, &Recorder::Take);
    list.AddListener(&a, &Recorder::Take); // twice = once
    list.AddListener(&a, &Recorder::Other);
    list.AddListener(&b, &Recorder::Take);
    list.RemoveListener(&b, &Recorder::Other); // absent: nothing happens
    list.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "aother1", "b1"}));

    log.clear();
    list.RemoveListener(&a, &Recorder::Take);
    list.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"aother2", "b2"}));
}

TEST_F(CallbackListTest, DesignTimeBindingsWithFixedArgumentsAndDeadTargetsSkipped)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<int> list;
    list.Bind(a, &Recorder::Take);
    list.Bind(b, &Recorder::Take, 7);
    list.Bind(b, &Recorder::Ping);
    list.RemoveAllListeners(); // design-time bindings stay
    list.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "b7", "bping"}));

    log.clear();
    Scene().Destroy(b.GetSceneObject());
    Scene().FlushDestroys();
    list.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a4"}));
}

TEST_F(CallbackListTest, ChangesDuringInvocationApplyFromTheNextOne)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<> list;
    list.BindCall(a, [&] {
        log.push_back("first");
        list.AddListener(&b, &Recorder::Ping);
        list.RemoveListener(&a, &Recorder::Ping);
    });
    list.AddListener(&a, &Recorder::Ping);
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "aping"}));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "bping"}));
}

} // namespace
