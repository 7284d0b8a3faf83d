/*
 * Instantiates the shared runtime collection for plain strings, with no members of its own.
 */
#pragma once

#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

#include <string>

namespace QuillfenSDK {

class StringRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<std::string> {};

} // namespace QuillfenSDK
