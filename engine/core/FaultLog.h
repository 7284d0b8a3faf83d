#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Where the engine reports the failures it contains instead of letting them
// end the game: a component's lifecycle hook, step or routine that threw, a
// system that threw while advancing. A fault that repeats every frame is told
// once: each source reports each text once.
class FaultLog {
public:
    using Sink = std::function<void(const std::string& i_Report)>;

    // Reports go to the standard error stream until a sink is set.
    void SetSink(Sink i_Sink) { m_Sink = std::move(i_Sink); }

    // Tells i_Report unless i_Source (an object's instance id, or 0 for the
    // engine itself) has told the same text before.
    void Report(std::uint64_t i_Source, const std::string& i_Report);

    // The message of the exception being handled; call only inside a catch block.
    static std::string CurrentMessage();
    // A readable name of a C++ type, for reports.
    static std::string TypeName(const std::type_info& i_Type);

private:
    Sink m_Sink;
    std::set<std::pair<std::uint64_t, std::string>> m_Told;
};

} // namespace engine
