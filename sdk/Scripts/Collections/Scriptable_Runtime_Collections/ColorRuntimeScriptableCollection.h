/*
 * Keeps a runtime list of colours in which adding one equal to a held colour does nothing.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

namespace QuillfenSDK {

class ColorRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Color> {};

} // namespace QuillfenSDK
