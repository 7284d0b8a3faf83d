// The goal curves of the levels, read against the authored ball types, then
// the goals of a few levels drawn from them.
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"
#include "content/GameData.h"
#include "engine/core/Asset.h"
#include "fuzz/FuzzInput.h"
#include "sdk/Scripts/Types/CollectableType.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    using BrindleLink::Content::GameData;
    static engine::AssetLibrary* s_Types = [] {
        auto* types = new engine::AssetLibrary;
        for (const GameData::BallType& type : GameData::Load(GameData::DefaultFolder()).types) {
            types->Create<QuillfenSDK::CollectableType>(type.name);
        }
        return types;
    }();
    return fuzzing::LoadJson(i_Data, i_Size, [](const engine::JsonNode& i_Goals) {
        QuillfenSDK::BrindleLink::ProceduralLevelGoalsGenerator generator;
        generator.LoadFromJson(i_Goals, *s_Types);
        for (int level : {0, 1, 7, 99, 12345}) {
            (void)generator.GetProceduralLevelGoals(level);
        }
    });
}
