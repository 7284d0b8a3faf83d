#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class RegistryBase {
public:
    virtual ~RegistryBase() = default;
};

// The enabled components of one kind that a module above the scene walks
// (cameras, renderers, screen graphics), in the order they were enabled.
// Components add themselves when enabled and remove themselves when
// disabled, so the scene keeps them without knowing their types.
template <class T>
class Registry final : public RegistryBase {
public:
    void Add(T& i_Item) { m_Items.push_back(&i_Item); }
    void Remove(T& i_Item) { std::erase(m_Items, &i_Item); }
    const std::vector<T*>& GetItems() const { return m_Items; }

private:
    std::vector<T*> m_Items;
};

} // namespace engine
