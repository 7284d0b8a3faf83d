/*
 * Builds keyframe curves from code, JSON or files and evaluates them by cubic Hermite
 * interpolation. The FromJson overloads and LoadFile end in one private reader, which checks the
 * shape of the data and names the failing place in a DataError. Every non-empty curve passes
 * through the checking constructor, so Evaluate can rely on finite keys with strictly increasing
 * times.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/core/Errors.h"
#include "engine/data/JsonNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {
// In the order of Keyframe's members: the reader fills numbers by this index and passes them on by
// position.
constexpr std::array<const char*, 4> kFields{"time", "value", "inTangent", "outTangent"};

// The first problem with the keys, or empty when they make a curve.
std::string problemWith(const std::vector<Keyframe>& i_Keys, std::size_t& o_Index)
{
    for (std::size_t i = 0; i < i_Keys.size(); ++i) {
        // Set before the checks, so on failure it names the offending key.
        o_Index = i;
        const Keyframe& key = i_Keys[i];
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.inTangent) ||
            !std::isfinite(key.outTangent)) {
            return "is not a finite number";
        }
        // Equal times fail too: 0, 1, 1 is refused at key 2. This keeps the divisor dt in Evaluate
        // above zero.
        if (i > 0 && !(key.time > i_Keys[i - 1].time)) {
            return "must be later than the previous key's time";
        }
    }
    return {};
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> i_Keys) : m_Keys(std::move(i_Keys))
{
    std::size_t index = 0;
    if (const std::string problem = problemWith(m_Keys, index); !problem.empty()) {
        throw std::invalid_argument("animation curve key " + std::to_string(index) + ": " + problem);
    }
}

AnimationCurve AnimationCurve::Linear(float i_TimeStart, float i_ValueStart, float i_TimeEnd, float i_ValueEnd)
{
    // From (0, 10) to (2, 20) the slope is 5; with it as both tangents the cubic becomes a
    // straight line. Equal times give an infinite or NaN slope, which the constructor refuses.
    const float slope = (i_ValueEnd - i_ValueStart) / (i_TimeEnd - i_TimeStart);
    return AnimationCurve({{i_TimeStart, i_ValueStart, slope, slope}, {i_TimeEnd, i_ValueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& i_Keys, const std::string& i_Source)
{
    return FromJson(i_Keys, i_Source, "keys");
}

AnimationCurve AnimationCurve::FromJson(const JsonNode& i_Keys)
{
    // Passes the node's own path on, so errors point into the larger document instead of at
    // "keys".
    return FromJson(nlohmann::json(i_Keys.GetValue()), i_Keys.GetSource(), i_Keys.GetPath());
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& i_Keys, const std::string& i_Source, const std::string& i_Path)
{
    if (!i_Keys.is_array()) {
        throw DataError(i_Source, i_Path, "must be a list of {time, value, inTangent, outTangent}");
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < i_Keys.size(); ++i) {
        const auto& entry = i_Keys[i];
        const std::string where = i_Path + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            throw DataError(i_Source, where, "must be an object {time, value, inTangent, outTangent}");
        }
        // Unknown names are looked for before missing ones, so a misspelt field is reported under
        // the name actually written.
        for (const auto& [name, ignored] : entry.items()) {
            if (std::find(kFields.begin(), kFields.end(), name) == kFields.end()) {
                throw DataError(i_Source, where + "." + name, "is not a key field (time, value, inTangent, outTangent)");
            }
        }
        std::array<float, 4> numbers{};
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            const auto field = entry.find(kFields[f]);
            if (field == entry.end()) {
                throw DataError(i_Source, where + "." + kFields[f], "is missing");
            }
            // Tested after narrowing to float: 1e39 is finite as a double but infinite as a float,
            // and is refused.
            if (!field->is_number() || !std::isfinite(static_cast<float>(field->get<double>()))) {
                throw DataError(i_Source, where + "." + kFields[f], "must be a finite number, not " + field->dump());
            }
            numbers[f] = static_cast<float>(field->get<double>());
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    std::size_t index = 0;
    // Checked ahead of the constructor so that the failure is a DataError with a path. The numbers
    // are known to be finite by now, so only the order can fail, hence the fixed ".time".
    if (const std::string problem = problemWith(keys, index); !problem.empty()) {
        throw DataError(i_Source, i_Path + "[" + std::to_string(index) + "].time", problem + " (keys must be sorted by time)");
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::LoadFile(const std::filesystem::path& i_Path)
{
    std::ifstream file(i_Path);
    if (!file) {
        throw DataError(i_Path.string(), "file", "cannot be opened");
    }
    nlohmann::json keys;
    try {
        keys = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        // Rethrown as DataError, so a syntax error names the file just as unusable keys do.
        throw DataError(i_Path.string(), "file", std::string("is not valid JSON: ") + error.what());
    }
    return FromJson(keys, i_Path.string());
}

float AnimationCurve::Evaluate(float i_Time) const
{
    if (m_Keys.empty()) {
        return 0.0f;
    }
    // Written so that a NaN time also lands on the first key.
    if (!(i_Time > m_Keys.front().time)) {
        return m_Keys.front().value;
    }
    // A curve with one key is always answered by this test or the one above.
    if (i_Time >= m_Keys.back().time) {
        return m_Keys.back().value;
    }
    // The time now lies strictly between the first and last keys, so the search finds a key that
    // has another before it. A time equal to a key's makes that key k0, with s = 0.
    const auto right = std::upper_bound(m_Keys.begin(), m_Keys.end(), i_Time,
                                        [](float i_T, const Keyframe& i_Key) { return i_T < i_Key.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float dt = k1.time - k0.time;
    const float s = (i_Time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // h00 and h01 weigh the two values and add up to 1; h10 and h11 weigh the slopes. Slopes are
    // per second while s runs from 0 to 1, hence the factor dt. With flat keys (0, 0) and (2, 10),
    // time 0.5 gives s = 0.25, h01 = 0.15625 and the result 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
