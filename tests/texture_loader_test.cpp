/*
 * Tests the texture loading path. findResourceOffset maps a packed texture's exact name to its
 * byte offset in the pack, loadImageBytes decodes a file into RGBA pixels listed row by row, and
 * loadImageFromPack decodes a pack image and keeps its channel count. loadPackedTexture and
 * TextureLoader::loadTexture upload images to GL textures. Fixture images are encoded in memory
 * and written to temporary packs, either concatenated with their offsets recorded or placed at the
 * offsets the pack lookup gives. GL tests read the textures back to compare bytes, and every case
 * also checks the exact text the loader prints.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include "render/texture_loader.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/texture_queries.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads level 0 back at the texture's own size, as width x height x channels bytes; a 3 x 2 RGB
// texture gives 18 bytes.
Bytes textureBytes(GLuint texture, GLenum format, int channels) {
    int width = textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH);
    int height = textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT);
    Bytes bytes(static_cast<size_t>(width) * height * channels);
    // Pack alignment 1 keeps the rows contiguous, so a 9-byte RGB row of width 3 is not padded to
    // 12 and the read fills the buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTextureImage(texture, 0, format, GL_UNSIGNED_BYTE, static_cast<GLsizei>(bytes.size()), bytes.data());
    return bytes;
}

// A sparse pack whose packed-texture rows named here hold the given images at their real offsets.
std::string packWithImagesAt(const TempDir& folder, const std::vector<std::pair<std::string, Bytes>>& images) {
    // Each image is written at the offset findResourceOffset reports for its name, so loads that
    // look names up in the pack find these images where the lookup points.
    std::string pack = folder.path("korrel.qm");
    for (const auto& [name, image] : images) writeAt(pack, findResourceOffset(name), image);
    return pack;
}

}  // namespace

// Lookup is by exact, case-sensitive name: a different case, a path with a backslash folder, or a
// name packed only as a model file all give -1.
TEST(FindResourceOffset, FindsPackedTexturesByExactName) {
    EXPECT_EQ(findResourceOffset("spkr_texts.png"), 0);
    EXPECT_EQ(findResourceOffset("empty.png"), 3927490);
    EXPECT_EQ(findResourceOffset("dot-all.png"), 36445600);
    // The texture row, never the model folder's image of the same name.
    EXPECT_EQ(findResourceOffset("MicText01.png"), 31524865);
    EXPECT_EQ(findResourceOffset("blank.png"), -1);
    EXPECT_EQ(findResourceOffset("Empty.png"), -1);
    EXPECT_EQ(findResourceOffset("textures\\empty.png"), -1);
    // Packed only as a model file, not as a texture.
    EXPECT_EQ(findResourceOffset("BrastelText.fbx"), -1);
}

TEST(LoadImageBytes, ListsPixelsRowByRowAsRgba) {
    TempDir folder;
    // A B on the top row, C D below.
    Bytes a{1, 2, 3, 4}, b{5, 6, 7, 8}, c{9, 10, 11, 12}, d{13, 14, 15, 16};
    Bytes pixels;
    for (const Bytes* p : {&a, &b, &c, &d}) pixels.insert(pixels.end(), p->begin(), p->end());
    writeFile(folder.path("square.png"), encodePng(2, 2, 4, pixels));

    stbi_set_flip_vertically_on_load(true);  // left set by an earlier load; this one reads unflipped
    int width = -1, height = -1;
    // The expected list is unflipped even though the global flag asks for flipping, so the result
    // does not follow that flag.
    Bytes list = TextureLoader(true).loadImageBytes(folder.path("square.png"), &width, &height);

    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(list, pixels);
}

// RGB files still give four bytes per pixel and every read stays inside the decoded data
// (the sanitizer build checks the reads).
TEST(LoadImageBytes, RgbImageOfOddWidthGivesOpaqueRgbaWithinItsData) {
    TempDir folder;
    // Decoded pixels p0 p1 p2 on the top row, p3 p4 p5 below; pixel n is (10n, 10n+1, 10n+2).
    Bytes pixels;
    for (unsigned char n = 0; n < 6; ++n) pixels.insert(pixels.end(), {static_cast<unsigned char>(10 * n),
        static_cast<unsigned char>(10 * n + 1), static_cast<unsigned char>(10 * n + 2)});
    // An RGB row of width 3 is 9 bytes, which is not a multiple of 4.
    writeFile(folder.path("rgb.png"), encodePng(3, 2, 3, pixels));

    int width = 0, height = 0;
    Bytes list = TextureLoader(true).loadImageBytes(folder.path("rgb.png"), &width, &height);

    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    // Six pixels at four bytes each.
    ASSERT_EQ(list.size(), 24u);
    for (int k = 0; k < 6; ++k) {
        unsigned char n = static_cast<unsigned char>(k);
        Bytes expected{static_cast<unsigned char>(10 * n), static_cast<unsigned char>(10 * n + 1),
                       static_cast<unsigned char>(10 * n + 2), 255};
        // Pixel k occupies bytes 4k to 4k+3 with alpha 255 added; for k = 5 the expected bytes are
        // (50, 51, 52, 255).
        EXPECT_EQ(Bytes(list.begin() + 4 * k, list.begin() + 4 * k + 4), expected) << "element " << k;
    }
}

TEST(LoadImageBytes, FileThatDoesNotDecodeGivesNothingAndIsReported) {
    TempDir folder;
    writeFile(folder.path("broken.png"), Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    // A file that is not an image and a file that does not exist fail the same way: the sizes
    // reset from 7 to 0, the list is empty and one line is printed.
    for (std::string path : {folder.path("broken.png"), folder.path("missing.png")}) {
        OutputCapture capture;
        int width = 7, height = 7;
        Bytes list = TextureLoader(true).loadImageBytes(path, &width, &height);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(capture.out(), "could not decode image " + path + "\n");
    }
}

// One image to load from the shared fixture pack, with the GL format and channel count used to
// read it back and the largest difference allowed per byte.
struct FormatCase {
    const char* name;
    Bytes encoded;
    GLenum readFormat;
    int readChannels;
    Bytes expected;  // texture bytes read back, bottom row first
    int tolerance;   // JPEG is lossy
};

// Every image uploads with rows packed tight, and grey images widen to colour with the channel
// count the upload names.
TEST(TextureLoaderGl, UploadsEachKindOfImageWithAMatchingFormat) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    // Width 3 by 2 rows of RGB is 18 bytes.
    Bytes rgb{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    Bytes rgba{255, 0, 0, 10, 0, 255, 0, 20, 0, 0, 255, 30, 1, 2, 3, 40};
    std::vector<FormatCase> cases = {
        {"rgb width 3", encodePng(3, 2, 3, rgb), GL_RGB, 3, rgb, 0},
        {"rgba", encodePng(2, 2, 4, rgba), GL_RGBA, 4, rgba, 0},
        {"grey", encodePng(3, 1, 1, {10, 128, 250}), GL_RGB, 3, {10, 10, 10, 128, 128, 128, 250, 250, 250}, 0},
        {"grey and alpha", encodePng(3, 1, 2, {10, 200, 128, 100, 250, 0}), GL_RGBA, 4,
         {10, 10, 10, 200, 128, 128, 128, 100, 250, 250, 250, 0}, 0},
        {"jpeg", encodeJpeg(8, 8, 3, filled(8, 8, {200, 100, 50})), GL_RGB, 3, filled(8, 8, {200, 100, 50}), 3},
    };
    TempDir folder;
    std::string pack = folder.path("fixture.qm");
    Bytes packBytes;
    std::vector<long> offsets;
    // The images are concatenated into one pack, and each case's offset is the pack size before
    // it: the first is 0 and the second is the length of the first PNG.
    for (const FormatCase& c : cases) {
        offsets.push_back(static_cast<long>(packBytes.size()));
        packBytes.insert(packBytes.end(), c.encoded.begin(), c.encoded.end());
    }
    writeFile(pack, packBytes);

    for (size_t i = 0; i < cases.size(); ++i) {
        const FormatCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // The alignment is reset before every load, so each case shows that the loader sets its
        // own unpack alignment rather than relying on an earlier case.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // GL's default, which skews RGB rows of width 3
        GLuint texture = loadPackedTexture(pack, c.name, offsets[i], false, true, false, false);
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_RED_SIZE), 8);
        // Alpha bits appear only for four-channel read formats, so grey widens to RGB and grey
        // with alpha widens to RGBA.
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_ALPHA_SIZE), c.readChannels == 4 ? 8 : 0);
        Bytes actual = textureBytes(texture, c.readFormat, c.readChannels);
        ASSERT_EQ(actual.size(), c.expected.size());
        for (size_t k = 0; k < actual.size(); ++k) {
            // The PNG cases have tolerance 0, so they must match byte for byte.
            ASSERT_NEAR(actual[k], c.expected[k], c.tolerance) << "byte " << k;
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureLoaderGl, FlipYPutsTheImageBottomRowFirst) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    std::string pack = folder.path("fixture.qm");
    // A 1 x 2 RGB image whose top row is red and whose bottom row is blue.
    writeFile(pack, encodePng(1, 2, 3, {255, 0, 0, 0, 0, 255}));  // red above blue
    for (bool flipY : {false, true}) {
        GLuint texture = loadPackedTexture(pack, "flip.png", 0, flipY, false, false, false);
        Bytes firstRow = textureBytes(texture, GL_RGB, 3);
        // Only the first stored row is kept: without flipping it is the file's top row (red), and
        // with flipY it is the file's bottom row (blue).
        firstRow.resize(3);
        EXPECT_EQ(firstRow, flipY ? Bytes({0, 0, 255}) : Bytes({255, 0, 0})) << "flipY " << flipY;
    }
}

TEST(TextureLoaderGl, PackThatDoesNotOpenOrImageThatDoesNotDecodeGivesNoTexture) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    // The damaged pack is four junk bytes followed by half of a PNG, so offset 0 starts at junk
    // and offset 4 starts at a truncated image; both fail to decode.
    Bytes png = encodePng(4, 4, 3, filled(4, 4, {1, 2, 3}));
    Bytes pack = Bytes{'j', 'u', 'n', 'k'};
    pack.insert(pack.end(), png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    writeFile(folder.path("damaged.qm"), pack);

    struct Case {
        std::string packPath;
        long offset;
        std::string message;
    };
    for (const Case& c : {Case{folder.path("missing.qm"), 0, "could not open resource x.png\n"},
                          Case{folder.path("damaged.qm"), 0, "could not decode resource x.png at offset 0: "},
                          Case{folder.path("damaged.qm"), 4, "could not decode resource x.png at offset 4: "}}) {
        OutputCapture capture;
        EXPECT_EQ(loadPackedTexture(c.packPath, "x.png", c.offset, true, true, false, true), 0u);
        // A decode message is followed by a reason, so only the prefix is compared.
        EXPECT_EQ(capture.out().rfind(c.message, 0), 0u) << capture.out();
    }
    // The failed loads left no texture object named 1 behind.
    EXPECT_FALSE(glIsTexture(1));
}

TEST(TextureLoaderGl, PackModeLooksUpTheFileNameAfterTheLastSlash) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    // Pack-mode loads read from decompressedPackPath, which here points at a pack holding only
    // empty.png at its real offset.
    decompressedPackPath = packWithImagesAt(folder, {{"empty.png", encodePng(2, 2, 4, filled(2, 2, {9, 9, 9, 9}))}});

    struct Case {
        std::string path;
        bool found;
        std::string message;
    };
    // Only the text after the last forward slash is looked up, whatever folder comes before it. A
    // backslash is not a separator, so that path is looked up whole, and the case must match.
    for (const Case& c : {
             Case{"./textures/empty.png", true, "## Loading resource: empty.png,offset: 3927490\n"},
             Case{"empty.png", true, "## Loading resource: empty.png,offset: 3927490\n"},
             Case{"./objects/elsewhere/empty.png", true, "## Loading resource: empty.png,offset: 3927490\n"},
             Case{".\\textures\\empty.png", false, "### Resource .\\textures\\empty.png not found\n"},
             Case{"./textures/Empty.png", false, "### Resource Empty.png not found\n"},
             // Not in the pack: reported, and never the pack's first image in its place.
             Case{"./textures/blank.png", false, "### Resource blank.png not found\n"},
         }) {
        SCOPED_TRACE(c.path);
        OutputCapture capture;
        GLuint texture = TextureLoader(true).loadTexture(c.path, true, true, false, false);
        // A nonzero name means the image was found and uploaded.
        EXPECT_EQ(texture != 0, c.found);
        EXPECT_EQ(capture.out(), c.message);
    }
}

TEST(TextureLoaderGl, ImageFromPackKeepsTheFilesOwnChannels) {
    TempDir folder;
    // A single-channel 3 x 2 image placed where empty.png lives in the pack.
    std::string pack = packWithImagesAt(folder, {{"empty.png", encodePng(3, 2, 1, {1, 2, 3, 4, 5, 6})}});
    {
        OutputCapture capture;
        DecodedImage image = TextureLoader(true).loadImageFromPack(pack, "empty.png", false);
        ASSERT_TRUE(image);
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 2);
        // The file's one channel is kept, not widened to RGB or RGBA as uploads are.
        EXPECT_EQ(image.nrChannels, 1);
        EXPECT_EQ(Bytes(image.data.get(), image.data.get() + 6), Bytes({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(capture.out(), "loading resource: empty.pngoffset: 3927490\n");
    }
    OutputCapture capture;
    DecodedImage missing = TextureLoader(true).loadImageFromPack(pack, "blank.png", false);
    // A missing name gives an image that tests false, has width 0 and prints its own not-found
    // line.
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.width, 0);
    EXPECT_EQ(capture.out(), "resource blank.png not found\n");
}

TEST(TextureLoaderGl, FileModeReadsThePathAndWidensGrey) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    std::string path = folder.path("grey.png");
    writeFile(path, encodePng(3, 1, 1, {10, 128, 250}));

    OutputCapture capture;
    // File mode reads the given path directly and prints that path first; a grey file still widens
    // to RGB on upload.
    GLuint texture = TextureLoader(false).loadTexture(path, false, false, false, false);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(textureBytes(texture, GL_RGB, 3), Bytes({10, 10, 10, 128, 128, 128, 250, 250, 250}));
    EXPECT_EQ(TextureLoader(false).loadTexture(folder.path("missing.png"), false, false, false, false), 0u);
    // For the missing file, its path is printed and then the decode failure line.
    EXPECT_EQ(capture.out(), path + "\n" + folder.path("missing.png") + "\ncould not decode image " +
                                 folder.path("missing.png") + "\n");
}
