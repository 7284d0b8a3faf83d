#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/UI/Buttons/Modules/Base/ButtonModuleBase.h"
#include "sdk/Scripts/UI/Buttons/Modules/Settings/ButtonSaturationSettings.h"

#include <vector>

namespace QuillfenSDK {

// Greys the button out while it is not interactable: each SetInteractable
// swaps the material of its image (and, with the settings' DesaturateChildren,
// of every image below it). It applies no look when enabled and leaves the
// last one in place when disabled.
class ButtonSaturationModule : public ButtonModuleBase {
public:
    engine::Ref<engine::UIImage> m_TargetImage;
    std::vector<engine::Ref<engine::UIImage>> m_ChildImages;
    engine::Ref<ButtonSaturationSettings> m_Settings;

    // Design-time previews: the greyed-out and the normal look.
    void PreviewEffect() { desaturate(); }
    void ClearEffect() { saturate(); }

    // The base step, the image on this object, every image below it
    // (inactive ones too) and the first loaded settings by name when none are set.
    void ResolveDependencies() override;

protected:
    void subscribeButtonEvents() override;

private:
    void onButtonInteractionChanged(bool i_IsInteractable);
    void saturate();
    void desaturate();
    void setMaterial(const engine::Ref<engine::Material>& i_Material);
};

} // namespace QuillfenSDK
