/*
 * Tests the texture table and loadAssetTextures against a pack file written in a temporary folder.
 * The first test checks that each table path's file name has a pack row. The GL tests either write
 * a small image at every pack offset or leave the pack missing, and point the shared pack path
 * there. They then check the 77 textures returned, their wrap, filter and mipmap settings, their
 * row order and the log lines printed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/pack_directory.h"
#include "render/asset_textures.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/texture_queries.h"
#include "tests/support/temp_dir.h"

namespace {

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Searching on from at + 1 also counts overlapping matches.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Indices of loaded textures expected to keep GL_REPEAT; every other index is expected to be
// clamped to the edge.
const std::set<int> unclamped = {8, 30, 31, 36, 37, 41, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
// Indices expected to carry a mipmap chain, seen as a level 1 that is 4 wide for an 8-wide image.
const std::set<int> mipmapped = {12, 13, 29, 33, 34, 36};
// The only index expected without the vertical flip, so its red top half is read back first.
constexpr int unflipped = 8;

}  // namespace

TEST(AssetTextureTable, EveryPathNamesAPackedTexture) {
    for (const AssetTextureEntry& entry : assetTextureTable) {
        // Keeps the text after the last '/'. With no slash, npos + 1 wraps to 0 and the whole path
        // stays.
        std::string name = std::string(entry.path).substr(std::string(entry.path).find_last_of('/') + 1);
        bool packed = false;
        for (const PackEntry& row : packTextureTable) packed = packed || row.name == name;
        EXPECT_TRUE(packed) << entry.path;
    }
}

// Every packed texture holds an 8 x 8 picture, red on its top half and blue below; the JPEG row
// holds the same picture as a JPEG.
TEST(AssetTexturesGl, LoadsAllSeventySevenWithTheirFlags) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    // Two 8 x 4 halves stacked give an 8 x 8 RGB image, red rows first.
    Bytes picture = filled(8, 4, {255, 0, 0});
    Bytes blue = filled(8, 4, {0, 0, 255});
    picture.insert(picture.end(), blue.begin(), blue.end());
    decompressedPackPath = folder.path("korrel.qm");
    for (const PackEntry& row : packTextureTable) {
        bool isJpeg = row.name.ends_with(".jpg");
        writeAt(decompressedPackPath, row.offset, isJpeg ? encodeJpeg(8, 8, 3, picture) : encodePng(8, 8, 3, picture));
    }
    usePackedResources = true;

    OutputCapture capture;
    std::vector<GLuint> textures;
    loadAssetTextures(&textures);
    capture.stop();

    // rfind from position 0 can only match at the start, so the output must begin with the header.
    EXPECT_EQ(capture.out().rfind("\n\n##### LOAD TEXTURES: \n", 0), 0u);
    EXPECT_EQ(count(capture.out(), "## Loading resource: "), 77u);
    ASSERT_EQ(textures.size(), 77u);
    EXPECT_EQ(std::set<GLuint>(textures.begin(), textures.end()).size(), 77u);
    for (int i = 0; i < 77; ++i) {
        SCOPED_TRACE("index " + std::to_string(i));
        GLuint texture = textures[i];
        ASSERT_NE(texture, 0u);
        GLint wrap = unclamped.contains(i) ? GL_REPEAT : GL_CLAMP_TO_EDGE;  // GL_REPEAT is GL's default
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_S), wrap);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_T), wrap);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        EXPECT_EQ(textureLevelParameter(texture, 1, GL_TEXTURE_WIDTH), mipmapped.contains(i) ? 4 : 0);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_ALPHA_SIZE), 0);  // every picture is RGB

        unsigned char firstTexel[3] = {};
        // Packs the texel tightly so the read fits the 3-byte buffer it is given.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTextureSubImage(texture, 0, 0, 0, 0, 1, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, 3, firstTexel);
        // The threshold of 128 leaves room for colour drift in the JPEG.
        bool redFirst = firstTexel[0] > 128 && firstTexel[2] < 128;
        bool blueFirst = firstTexel[2] > 128 && firstTexel[0] < 128;
        EXPECT_TRUE(i == unflipped ? redFirst : blueFirst) << "flipY decides which row comes first";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(AssetTexturesGl, PackThatDoesNotOpenLeavesSeventySevenZeros) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    decompressedPackPath = folder.path("missing.qm");
    usePackedResources = true;

    OutputCapture capture;
    std::vector<GLuint> textures;
    loadAssetTextures(&textures);

    EXPECT_EQ(textures, std::vector<GLuint>(77, 0));
    EXPECT_EQ(count(capture.out(), "could not open resource "), 77u);
    // Checks that no texture object exists under name 1 after a load that opened nothing.
    EXPECT_FALSE(glIsTexture(1));
}
