#pragma once

#include "engine/scene/Component.h"

// Marks where authoring tools take screenshots; the running game gives it
// no behaviour.
class ScreenshotTrigger : public engine::Component {};
