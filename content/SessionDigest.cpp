/*
 * Reduces content folders and session states to short hashes that can be compared. Both routes
 * first build one string in a fixed order and then pass it to Hash, so equal input gives equal
 * digests. DescribeState gives the readable form of what OfState hashes.
 */
#include "content/SessionDigest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace BrindleLink::Content {

namespace {

// Exact: hexadecimal floating point keeps every bit.
std::string exact(float i_Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(i_Value));
    return text;
}

} // namespace

std::string SessionDigest::Hash(const std::string& i_Text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : i_Text) {
        // The cast keeps bytes above 127 from being sign-extended, which would flip the upper 56
        // bits of the hash where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen digits, zero-padded, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string SessionDigest::OfContent(const std::filesystem::path& i_Folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(i_Folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, so without the sort the same folder could hash
    // differently.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        all += std::filesystem::relative(file, i_Folder).generic_string();
        // The zero bytes mark where path and contents end, so file "a" holding "bc" differs from
        // file "ab" holding "c".
        all += '\0';
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        all += '\0';
    }
    return Hash(all);
}

std::string SessionDigest::DescribeState(const GameScene& i_Game, const CollectTally& i_Tally)
{
    std::string text = "collected";
    auto counts = i_Tally.GetCounts();
    // Sorted by name first, so the order in which GetCounts lists the types does not matter.
    std::sort(counts.begin(), counts.end());
    for (const auto& [name, count] : counts) {
        text += " " + name + "=" + std::to_string(count);
    }
    const LevelFlow& flow = *i_Game.levels;
    text += "\nlevels started=" + std::to_string(flow.GetLevelsStarted()) + " won=" + std::to_string(flow.GetLevelsWon()) +
            " failed=" + std::to_string(flow.GetLevelsFailed()) +
            " selected=" + std::to_string(i_Game.shared->selectedLevel.GetValue());
    text += "\ncoins=" + std::to_string(i_Game.shared->coins.RemainingAmount.GetValue());
    for (const auto* boost : i_Game.powers->Boosts()) {
        text += " " + boost->GetName() + "=" + std::to_string(boost->RemainingUses.GetValue());
    }
    text += "\nballs";
    // Balls are written in list order, so the same balls in another order give another digest.
    // Empty entries are skipped.
    for (const auto& ball : i_Game.shared->trackObjects.Items) {
        if (!ball) {
            continue;
        }
        const auto* collectable = ball->GetComponent<QuillfenSDK::CollectableObject>();
        const engine::Vector3 at = ball->GetTransform().GetPosition();
        text += "\n " + (collectable && collectable->Type ? collectable->Type->GetName() : ball->GetName()) + " " +
                exact(at.x) + " " + exact(at.y);
    }
    return text + "\n";
}

std::string SessionDigest::OfState(const GameScene& i_Game, const CollectTally& i_Tally)
{
    return Hash(DescribeState(i_Game, i_Tally));
}

} // namespace BrindleLink::Content
