#pragma once
// The keys of one sync track: their file layout, their order and the track's value at a row.
// File layout: a little-endian int32 key count, then per key an int32 row, a float32 value and
// an int8 interpolation type (9 bytes, no padding).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum KeyInterpolation : int { keyStep = 0, keyLinear = 1, keySmooth = 2, keyRamp = 3 };

struct TrackKey {
    std::int32_t row;
    float value;
    int type;
};

constexpr std::size_t trackKeyBytes = 9;

struct TrackFileContents {
    std::vector<TrackKey> keys;  // the complete keys present, never more than the declared count
    bool damaged = false;        // no count, a negative count, or fewer keys than the count says
};

// Never reads past the data and never sizes anything from the declared count alone.
TrackFileContents parseTrackFile(std::span<const unsigned char> data);

std::string serializeTrackFile(const std::vector<TrackKey>& keys);

// Makes the rows ascending and distinct, which the value lookup needs: a stable sort by row,
// and of keys sharing a row the last one in file order stays. Returns whether anything changed.
bool putKeysInRowOrder(std::vector<TrackKey>& keys);

// The value at a fractional row: the first key's value before it, the last key's from it on,
// between two keys by the interpolation type of the earlier one; 0.0 without keys.
// Needs ascending distinct rows.
double trackValueAt(const std::vector<TrackKey>& keys, double row);
