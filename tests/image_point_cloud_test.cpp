/*
 * Loads PNGs written to a temporary folder into an `ImagePointCloud` and checks which pixels
 * become points and where they land. A pixel is kept when its green exceeds 48; it becomes a point
 * at (column, row, 0) with a scan-order index and an angle in [0, pi]. A second load appends its
 * points and counts indices from 0 again, and a missing file leaves everything empty. With packed
 * resources on, the path resolves to the image extracted into the data pack's folder under TMPDIR.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/data_pack.h"
#include "render/image_point_cloud.h"
#include "assets/demo_state.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

// An RGBA image whose pixels are dark except the listed ones, which get the given green value.
Bytes greenPixels(int width, int height, const std::vector<std::pair<int, unsigned char>>& lit) {
    // Magenta with zero green; each listed pixel gets its green at byte 4 * index + 1 of the RGBA
    // data.
    Bytes pixels = filled(width, height, {255, 0, 255, 255});
    for (auto [index, green] : lit) pixels[4 * index + 1] = green;
    return pixels;
}

ImagePointCloud cloudOf(const Bytes& png) {
    // The folder is removed on return, after `load` has read the file.
    TempDir folder;
    writeFile(folder.path("cloud.png"), png);
    // With packed resources off, `load` reads the given path directly.
    usePackedResources = false;
    ImagePointCloud cloud;
    cloud.load(folder.path("cloud.png"));
    return cloud;
}

}  // namespace

TEST(ImagePointCloud, KeepsPixelsWhoseGreenIsAboveFortyEight) {
    // Pixel 0 with green 48 is dropped and pixel 1 with 49 is kept, so the threshold is strictly
    // above 48.
    ImagePointCloud cloud = cloudOf(encodePng(2, 1, 4, greenPixels(2, 1, {{0, 48}, {1, 49}})));
    EXPECT_EQ(cloud.width, 2);
    EXPECT_EQ(cloud.height, 1);
    ASSERT_EQ(cloud.positions.size(), 1u);
    EXPECT_EQ(cloud.positions[0], glm::vec3(1, 0, 0));
}

TEST(ImagePointCloud, DarkImageHasNoPoints) {
    ImagePointCloud cloud = cloudOf(encodePng(3, 3, 4, greenPixels(3, 3, {})));
    EXPECT_EQ(cloud.width, 3);
    EXPECT_TRUE(cloud.positions.empty());
    EXPECT_TRUE(cloud.indices.empty());
    EXPECT_TRUE(cloud.angles.empty());
}

TEST(ImagePointCloud, BrightImageGivesEveryPixelInScanOrder) {
    // Three-channel RGB images load too, with all 16 pixels kept.
    ImagePointCloud cloud = cloudOf(encodePng(4, 4, 3, filled(4, 4, {0, 255, 0})));
    ASSERT_EQ(cloud.positions.size(), 16u);
    ASSERT_EQ(cloud.indices.size(), 16u);
    ASSERT_EQ(cloud.angles.size(), 16u);
    for (int n = 0; n < 16; ++n) {
        // Column is n % 4 and row is n / 4; for example n 6 lands at (2, 1, 0).
        EXPECT_EQ(cloud.positions[n], glm::vec3(n % 4, n / 4, 0));
        EXPECT_EQ(cloud.indices[n], static_cast<float>(n));
        EXPECT_GE(cloud.angles[n], 0.0f);
        EXPECT_LE(cloud.angles[n], static_cast<float>(3.14159265359));
    }
}

// Each point sits at its own pixel's column and row, also in an image that is not square.
TEST(ImagePointCloud, EachPointLandsAtItsOwnPixel) {
    struct Case {
        int width, height, x, y;
    };
    for (Case c : {Case{2, 2, 1, 0}, Case{3, 2, 0, 1}, Case{5, 3, 4, 1}, Case{2, 4, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
        ImagePointCloud cloud =
            cloudOf(encodePng(c.width, c.height, 4, greenPixels(c.width, c.height, {{c.y * c.width + c.x, 200}})));
        ASSERT_EQ(cloud.positions.size(), 1u);
        EXPECT_EQ(cloud.positions[0], glm::vec3(c.x, c.y, 0));
    }
}

TEST(ImagePointCloud, SecondLoadAppendsAndCountsFromZeroAgain) {
    TempDir folder;
    writeFile(folder.path("cloud.png"), encodePng(2, 2, 4, greenPixels(2, 2, {{0, 60}, {3, 60}})));
    usePackedResources = false;
    ImagePointCloud cloud;
    cloud.load(folder.path("cloud.png"));
    cloud.load(folder.path("cloud.png"));
    // Indices restart at 0 for each load while positions append: pixels 0 and 3 of the 2 x 2 image
    // give (0,0) and (1,1), twice.
    EXPECT_EQ(cloud.indices, std::vector<float>({0, 1, 0, 1}));
    EXPECT_EQ(cloud.positions, std::vector<glm::vec3>({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(cloud.angles.size(), 4u);
}

TEST(ImagePointCloud, MissingImageLeavesTheCloudEmpty) {
    TempDir folder;
    usePackedResources = false;
    ImagePointCloud cloud;
    cloud.load(folder.path("missing.png"));
    EXPECT_EQ(cloud.width, 0);
    EXPECT_EQ(cloud.height, 0);
    EXPECT_TRUE(cloud.positions.empty());
}

TEST(ImagePointCloud, PackedResourcesReadTheImageExtractedIntoTextures) {
    TempDir temporary;  // the extraction folder lies in it, not in the machine's shared one
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    useDataPack = true;
    usePackedResources = true;
    std::string name = "cloud.png";
    // The test writes the image to where the data pack would extract "textures/cloud.png", so
    // `load` of "./textures/cloud.png" finds it there.
    std::string extracted = DataPack().assetPath("textures/" + name);
    std::filesystem::create_directories(std::filesystem::path(extracted).parent_path());
    writeFile(extracted, encodePng(1, 1, 3, {0, 255, 0}));

    ImagePointCloud cloud;
    cloud.load("./textures/" + name);

    EXPECT_EQ(cloud.width, 1);
    EXPECT_EQ(cloud.positions.size(), 1u);
}
