#pragma once

#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Journal = std::vector<std::string>;

// Writes every lifecycle call into a shared journal ("tag:hook"), then runs
// its action for that hook, if any (which may throw, build or destroy).
class Probe final : public engine::Component {
public:
    Probe(Journal& io_Journal, std::string i_Tag) : journal(&io_Journal), tag(std::move(i_Tag)) {}

    Journal* journal;
    std::string tag;
    std::function<void(const std::string& i_Hook)> action;

protected:
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnStep() override { note("step"); }
    void OnLateStep() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

private:
    void note(const std::string& i_Hook)
    {
        journal->push_back(tag + ":" + i_Hook);
        if (action) {
            action(i_Hook);
        }
    }
};

// The journal must outlive the engine, whose shutdown still disables and destroys.
struct JournalHolder {
    Journal journal;
};

class LifecycleTest : public JournalHolder, public EngineTest {
protected:
    Probe& addProbe(engine::SceneObject& i_Object, const std::string& i_Tag)
    {
        return i_Object.AddComponent<Probe>(journal, i_Tag);
    }
    engine::SceneObject& buildProbe(const std::string& i_Tag, engine::SceneObject* i_Parent = nullptr)
    {
        return Scene().Build(i_Tag, [&](engine::SceneObject& o) { addProbe(o, i_Tag); }, i_Parent);
    }
    // The entries of one probe, in order.
    Journal entriesOf(const std::string& i_Tag) const
    {
        Journal own;
        for (const std::string& entry : journal) {
            if (entry.starts_with(i_Tag + ":")) {
                own.push_back(entry);
            }
        }
        return own;
    }
};

} // namespace testsupport
