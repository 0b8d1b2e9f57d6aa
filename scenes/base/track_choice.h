#pragma once
// A track value that selects something (a texture, mesh, pattern or count) is truncated toward
// zero, but only after it is checked as a float: NaN or a value beyond the choices selects nothing.
// Amounts and mix weights are held within their range, NaN counting as 0.
#include <algorithm>
#include <cmath>
#include <optional>

// The index value selects among count choices, if any.
inline std::optional<int> trackChoice(float value, int count) {
    if (!(value > -1.0f && value < static_cast<float>(count))) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}

// A track value held within [0, most], fraction kept; NaN counts as 0.
inline float trackWithin(float value, float most) { return value > 0.0f ? std::min(value, most) : 0.0f; }

// A track used as a mix weight: within [0, 1].
inline float trackWeight(float value) { return trackWithin(value, 1.0f); }

// A track used as an amount without bounds (a distance, say): NaN or infinite counts as 0.
inline float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }
