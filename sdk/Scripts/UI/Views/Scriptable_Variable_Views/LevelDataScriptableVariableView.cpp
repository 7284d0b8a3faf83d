/*
 * Builds a label text from an asset's name and its runtime class, so derived level data shows its
 * own type.
 */
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/LevelDataScriptableVariableView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace QuillfenSDK {

std::string LevelDataScriptableVariableView::TextOf(const LevelDataBase& i_Data)
{
    const char* mangled = typeid(i_Data).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; when it fails, the
    // mangled name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    // The class name without its namespaces.
    if (const std::size_t colon = type.rfind("::"); colon != std::string::npos) {
        // In "QuillfenSDK::LevelDataBase" the last "::" is at 11, so 13 characters go.
        type.erase(0, colon + 2);
    }
    return i_Data.GetName() + " (" + type + ")";
}

void LevelDataScriptableVariableView::OnValueChanged(engine::Ref<LevelDataBase> i_Value)
{
    if (const LevelDataBase* data = i_Value.Get()) {
        RequiredReference(m_Text, *this, "m_Text").SetText(TextOf(*data));
    }
}

} // namespace QuillfenSDK
