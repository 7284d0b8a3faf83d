#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"

#include <utility>

namespace QuillfenSDK {

// A ball type: its picture and its two colours, fixed when the asset is
// authored. Collecting a ball of the type publishes the colours through the
// two shared colour variables.
class CollectableType : public TypeBase {
public:
    CollectableType() = default;
    CollectableType(engine::Ref<engine::Sprite> i_Icon, engine::Color i_BrightColor, engine::Color i_DarkColor)
        : m_Icon(std::move(i_Icon)), m_BrightColor(i_BrightColor), m_DarkColor(i_DarkColor) {}

    engine::Ref<ColorRuntimeScriptableVariable> m_BrightColorVariable;
    engine::Ref<ColorRuntimeScriptableVariable> m_DarkColorVariable;

    const engine::Ref<engine::Sprite>& GetIcon() const { return m_Icon; }
    const engine::Color& GetBrightColor() const { return m_BrightColor; }
    const engine::Color& GetDarkColor() const { return m_DarkColor; }

    // Both variables are checked before either is written, so a wiring fault
    // never leaves half of the colours published.
    void SetColorVariables()
    {
        auto& bright = RequiredReference(m_BrightColorVariable, *this, "m_BrightColorVariable");
        auto& dark = RequiredReference(m_DarkColorVariable, *this, "m_DarkColorVariable");
        bright.SetValue(m_BrightColor);
        dark.SetValue(m_DarkColor);
    }

private:
    engine::Ref<engine::Sprite> m_Icon;
    engine::Color m_BrightColor;
    engine::Color m_DarkColor;
};

} // namespace QuillfenSDK
