#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One named argument of a report; flags are reported as 0 or 1.
struct AnalyticsArgument {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    friend bool operator==(const AnalyticsArgument&, const AnalyticsArgument&) = default;
};

// One report to the analytics service: its name and its arguments in order.
struct AnalyticsReport {
    std::string name;
    std::vector<AnalyticsArgument> arguments;
    // Milliseconds since the Unix epoch at which the game made the report.
    std::int64_t recordedAtMs = 0;

    friend bool operator==(const AnalyticsReport&, const AnalyticsReport&) = default;
};

} // namespace engine
