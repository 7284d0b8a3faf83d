#include "content/Game.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/Engine.h"

namespace BrindleLink::Content {

void BuildGame(engine::Engine& io_Engine)
{
    auto& camera = io_Engine.GetScene().CreateObject("Main Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>();
}

} // namespace BrindleLink::Content
