#include "tests/support/reference_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <glm/common.hpp>

#include "render/render_params.h"

namespace {
const std::filesystem::path references = std::filesystem::path(CORVANEL_SOURCE_DIR) / "tests" / "data" /
                                         "reference_pictures";
const std::filesystem::path screenshots = std::filesystem::path(CORVANEL_BINARY_DIR) / "screenshots" /
                                          "reference_pictures";

// A quarter of the render size keeps the pictures small and averages away the film grain.
constexpr int downscaleFactor = 4;
// A pixel differs when a channel is off by more than levelTolerance of 255 levels; a picture
// differs when more than pixelShareTolerance of its pixels do, or any channel of any pixel is off
// by more than largestLevels. Measured: drawn with LP_NUM_THREADS=1 and 8, with
// LP_NATIVE_VECTOR_WIDTH=128 and 256, in the normal and the sanitizer tree, all 72 pictures came out
// the same to the level (no pixel differed; largest difference 0). The margin is for processors
// that round otherwise. The faintest slips the rule must catch: the pose-morph dancer gone (52
// pixels off by more than 8 levels, the most by 61), 1200 pixels of part 15 and 230 of the
// deferred shading scene moved by 9 to 21 levels.
constexpr int levelTolerance = 8;
constexpr double pixelShareTolerance = 0.0002;
constexpr int largestLevels = 32;
// How far the picture is from the reference: the pixels off by more than levelTolerance in some
// channel, and the largest difference of any channel, in levels.
struct Difference {
    int unlike = 0;
    int largest = 0;
};
Difference differenceOf(const Picture& drawn, const Picture& reference) {
    Difference difference;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        int pixelLargest = 0;
        for (int c = 0; c < 3; ++c)
            pixelLargest = std::max(pixelLargest, std::abs(channelLevel(drawn.pixels[i][c]) -
                                                           channelLevel(reference.pixels[i][c])));
        difference.unlike += pixelLargest > levelTolerance ? 1 : 0;
        difference.largest = std::max(difference.largest, pixelLargest);
    }
    return difference;
}

// How much brighter the difference picture shows a difference.
constexpr float differenceGain = 4.0f;

// The picture as a PNG of it holds it: each channel in 256 levels.
Picture asStored(const Picture& picture) {
    Picture stored = picture;
    for (glm::vec4& p : stored.pixels)
        for (int c = 0; c < 4; ++c) p[c] = static_cast<float>(channelLevel(p[c])) / 255.0f;
    return stored;
}

// The reference, the picture and their difference, side by side.
Picture sideBySide(const Picture& picture, const Picture& reference) {
    const int width = picture.width, height = picture.height;
    Picture all{3 * width, height, std::vector<glm::vec4>(static_cast<std::size_t>(3 * width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::vec4 drawn = picture.at(x, y), kept = reference.at(x, y);
            const std::size_t row = static_cast<std::size_t>(y) * all.width;
            all.pixels[row + x] = kept;
            all.pixels[row + width + x] = drawn;
            all.pixels[row + 2 * width + x] = glm::vec4(glm::vec3(glm::abs(drawn - kept)) * differenceGain, 1.0f);
        }
    return all;
}
}  // namespace

WindowAtRenderSize::WindowAtRenderSize()
    : windowWidth_(RenderParams.windowWidth), windowHeight_(RenderParams.windowHeight) {
    RenderParams.windowWidth = RenderParams.renderWidth;
    RenderParams.windowHeight = RenderParams.renderHeight;
}

WindowAtRenderSize::~WindowAtRenderSize() {
    RenderParams.windowWidth = windowWidth_;
    RenderParams.windowHeight = windowHeight_;
}

Picture WindowAtRenderSize::picture() const { return readWindow(RenderParams.renderWidth, RenderParams.renderHeight); }

Picture boxDownscale(const Picture& picture, int factor) {
    Picture small{picture.width / factor, picture.height / factor, {}};
    small.pixels.reserve(static_cast<std::size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            small.pixels.push_back(picture.mean(x * factor, y * factor, (x + 1) * factor, (y + 1) * factor));
    return small;
}

void expectLikeReference(const Picture& picture, const std::string& name) {
    const Picture drawn = asStored(boxDownscale(picture, downscaleFactor));
    if (drawn.pixels.empty()) {
        ADD_FAILURE() << "the picture for " << name << " is " << picture.width << " x " << picture.height
                      << ": no whole " << downscaleFactor << " x " << downscaleFactor << " box to compare";
        return;
    }
    const std::string drawnPath = (screenshots / "drawn" / (name + ".png")).string();
    EXPECT_TRUE(writePng(drawn, drawnPath)) << "cannot write " << drawnPath;
    EXPECT_GT(drawn.pixelsUnlike(drawn.pixels.front(), 0.5f / 255.0f), 0)
        << drawnPath << " is one flat colour: a reference of it would hold nothing of what was drawn";
    const std::filesystem::path referencePath = references / (name + ".png");
    const Picture reference = readPng(referencePath.string());
    if (reference.pixels.empty()) {
        ADD_FAILURE() << "no reference at " << referencePath
                      << ": draw the references with tools/redraw-references.sh and look at them";
        return;
    }
    if (reference.width != drawn.width || reference.height != drawn.height) {
        ADD_FAILURE() << "the reference at " << referencePath << " is " << reference.width << " x "
                      << reference.height << ", the picture " << drawn.width << " x " << drawn.height << " (" << drawnPath
                      << "): if the new size is meant, draw the references with tools/redraw-references.sh";
        return;
    }
    const Difference difference = differenceOf(drawn, reference);
    const int allowedUnlike = static_cast<int>(pixelShareTolerance * static_cast<double>(drawn.pixels.size()));
    if (difference.unlike <= allowedUnlike && difference.largest <= largestLevels) return;
    const std::string path = (screenshots / "unlike" / (name + ".png")).string();
    writePng(sideBySide(drawn, reference), path, quickPngCompression);
    ADD_FAILURE() << difference.unlike << " pixels of " << drawn.pixels.size() << " differ from the reference by more than "
                  << levelTolerance << " of 255 levels (" << allowedUnlike << " may), the most by "
                  << difference.largest << " (" << largestLevels << " may): " << path
                  << " shows the reference, the picture and their difference";
}
