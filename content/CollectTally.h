#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

#include <string>
#include <utility>
#include <vector>

namespace BrindleLink::Content {

// Counts the balls collected, per type, by listening to the collect event.
class CollectTally {
public:
    explicit CollectTally(QuillfenSDK::TypeVector3Event& io_Collected);
    CollectTally(const CollectTally&) = delete;
    CollectTally& operator=(const CollectTally&) = delete;

    int GetTotal() const { return m_Total; }
    // Type name and count, in the order the types were first collected.
    const std::vector<std::pair<std::string, int>>& GetCounts() const { return m_Counts; }
    // "42 balls (Ruby 10, Jade 9, ...)".
    std::string Summary() const;

private:
    void onCollected(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3 i_Position);

    std::vector<std::pair<std::string, int>> m_Counts;
    int m_Total = 0;
    engine::Subscription m_OnCollected; // for the tally's lifetime, ending with it or the event
};

} // namespace BrindleLink::Content
