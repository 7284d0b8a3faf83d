#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A shared data object: loaded once, referred to by any number of components,
// alive for as long as it is loaded.
class Asset : public Object {
public:
    using Object::Object;
};

// Owns the loaded assets. Destroying an asset (or the library) unsets every
// reference to it.
class AssetLibrary {
public:
    AssetLibrary() = default;
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    template <class T, class... Args>
    T& Create(std::string i_Name, Args&&... i_Args)
    {
        auto asset = std::make_unique<T>(std::forward<Args>(i_Args)...);
        asset->SetName(std::move(i_Name));
        T& result = *asset;
        m_Assets.push_back(std::move(asset));
        return result;
    }

    // The first loaded asset of type T with that name, or null.
    template <class T>
    T* Find(const std::string& i_Name) const
    {
        for (const auto& asset : m_Assets) {
            if (asset->GetName() == i_Name) {
                if (auto* typed = dynamic_cast<T*>(asset.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // Every loaded asset of type T, in loading order.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (const auto& asset : m_Assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    void Unload(Asset& i_Asset);
    void Clear();
    std::size_t GetCount() const { return m_Assets.size(); }

private:
    std::vector<std::unique_ptr<Asset>> m_Assets;
};

} // namespace engine
