#pragma once

#include "engine/data/JsonNode.h"
#include "engine/spline/Spline.h"

#include <filesystem>

namespace engine {

// Authored splines, as JSON:
//   {"closed": false, "up": [0, 0, -1],
//    "knots": [{"position": [x, y]}, {"position": [x, y, z], "tangent": [x, y, z]}, ...]}
// "closed" and "up" are optional, as is each knot's "tangent"; vectors have
// two (z = 0) or three numbers. A spline needs at least two knots; unknown
// fields are refused. Bad data throws engine::DataError naming the file and
// the field.
Spline ReadSpline(const JsonNode& i_Data);
Spline LoadSpline(const std::filesystem::path& i_Path);

} // namespace engine
