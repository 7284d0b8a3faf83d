#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace testsupport {

// A user-interface element whose rectangle is [i_Min, i_Min + i_Size] from
// its parent's (or the screen's) bottom-left corner.
inline engine::SceneObject& UiElement(engine::Scene& io_Scene, const char* i_Name, engine::Vector2 i_Min,
                                      engine::Vector2 i_Size, engine::SceneObject* i_Parent = nullptr)
{
    auto& object = io_Scene.CreateObject(i_Name, i_Parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = i_Min;
    rect.sizeDelta = i_Size;
    return object;
}

// The same with a plain image on it (a raycast target).
inline engine::SceneObject& UiImage(engine::Scene& io_Scene, const char* i_Name, engine::Vector2 i_Min,
                                    engine::Vector2 i_Size, engine::SceneObject* i_Parent = nullptr)
{
    auto& object = UiElement(io_Scene, i_Name, i_Min, i_Size, i_Parent);
    object.AddComponent<engine::UIImage>();
    return object;
}

} // namespace testsupport
