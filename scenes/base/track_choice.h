#pragma once
// A track value that selects something (a texture, mesh, pattern or count) is truncated toward
// zero, but only after it is checked as a float: NaN or a value beyond the choices selects nothing.
// A track used as a weight is bounded the same way before it mixes anything.
#include <cmath>
#include <optional>

// The index value selects among count choices, if any.
inline std::optional<int> trackChoice(float value, int count) {
    if (!(value > -1.0f && value < static_cast<float>(count))) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}

// A track used as a mix weight: NaN reads 0, and the weight is kept in [0, 1].
inline float trackWeight(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }
