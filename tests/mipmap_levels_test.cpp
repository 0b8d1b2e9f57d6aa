/*
 * Checks mipmapLevels, which builds the reduced mip levels of an image on the CPU, against what
 * the GL driver's glGenerateMipmap makes of the same texels. driverLevels uploads the texels to a
 * scratch texture, lets the driver build its chain and reads every level from 1 on back through
 * levelsOf. largestDifference then compares those bytes with the CPU levels, allowing one step of
 * rounding. One test pins the halving rule with no GL context, and another loads a PNG from a pack
 * as a mipmapped texture and compares its stored levels with the driver's.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "render/mipmap_levels.h"
#include "render/texture_loader.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/texture_queries.h"

namespace {

// Maps a channel count to the matching upload and read format; any count other than 1 or 3,
// including 2, falls to GL_RGBA.
GLenum formatOf(int channels) { return channels == 1 ? GL_RED : channels == 3 ? GL_RGB : GL_RGBA; }

// What glGenerateMipmap makes of the image, level by level from level 1.
// The texture's levels from level 1 on, as read back.
std::vector<Bytes> levelsOf(GLuint texture, int channels) {
    // With pack alignment 1 each row reads back as exactly w * channels bytes; with the default of
    // 4, a 37-wide RGB row of 111 bytes would need 112 and no longer fit the buffer sized below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<Bytes> levels;
    // The loop runs until a level reports width 0, which is how GL answers for a level past the
    // texture's chain; level 0 is skipped because mipmapLevels returns only the reduced levels.
    for (int level = 1; textureLevelParameter(texture, level, GL_TEXTURE_WIDTH) > 0; ++level) {
        const int w = textureLevelParameter(texture, level, GL_TEXTURE_WIDTH);
        const int h = textureLevelParameter(texture, level, GL_TEXTURE_HEIGHT);
        Bytes read(static_cast<std::size_t>(w) * h * channels);
        glGetTextureImage(texture, level, formatOf(channels), GL_UNSIGNED_BYTE, static_cast<GLsizei>(read.size()),
                          read.data());
        levels.push_back(read);
    }
    return levels;
}

// What glGenerateMipmap makes of the image, level by level from level 1.
std::vector<Bytes> driverLevels(const Bytes& texels, int width, int height, int channels) {
    const GLenum format = formatOf(channels);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unpack alignment 1 lets rows such as 37 x 3 = 111 bytes be read tightly from texels;
    // otherwise GL would expect each row padded to a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<Bytes> levels = levelsOf(texture, channels);
    // The scratch texture is deleted once read, so each case leaves no texture behind.
    glDeleteTextures(1, &texture);
    return levels;
}

// The largest difference of two level lists of the same shape.
int largestDifference(const std::vector<Bytes>& made, const std::vector<Bytes>& expected) {
    // Starts at 0, so two empty lists give 0; expected must hold at least as many levels as made,
    // which every caller asserts first.
    int worst = 0;
    for (std::size_t level = 0; level < made.size(); ++level) {
        EXPECT_EQ(made[level].size(), expected[level].size()) << "level " << level + 1;
        // Only the common length is compared, so a size mismatch is reported without reading past
        // either vector.
        for (std::size_t i = 0; i < std::min(made[level].size(), expected[level].size()); ++i) {
            // The unsigned char bytes promote to int before subtracting, so 3 - 250 gives -247 and
            // abs gives 247 instead of a wrapped value.
            worst = std::max(worst, std::abs(made[level][i] - expected[level][i]));
        }
    }
    return worst;
}

Bytes randomTexels(std::mt19937& random, int width, int height, int channels) {
    Bytes texels(static_cast<std::size_t>(width) * height * channels);
    // random() % 256 keeps the low byte of each draw; with the fixed seeds every run sees the same
    // texels.
    for (unsigned char& texel : texels) texel = static_cast<unsigned char>(random() % 256);
    return texels;
}

}  // namespace

// The levels made ahead on a worker thread stand in for the driver's: same sizes, same texels
// within a rounding step, for even and odd sides, thin images and every channel count uploaded.
TEST(MipmapLevels, AreTheDriversOwnWithinARoundingStep) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    struct Case {
        int width, height, channels;
    };
    std::mt19937 random(7);
    // The cases mix a power-of-two image, odd sides such as 37 x 19 and 253 x 126, one-channel
    // images and strips one texel high or wide, where only one side can still halve.
    for (const Case c : {Case{64, 32, 4}, Case{37, 19, 3}, Case{253, 126, 3}, Case{5, 3, 1}, Case{1, 7, 4},
                         Case{300, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.channels);
        const Bytes texels = randomTexels(random, c.width, c.height, c.channels);
        const std::vector<Bytes> expected = driverLevels(texels, c.width, c.height, c.channels);
        std::vector<Bytes> made;
        for (ImageLevel& level : mipmapLevels(texels.data(), c.width, c.height, c.channels)) {
            made.push_back(std::move(level.texels));
        }
        // Asserted so largestDifference never indexes past expected.
        ASSERT_EQ(made.size(), expected.size());
        EXPECT_LE(largestDifference(made, expected), 1);
    }
    // Checked once after all cases, so a GL error raised by any upload or read fails the test.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(MipmapLevels, HalveEachSideDownToOneTexel) {
    // 12 x 5 halves to 6 x 2, then 3 x 1, then 1 x 1, each side floor-halved but never below 1:
    // three levels, and a uniform 200 image stays 200 at every level.
    const Bytes texels(12 * 5, 200);
    const std::vector<ImageLevel> levels = mipmapLevels(texels.data(), 12, 5, 1);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].width, 6);
    EXPECT_EQ(levels[0].height, 2);
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(levels[2].height, 1);
    EXPECT_EQ(levels[2].texels, Bytes{200});
    // A 1 x 1 image is already its own last level, so no levels are added.
    EXPECT_TRUE(mipmapLevels(texels.data(), 1, 1, 1).empty());
}

// A mipmapped texture from the loader holds those levels: uploaded level by level in its format.
TEST(MipmapLevels, MipmappedTexturesFromTheLoaderHoldTheDriversLevels) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    std::mt19937 random(11);
    for (int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        const Bytes texels = randomTexels(random, 37, 19, channels);
        // Each pass writes the same pack file again, so the four-channel image replaces the
        // three-channel one.
        const std::string pack = folder.path("levels.qm");
        writeFile(pack, encodePng(37, 19, channels, texels));
        // Keeps the loader's printing out of the test output while the texture loads.
        OutputCapture quiet;
        const GLuint texture = loadPackedTexture(pack, "levels.png", 0, false, true, false, true);
        // 0 is never a valid texture name, so this stops the case when the loader returned none.
        ASSERT_NE(texture, 0u);
        const std::vector<Bytes> loaded = levelsOf(texture, channels);
        const std::vector<Bytes> expected = driverLevels(texels, 37, 19, channels);
        ASSERT_EQ(loaded.size(), expected.size());
        EXPECT_LE(largestDifference(loaded, expected), 1);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
