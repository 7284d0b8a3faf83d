#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstddef>
#include <vector>

namespace BrindleLink::Content {

// The objects that show the rows of a long scrolled list which are in view,
// reused as rows come and go: an object showing a row that stays in view
// keeps it, the others are hidden and dressed again for the rows coming in,
// and a new one is made only when more rows are in view than ever before.
// So the scene holds as many as the most rows seen at once, however long
// the list grows.
template <typename T>
class RowPool {
public:
    // Shows the rows [i_First, i_End): i_Make() makes a new object,
    // i_Dress(object, row) dresses one for a row. With i_Afresh every shown
    // row is dressed again (the rows' looks changed).
    template <typename Make, typename Dress>
    void Show(int i_First, int i_End, bool i_Afresh, Make&& i_Make, Dress&& i_Dress)
    {
        const std::size_t count = i_End > i_First ? static_cast<std::size_t>(i_End - i_First) : 0;
        m_Covered.assign(count, false);
        for (std::size_t i = 0; i < m_Objects.size(); ++i) {
            const int row = m_Rows[i];
            if (row >= i_First && row < i_End && m_Objects[i]) {
                m_Covered[static_cast<std::size_t>(row - i_First)] = true;
                if (i_Afresh) {
                    i_Dress(*m_Objects[i], row);
                }
            } else if (row >= 0) {
                hide(i);
            }
        }
        std::size_t free = 0;
        for (std::size_t k = 0; k < count; ++k) {
            if (m_Covered[k]) {
                continue;
            }
            while (free < m_Objects.size() && m_Rows[free] >= 0 && m_Objects[free]) {
                ++free;
            }
            if (free == m_Objects.size()) {
                m_Objects.emplace_back();
                m_Rows.push_back(-1);
            }
            if (!m_Objects[free]) { // never made, or destroyed with its parent
                m_Objects[free] = i_Make();
            }
            const int row = i_First + static_cast<int>(k);
            m_Rows[free] = row;
            m_Objects[free]->GetSceneObject().SetActive(true);
            i_Dress(*m_Objects[free], row);
        }
    }

    // The object showing i_Row, if it is in view.
    engine::Ref<T> Find(int i_Row) const
    {
        for (std::size_t i = 0; i < m_Objects.size(); ++i) {
            if (m_Rows[i] == i_Row && m_Objects[i]) {
                return m_Objects[i];
            }
        }
        return {};
    }

private:
    void hide(std::size_t i_Index)
    {
        m_Rows[i_Index] = -1;
        if (m_Objects[i_Index]) {
            m_Objects[i_Index]->GetSceneObject().SetActive(false);
        }
    }

    std::vector<engine::Ref<T>> m_Objects;
    std::vector<int> m_Rows; // the row each object shows, -1 when hidden
    std::vector<bool> m_Covered; // scratch: the rows in view that kept their object
};

} // namespace BrindleLink::Content
