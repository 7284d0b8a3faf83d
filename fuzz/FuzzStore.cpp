// Any bytes as the store's file: it opens (moving damaged bytes aside, or
// reading what it can), answers reads, takes a write that is there when it
// opens again. It never throws for a file's contents.
#include "engine/storage/KeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    // In memory where there is a tmpfs: every store write waits for its sync.
    static const std::filesystem::path s_Folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
        ("brindle-fuzz-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(s_Folder);
    std::filesystem::create_directories(s_Folder);
    const std::filesystem::path path = s_Folder / "store.sqlite3";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(i_Data), static_cast<std::streamsize>(i_Size));
    int written = 0;
    bool saved = false;
    {
        engine::KeyValueStore store(path);
        (void)store.GetInt("SelectedLevel");
        written = store.GetInt("Coins") + 1;
        store.SetInt("Coins", written);
        saved = store.IsSaving() && !store.GetWriteProblem();
    }
    // A write the store took must be there when it opens again.
    engine::KeyValueStore again(path);
    if (saved && again.GetInt("Coins", written - 1) != written) {
        __builtin_trap();
    }
    return 0;
}
