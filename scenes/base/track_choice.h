#pragma once
// Track values checked as floats before they are used: a value that selects something (a texture,
// mesh, pattern or count) is truncated toward zero only after NaN or a value beyond the choices is
// turned away; a value that weighs a mix is held to [0, 1].
#include <cmath>
#include <optional>

// The index value selects among count choices, if any.
inline std::optional<int> trackChoice(float value, int count) {
    if (!(value > -1.0f && value < static_cast<float>(count))) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}

// A track value used as a mix weight: clamped to [0, 1], NaN counts as 0.
inline float trackWeight(float value) {
    return value > 0.0f ? std::fmin(value, 1.0f) : 0.0f;
}
