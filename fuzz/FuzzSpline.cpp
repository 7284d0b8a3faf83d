// A spline file on its own.
#include "engine/spline/SplineFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    return fuzzing::LoadJson(i_Data, i_Size, [](const engine::JsonNode& i_Spline) {
        // A DataError from reading ends the run normally inside LoadJson; a spline that was
        // accepted must also evaluate.
        const engine::Spline spline = engine::ReadSpline(i_Spline);
        (void)spline.EvaluatePosition(0.5f);
    });
}
