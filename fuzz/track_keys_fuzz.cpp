// Arbitrary bytes as a track file: the reader, the key order repair and the value lookup must
// neither read past the data nor reach undefined behaviour, whatever the count, rows and values.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "sync/sync_tracks.h"
#include "sync/track_keys.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void lookUp(const std::vector<TrackKey>& keys, double row) {
    const double value = trackValueAt(keys, row);
    static_cast<void>(trackValueToInt(value));
    static_cast<void>(static_cast<float>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TrackFileContents contents = parseTrackFile({data, size});
    const std::size_t present = size < 4 ? 0 : (size - 4) / trackKeyBytes;
    require(contents.keys.size() <= present);
    if (!contents.damaged) {
        require(size >= 4);
        std::int32_t declared;
        std::memcpy(&declared, data, 4);
        require(contents.keys.size() == static_cast<std::size_t>(declared));
    }

    std::vector<TrackKey>& keys = contents.keys;
    putKeysInRowOrder(keys);
    for (std::size_t i = 1; i < keys.size(); ++i) require(keys[i - 1].row < keys[i].row);

    for (const TrackKey& key : keys) {
        lookUp(keys, key.row - 0.5);
        lookUp(keys, key.row);
        lookUp(keys, key.row + 0.75);
    }
    for (double row : {-1e300, 1e300, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()})
        lookUp(keys, row);
    return 0;
}
