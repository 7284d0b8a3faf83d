#pragma once

#include "engine/core/Errors.h"
#include "engine/data/JsonNode.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What every target shares: the input as a JSON document named like a file,
// and the one failure a loader may answer bad data with. Anything else that
// escapes (another exception, a crash, a sanitizer report) is a finding.
namespace fuzzing {

template <class Load>
int LoadJson(const std::uint8_t* i_Data, std::size_t i_Size, Load i_Load)
{
    try {
        i_Load(engine::JsonNode::Parse(std::string(reinterpret_cast<const char*>(i_Data), i_Size), "fuzz.json"));
    } catch (const engine::DataError&) {
    }
    return 0;
}

} // namespace fuzzing
