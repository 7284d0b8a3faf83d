#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace BrindleLink::Content {

// Keeps one instance of the level template running. Restart throws the
// running one away and builds a fresh one a frame later, once the old balls
// have left the shared lists (a new track would otherwise adopt them).
class LevelRunner final : public engine::Component {
public:
    engine::Ref<engine::Template> m_LevelTemplate;

    void Restart();

    const engine::Ref<engine::SceneObject>& GetLevel() const { return m_Level; }
    int GetRestartCount() const { return m_Restarts; }

protected:
    void OnStart() override { build(); }
    void OnStep() override;

private:
    void build();

    engine::Ref<engine::SceneObject> m_Level;
    bool m_RestartPending = false;
    int m_Restarts = 0;
};

} // namespace BrindleLink::Content
