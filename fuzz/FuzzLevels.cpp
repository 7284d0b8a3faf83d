// The level list, read as the game reads it: the authored data with this
// input as its levels.json (and the tracks and goals the input names).
#include "content/GameData.h"
#include "fuzz/FuzzInput.h"

#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    using BrindleLink::Content::GameData;
    namespace fs = std::filesystem;
    static const fs::path s_Folder = [] {
        const fs::path folder = fs::temp_directory_path() / ("brindle-fuzz-levels-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(GameData::DefaultFolder(), folder, fs::copy_options::recursive);
        return folder;
    }();
    std::ofstream(s_Folder / "levels.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(i_Data), static_cast<std::streamsize>(i_Size));
    try {
        GameData::Load(s_Folder);
    } catch (const engine::DataError&) {
    }
    return 0;
}
