#pragma once

#include "content/CollectTally.h"
#include "content/GameScene.h"

#include <filesystem>
#include <string>

namespace BrindleLink::Content {

// Digests that tell whether two sessions are the same: 64-bit FNV-1a, as
// 16 hexadecimal digits.
struct SessionDigest {
    // Every file of the authored data (relative path and bytes, in path
    // order): two builds with the same digest play the same game.
    static std::string OfContent(const std::filesystem::path& i_Folder);
    // The state a session reached: the balls collected per type, the levels
    // started, won and failed and the level reached, the coins and boost
    // uses, and every ball on the track with its type and exact position.
    static std::string OfState(const GameScene& i_Game, const CollectTally& i_Tally);
    // The text OfState hashes, for a person comparing two states.
    static std::string DescribeState(const GameScene& i_Game, const CollectTally& i_Tally);
    static std::string Hash(const std::string& i_Text);
};

} // namespace BrindleLink::Content
