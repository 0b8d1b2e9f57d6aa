#include "render/mipmap_levels.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the centre of each of count new texels falls among size old ones: the two texels the tap
// reads (clamped to the edge) and the weight of the second in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

// The driver's 8-bit linear step: the weight in 256ths, rounded half up.
int lerp(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

std::vector<Tap> taps(int size, int count) {
    std::vector<Tap> result;
    const float scale = static_cast<float>(size) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The driver places the tap in 256ths of a texel, rounded to the nearest.
        const int at = static_cast<int>(std::lround(((static_cast<float>(i) + 0.5f) * scale - 0.5f) * 256.0f));
        const int first = at >> 8;
        result.push_back({std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), at & 255});
    }
    return result;
}

ImageLevel halved(const unsigned char* texels, int width, int height, int channels) {
    ImageLevel level{std::max(1, width / 2), std::max(1, height / 2), {}};
    level.texels.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    const std::vector<Tap> columns = taps(width, level.width);
    const std::vector<Tap> rows = taps(height, level.height);
    auto texel = [&](int x, int y, int c) { return int{texels[(static_cast<std::size_t>(y) * width + x) * channels + c]}; };
    unsigned char* out = level.texels.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            for (int c = 0; c < channels; ++c) {
                const int near = lerp(texel(column.first, row.first, c), texel(column.second, row.first, c), column.weight);
                const int far = lerp(texel(column.first, row.second, c), texel(column.second, row.second, c), column.weight);
                *out++ = static_cast<unsigned char>(lerp(near, far, row.weight));
            }
        }
    }
    return level;
}

}  // namespace

std::vector<ImageLevel> mipmapLevels(const unsigned char* texels, int width, int height, int channels) {
    std::vector<ImageLevel> levels;
    while (width > 1 || height > 1) {
        levels.push_back(halved(texels, width, height, channels));
        texels = levels.back().texels.data();
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}
