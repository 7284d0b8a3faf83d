/*
 * Looks up Button on the module's own object; overriding modules call this first.
 */
#include "sdk/Scripts/UI/Buttons/Modules/Base/ButtonModuleBase.h"

#include "engine/scene/SceneObject.h"

namespace QuillfenSDK {

void ButtonModuleBase::ResolveDependencies()
{
    Button = GetComponent<QuillfenSDK::Button>();
}

} // namespace QuillfenSDK
