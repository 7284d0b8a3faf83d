/*
 * Turns a JSON node into a spline, checking as it goes, so a spline is returned only once the
 * checks have passed. Field names are checked before values are read, at the top level and again
 * in each knot. The length is tested last, on the finished spline, because it depends on all the
 * knots together.
 */
#include "engine/spline/SplineFile.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace engine {

namespace {

// Looks at one level only, so each nested object needs its own call.
void onlyKnownFields(const JsonNode& i_Object, std::initializer_list<const char*> i_Known)
{
    for (const auto& [name, field] : i_Object.Fields()) {
        bool known = false;
        for (const char* allowed : i_Known) {
            known = known || name == allowed;
        }
        if (!known) {
            field.Fail("unknown field");
        }
    }
}

// The result starts at zero, so two numbers leave z at 0: [3, 4] gives (3, 4, 0).
Vector3 readVector(const JsonNode& i_Value)
{
    const auto elements = i_Value.Elements();
    if (elements.size() < 2 || elements.size() > 3) {
        i_Value.Fail("expected 2 or 3 numbers, found " + std::to_string(elements.size()));
    }
    Vector3 result(0.0f);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        result[static_cast<glm::length_t>(i)] = elements[i].AsFloat();
    }
    return result;
}

} // namespace

Spline ReadSpline(const JsonNode& i_Data)
{
    onlyKnownFields(i_Data, {"closed", "up", "knots"});
    const bool closed = i_Data.BoolOr("closed", false);
    Vector3 up = Spline::kDefaultUp;
    if (const auto upData = i_Data.Find("up")) {
        up = readVector(*upData);
        const float length = glm::length(up);
        // Negating the comparison makes a NaN length fail too; the second test catches infinity,
        // as when squaring a huge component overflows.
        if (!(length > 0.0f) || !std::isfinite(length)) {
            upData->Fail("must be a vector of finite, non-zero length");
        }
    }
    const JsonNode knotsData = i_Data["knots"];
    const auto elements = knotsData.Elements();
    if (elements.size() < 2) {
        knotsData.Fail("a spline needs at least 2 knots, found " + std::to_string(elements.size()));
    }
    std::vector<SplineKnot> knots;
    for (const auto& knotData : elements) {
        onlyKnownFields(knotData, {"position", "tangent"});
        SplineKnot knot;
        knot.position = readVector(knotData["position"]);
        // Without the field the optional stays empty, which is not the same as a tangent of [0, 0,
        // 0].
        if (const auto tangent = knotData.Find("tangent")) {
            knot.tangent = readVector(*tangent);
        }
        knots.push_back(knot);
    }
    Spline spline(std::move(knots), closed, up);
    // Finite knots can still lie so far apart that distances overflow.
    if (!std::isfinite(spline.GetLength())) {
        knotsData.Fail("the spline's length is not a finite number (knots too far apart)");
    }
    return spline;
}

Spline LoadSpline(const std::filesystem::path& i_Path)
{
    return ReadSpline(JsonNode::Load(i_Path));
}

} // namespace engine
