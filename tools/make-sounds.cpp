// Writes the game's own sounds: each recipe of a sounds file, synthesized
// and saved as <name>.wav in the output folder. Run by the build.
#include "engine/audio/Synth.h"
#include "engine/core/Errors.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-sounds SOUNDS.json OUTPUT-FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        const engine::JsonNode sounds = engine::JsonNode::Load(argv[1]);
        for (const auto& [name, recipe] : sounds.Fields()) {
            engine::WriteWavFile(output / (name + ".wav"), engine::Synthesize(engine::ReadSynthRecipe(recipe)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
