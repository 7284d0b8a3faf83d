#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SplineMoverModuleRuntimeScriptableVariable.h"

namespace QuillfenSDK::BrindleLink {

// Puts a new object on the track in place of its own object, which is
// expected to leave the track afterwards (for example by being collected).
// The new object's track appender should join when started, so that the
// mover has already placed it when the list announces it.
class InsertTemplateInSpline : public engine::Component {
public:
    engine::Ref<engine::Template> m_Template;
    engine::Ref<SplineMoverModuleRuntimeScriptableVariable> m_SplineMoverModuleVariable;

    void SpawnAndInsert();
};

} // namespace QuillfenSDK::BrindleLink
