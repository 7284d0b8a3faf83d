/*
 * Swaps image materials whenever OnInteractionChanged fires: the default one for true, the
 * desaturating one for false. ResolveDependencies gathers the images, and setMaterial works from
 * that stored list, so an image added below later is not reached until the lookup runs again.
 */
#include "sdk/Scripts/UI/Buttons/Modules/ButtonSaturationModule.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void ButtonSaturationModule::ResolveDependencies()
{
    ButtonModuleBase::ResolveDependencies();
    m_TargetImage = GetComponent<engine::UIImage>();
    m_ChildImages.clear();
    for (engine::UIImage* image : GetSceneObject().GetComponentsInChildren<engine::UIImage>(true)) {
        // This object's own image stays out of the list because setMaterial already paints it
        // through m_TargetImage.
        if (image != m_TargetImage.Get()) {
            m_ChildImages.emplace_back(image);
        }
    }
    if (!m_Settings) {
        m_Settings = firstLoaded<ButtonSaturationSettings>(engine::Engine::Current().GetAssets());
    }
}

void ButtonSaturationModule::subscribeButtonEvents()
{
    m_ButtonEvents +=
        RequiredReference(Button, *this, "Button").OnInteractionChanged.Subscribe(this, &ButtonSaturationModule::onButtonInteractionChanged);
}

void ButtonSaturationModule::onButtonInteractionChanged(bool i_IsInteractable)
{
    if (i_IsInteractable) {
        saturate();
    } else {
        desaturate();
    }
}

void ButtonSaturationModule::saturate()
{
    setMaterial(RequiredReference(m_Settings, *this, "m_Settings").GetDefaultMaterial());
}

void ButtonSaturationModule::desaturate()
{
    setMaterial(RequiredReference(m_Settings, *this, "m_Settings").GetDesaturateMaterial());
}

void ButtonSaturationModule::setMaterial(const engine::Ref<engine::Material>& i_Material)
{
    RequiredReference(m_TargetImage, *this, "m_TargetImage").SetMaterial(i_Material);
    // Dereferenced directly because both callers have already passed m_Settings through
    // RequiredReference.
    if (m_Settings->GetDesaturateChildren()) {
        for (const engine::Ref<engine::UIImage>& image : m_ChildImages) {
            // An entry that yields null is skipped, so the remaining images are still painted.
            if (engine::UIImage* child = image.Get()) {
                child->SetMaterial(i_Material);
            }
        }
    }
}

} // namespace QuillfenSDK
