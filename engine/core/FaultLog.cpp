/*
 * Passes each new pair of source and text to the sink or stderr, and turns exceptions and types
 * into readable text for such reports.
 */
#include "engine/core/FaultLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace engine {

void FaultLog::Report(std::uint64_t i_Source, const std::string& i_Report)
{
    if (!m_Told.emplace(i_Source, i_Report).second) {
        return;
    }
    if (m_Sink) {
        m_Sink(i_Report);
    } else {
        std::fprintf(stderr, "brindle-link: %s\n", i_Report.c_str());
    }
}

std::string FaultLog::CurrentMessage()
{
    try {
        // Rethrows the current exception to learn its type; with none being handled this would end
        // the program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string FaultLog::TypeName(const std::type_info& i_Type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(i_Type.name());
}

} // namespace engine
