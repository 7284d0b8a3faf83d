#pragma once

#include "engine/spline/Spline.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace engine {

// Authored splines, as JSON:
//   {"closed": false, "up": [0, 0, -1],
//    "knots": [{"position": [x, y]}, {"position": [x, y, z], "tangent": [x, y, z]}, ...]}
// "closed" and "up" are optional, as is each knot's "tangent"; vectors have
// two (z = 0) or three numbers. A spline needs at least two knots. Anything
// else throws engine::DataError naming i_Source and the field.
Spline ReadSpline(const nlohmann::json& i_Data, const std::string& i_Source);
Spline LoadSpline(const std::filesystem::path& i_Path);

} // namespace engine
