#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace QuillfenSDK {

// The greyed-out and the normal look of every button: one shared asset.
// DesaturateWhenNotInteractable is kept with the asset; the saturation module
// greys out on every SetInteractable(false) regardless.
class ButtonSaturationSettings : public engine::Asset {
public:
    bool GetDesaturateWhenNotInteractable() const { return m_DesaturateWhenNotInteractable; }
    void SetDesaturateWhenNotInteractable(bool i_Value) { m_DesaturateWhenNotInteractable = i_Value; }
    bool GetDesaturateChildren() const { return m_DesaturateChildren; }
    void SetDesaturateChildren(bool i_Value) { m_DesaturateChildren = i_Value; }
    const engine::Ref<engine::Material>& GetDesaturateMaterial() const { return m_DesaturateMaterial; }
    void SetDesaturateMaterial(engine::Ref<engine::Material> i_Material) { m_DesaturateMaterial = std::move(i_Material); }
    const engine::Ref<engine::Material>& GetDefaultMaterial() const { return m_DefaultMaterial; }
    void SetDefaultMaterial(engine::Ref<engine::Material> i_Material) { m_DefaultMaterial = std::move(i_Material); }

private:
    bool m_DesaturateWhenNotInteractable = true;
    bool m_DesaturateChildren = false;
    engine::Ref<engine::Material> m_DesaturateMaterial;
    engine::Ref<engine::Material> m_DefaultMaterial;
};

} // namespace QuillfenSDK
