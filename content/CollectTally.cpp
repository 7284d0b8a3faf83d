/*
 * Keeps a running count per type name in a small list searched from the front, fed by the collect
 * event, and formats it as text.
 */
#include "content/CollectTally.h"

#include <algorithm>

namespace BrindleLink::Content {

CollectTally::CollectTally(QuillfenSDK::TypeVector3Event& io_Collected)
    : m_OnCollected(io_Collected.Subscribe(this, &CollectTally::onCollected))
{
}

void CollectTally::onCollected(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3)
{
    // A null type is counted as "untyped", and types with equal names share one entry.
    const std::string name = i_Type ? i_Type->GetName() : std::string("untyped");
    auto found = std::find_if(m_Counts.begin(), m_Counts.end(), [&](const auto& i_Count) { return i_Count.first == name; });
    if (found == m_Counts.end()) {
        m_Counts.emplace_back(name, 1);
    } else {
        ++found->second;
    }
    ++m_Total;
}

std::string CollectTally::Summary() const
{
    std::string text = std::to_string(m_Total) + (m_Total == 1 ? " ball" : " balls");
    for (std::size_t i = 0; i < m_Counts.size(); ++i) {
        text += (i == 0 ? " (" : ", ") + m_Counts[i].first + " " + std::to_string(m_Counts[i].second);
    }
    // The bracket opens only with a first entry, so an empty tally gives "0 balls".
    return m_Counts.empty() ? text : text + ")";
}

} // namespace BrindleLink::Content
