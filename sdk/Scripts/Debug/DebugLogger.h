#pragma once

#include "engine/core/Asset.h"

#include <array>
#include <string>

namespace QuillfenSDK {

// A log target that wiring can call; it writes nothing.
class DebugLogger : public engine::Asset {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    LogType m_LogType = LogType::Log;

    // The severities offered for m_LogType, in the order they are listed.
    static std::array<LogType, 4> GetLimitedEnumValues() { return {LogType::Log, LogType::Error, LogType::Warning, LogType::Assert}; }

    void Log(const std::string&) {}
    void Log(const std::string&, LogType) {}
};

} // namespace QuillfenSDK
