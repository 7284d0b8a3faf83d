#pragma once

namespace engine {

// The curve of a tween: maps linear progress in [0, 1] to eased progress.
// Every ease starts at 0 and ends at 1; Back and Elastic overshoot between.
// Unset resolves to the library default: OutQuad for single tweens, Linear
// for sequences (so a sequence leaves the curves of its items alone).
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress i_T (clamped to [0, 1]). Unset evaluates
// as kDefaultEase.
float EvaluateEase(Ease i_Ease, float i_T);

// The ease's name as written in authored data ("OutQuad"), and back; false
// for an unknown name.
const char* EaseName(Ease i_Ease);
bool TryParseEase(const char* i_Name, Ease& o_Ease);

} // namespace engine
