/*
 * Reads and writes a track's keys in the 9-byte little-endian layout, and evaluates a track at a
 * fractional row. parseTrackFile bounds the key count by the bytes actually present, and
 * serializeTrackFile writes the same layout back. putKeysInRowOrder makes the rows strictly
 * ascending, which trackValueAt's binary search and interpolate's division by the row gap rely on.
 * Byte order is handled by shifts, so the host's endianness plays no part.
 */
#include "sync/track_keys.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Byte 0 is the least significant, so the bytes 01 02 00 00 give 0x201, which is 513.
std::uint32_t readLittleEndian32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

void appendLittleEndian32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

// t runs from 0 at a.row to 1 at b.row. Row 12.5 between keys at 10 and 20 gives t = 0.25, so
// linear yields a + 0.25d, smooth a + 0.15625d and ramp a + 0.0625d. Any other type gives 0.0.
double interpolate(const TrackKey& a, const TrackKey& b, double row) {
    const double t = (row - a.row) / (static_cast<double>(b.row) - a.row);
    const double difference = b.value - a.value;  // taken in single precision on purpose
    switch (a.type) {
        case keyStep: return a.value;
        case keyLinear: return a.value + difference * t;
        case keySmooth: return a.value + difference * t * t * (3 - 2 * t);
        case keyRamp: return a.value + difference * t * t;
        default: return 0.0;
    }
}

}  // namespace

TrackFileContents parseTrackFile(std::span<const unsigned char> data) {
    TrackFileContents contents;
    if (data.size() < 4) {
        contents.damaged = true;
        return contents;
    }
    const auto declared = static_cast<std::int32_t>(readLittleEndian32(data.data()));
    // Only whole keys count. 24 bytes hold (24 - 4) / 9 = 2 keys, and the 2 leftover bytes are
    // ignored. A declared count of 3 then reads 2 keys and marks the file damaged, while a count
    // of 1 reads one key and is not damaged.
    const std::size_t present = (data.size() - 4) / trackKeyBytes;
    const std::size_t wanted = declared < 0 ? 0 : static_cast<std::size_t>(declared);
    const std::size_t count = std::min(wanted, present);
    contents.damaged = declared < 0 || wanted > present;
    contents.keys.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char* key = data.data() + 4 + trackKeyBytes * k;
        contents.keys.push_back({static_cast<std::int32_t>(readLittleEndian32(key)),
                                 std::bit_cast<float>(readLittleEndian32(key + 4)),
                                 static_cast<std::int8_t>(key[8])});
    }
    return contents;
}

// Writes 4 + 9n bytes. Casting the row to uint32 keeps a negative row's two's-complement bits, and
// a type is cut to its low 8 bits.
std::string serializeTrackFile(const std::vector<TrackKey>& keys) {
    std::string out;
    out.reserve(4 + trackKeyBytes * keys.size());
    appendLittleEndian32(out, static_cast<std::uint32_t>(keys.size()));
    for (const TrackKey& key : keys) {
        appendLittleEndian32(out, static_cast<std::uint32_t>(key.row));
        appendLittleEndian32(out, std::bit_cast<std::uint32_t>(key.value));
        out.push_back(static_cast<char>(static_cast<std::int8_t>(key.type)));
    }
    return out;
}

bool putKeysInRowOrder(std::vector<TrackKey>& keys) {
    const auto rowBefore = [](const TrackKey& a, const TrackKey& b) { return a.row < b.row; };
    const bool ascendingAndDistinct =
        std::adjacent_find(keys.begin(), keys.end(), [](const TrackKey& a, const TrackKey& b) {
            return a.row >= b.row;
        }) == keys.end();
    if (ascendingAndDistinct) return false;
    // With rows 5, 2, 5 holding a, b, c, the sort gives 2b 5a 5c, reversing gives 5c 5a 2b, unique
    // leaves 5c 2b, and the last reverse gives 2b 5c.
    std::stable_sort(keys.begin(), keys.end(), rowBefore);
    // Reverse so that unique keeps the last key of each row, then restore the order.
    std::reverse(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const TrackKey& a, const TrackKey& b) { return a.row == b.row; }),
               keys.end());
    std::reverse(keys.begin(), keys.end());
    return true;
}

double trackValueAt(const std::vector<TrackKey>& keys, double row) {
    if (keys.empty()) return 0.0;
    // Compared as doubles so that no row, however large, goes through an int conversion.
    const double wholeRow = std::floor(row);
    std::size_t lo = 0;
    std::size_t hi = keys.size();
    std::size_t base = keys.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (keys[mid].row < wholeRow) {
            lo = mid + 1;
        } else if (keys[mid].row > wholeRow) {
            hi = mid;
        } else {
            base = mid;
            break;
        }
    }
    // With no exact match, lo is the first key above the whole row, so lo - 1 is the last key
    // below it. Rows 0 and 10 with row 4.5 end with lo = 1, base 0 and t = 0.45.
    if (base == keys.size()) {
        if (lo == 0) return keys.front().value;
        base = lo - 1;
    }
    if (base + 1 == keys.size()) return keys.back().value;
    return interpolate(keys[base], keys[base + 1], row);
}
