// A track file, read into the authored play area.
#include "content/GameData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    using BrindleLink::Content::GameData;
    static const GameData s_Game = GameData::Load(GameData::DefaultFolder());
    return fuzzing::LoadJson(i_Data, i_Size, [](const engine::JsonNode& i_Track) {
        const float halfWidth = s_Game.TrackHalfWidth();
        const GameData::TrackShape track = GameData::ReadTrackShape(i_Track, "fuzz", s_Game.TrackArea(halfWidth), halfWidth);
        // What the game does with a track it accepted: walk it.
        for (double t = 0.0; t <= 1.0; t += 0.125) {
            (void)track.spline.EvaluatePosition(static_cast<float>(t));
        }
    });
}
