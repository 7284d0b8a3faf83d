#include "engine/core/Asset.h"

#include <algorithm>

namespace engine {

AssetLibrary::~AssetLibrary()
{
    Clear();
}

void AssetLibrary::Unload(Asset& i_Asset)
{
    auto it = std::find_if(m_Assets.begin(), m_Assets.end(), [&](const auto& a) { return a.get() == &i_Asset; });
    if (it != m_Assets.end()) {
        m_Assets.erase(it);
    }
}

void AssetLibrary::Clear()
{
    // Newest first: later assets may refer to earlier ones while they go.
    while (!m_Assets.empty()) {
        m_Assets.pop_back();
    }
}

} // namespace engine
