#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class JsonNode;

// One key of a curve: the value at a time and the slopes (value per second)
// with which the curve arrives at the key and leaves it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframe curve: cubic Hermite between neighbouring keys, held at the end
// keys' values outside them. Empty, it reads 0; with one key, that key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Throws std::invalid_argument unless the times strictly increase and
    // every number is finite.
    explicit AnimationCurve(std::vector<Keyframe> i_Keys);

    // A straight line from (i_TimeStart, i_ValueStart) to (i_TimeEnd, i_ValueEnd).
    static AnimationCurve Linear(float i_TimeStart, float i_ValueStart, float i_TimeEnd, float i_ValueEnd);

    // From a JSON list of {time, value, inTangent, outTangent}; i_Source names
    // the file (or asset) in the DataError thrown for unusable data.
    static AnimationCurve FromJson(const nlohmann::json& i_Keys, const std::string& i_Source);
    // The same read at a place in a larger document; errors name that place
    // ("goals.minGoals.curve[1].time").
    static AnimationCurve FromJson(const JsonNode& i_Keys);
    static AnimationCurve LoadFile(const std::filesystem::path& i_Path);

    float Evaluate(float i_Time) const;

    const std::vector<Keyframe>& GetKeys() const { return m_Keys; }

private:
    static AnimationCurve FromJson(const nlohmann::json& i_Keys, const std::string& i_Source, const std::string& i_Path);

    std::vector<Keyframe> m_Keys;
};

} // namespace engine
