// The game's own data file (its level file is the authored one).
#include "content/GameData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    using BrindleLink::Content::GameData;
    return fuzzing::LoadJson(i_Data, i_Size, [](const engine::JsonNode& i_Game) {
        GameData::Read(i_Game, GameData::DefaultFolder());
    });
}
