#include "engine/spline/SplineFile.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>

namespace engine {

namespace {

void onlyKeys(const nlohmann::json& i_Object, std::initializer_list<const char*> i_Keys, const std::string& i_Source,
              const std::string& i_Field)
{
    for (const auto& [key, value] : i_Object.items()) {
        bool known = false;
        for (const char* allowed : i_Keys) {
            known = known || key == allowed;
        }
        if (!known) {
            throw DataError(i_Source, i_Field.empty() ? key : i_Field + "." + key, "unknown field");
        }
    }
}

Vector3 readVector(const nlohmann::json& i_Value, const std::string& i_Source, const std::string& i_Field)
{
    if (!i_Value.is_array() || i_Value.size() < 2 || i_Value.size() > 3) {
        throw DataError(i_Source, i_Field, "expected an array of 2 or 3 numbers");
    }
    Vector3 result(0.0f);
    for (std::size_t i = 0; i < i_Value.size(); ++i) {
        if (!i_Value[i].is_number() || !std::isfinite(i_Value[i].get<double>())) {
            throw DataError(i_Source, i_Field + "[" + std::to_string(i) + "]", "expected a finite number");
        }
        result[static_cast<glm::length_t>(i)] = i_Value[i].get<float>();
    }
    return result;
}

} // namespace

Spline ReadSpline(const nlohmann::json& i_Data, const std::string& i_Source)
{
    if (!i_Data.is_object()) {
        throw DataError(i_Source, "(spline)", "expected an object");
    }
    onlyKeys(i_Data, {"closed", "up", "knots"}, i_Source, "");
    bool closed = false;
    if (i_Data.contains("closed")) {
        if (!i_Data["closed"].is_boolean()) {
            throw DataError(i_Source, "closed", "expected true or false");
        }
        closed = i_Data["closed"].get<bool>();
    }
    Vector3 up = Spline::kDefaultUp;
    if (i_Data.contains("up")) {
        up = readVector(i_Data["up"], i_Source, "up");
        if (glm::length(up) <= 0.0f) {
            throw DataError(i_Source, "up", "must not be the zero vector");
        }
    }
    if (!i_Data.contains("knots") || !i_Data["knots"].is_array()) {
        throw DataError(i_Source, "knots", "expected an array of knots");
    }
    const auto& knotsData = i_Data["knots"];
    if (knotsData.size() < 2) {
        throw DataError(i_Source, "knots", "a spline needs at least 2 knots, found " + std::to_string(knotsData.size()));
    }
    std::vector<SplineKnot> knots;
    for (std::size_t i = 0; i < knotsData.size(); ++i) {
        const std::string field = "knots[" + std::to_string(i) + "]";
        const auto& knotData = knotsData[i];
        if (!knotData.is_object() || !knotData.contains("position")) {
            throw DataError(i_Source, field, "expected an object with a \"position\"");
        }
        onlyKeys(knotData, {"position", "tangent"}, i_Source, field);
        SplineKnot knot;
        knot.position = readVector(knotData["position"], i_Source, field + ".position");
        if (knotData.contains("tangent")) {
            knot.tangent = readVector(knotData["tangent"], i_Source, field + ".tangent");
        }
        knots.push_back(knot);
    }
    return Spline(std::move(knots), closed, up);
}

Spline LoadSpline(const std::filesystem::path& i_Path)
{
    const std::string source = i_Path.string();
    std::ifstream file(i_Path);
    if (!file) {
        throw DataError(source, "(file)", "cannot be opened");
    }
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& i_Error) {
        throw DataError(source, "(json)", i_Error.what());
    }
    return ReadSpline(data, source);
}

} // namespace engine
