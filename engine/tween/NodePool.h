#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::detail {

// Slots in fixed blocks: a slot stays in place while the pool grows (the
// tween system holds references across callbacks that make new tweens), and
// neighbouring slots are neighbours in memory, so a walk over them streams.
template <class T>
class NodePool {
public:
    T& operator[](std::size_t i_Slot) { return m_Blocks[i_Slot / kBlock][i_Slot % kBlock]; }
    const T& operator[](std::size_t i_Slot) const { return m_Blocks[i_Slot / kBlock][i_Slot % kBlock]; }
    std::size_t size() const { return m_Size; }

    // A new default slot at the end.
    T& emplace_back()
    {
        if (m_Size % kBlock == 0) {
            m_Blocks.push_back(std::make_unique<T[]>(kBlock));
        }
        return (*this)[m_Size++];
    }

private:
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<T[]>> m_Blocks;
    std::size_t m_Size = 0;
};

} // namespace engine::detail
