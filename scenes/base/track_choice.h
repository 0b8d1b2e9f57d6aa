#pragma once
// A track value that selects something (a texture, mesh, pattern or count) is truncated toward
// zero, but only after it is checked as a float: NaN or a value beyond the choices selects nothing.
// A weight or amount is held within a range only where a value outside it would fault; otherwise
// it is used as it is, but a value that is not finite counts as 0.
#include <glm/vec3.hpp>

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

// A track used as it is, in an amount, a uniform, a matrix or a position: NaN or infinite counts
// as 0, what a track without keys reads.
inline float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// Three such tracks as a vector, each on its own.
inline glm::vec3 finiteOrZero(glm::vec3 value) {
    return {finiteOrZero(value.x), finiteOrZero(value.y), finiteOrZero(value.z)};
}
