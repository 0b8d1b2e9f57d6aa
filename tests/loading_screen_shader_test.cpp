/*
 * Draws the loading-screen shader over a full-window quad in a 200 × 100 context, with a 2 × 2
 * corner texture as the picture, and checks what lands in the window. SetUp turns packed resources
 * on before the Shader is built, uploads the texture and prepares the quad. drawFrame then sets
 * the progress, step, resolution and sampler uniforms, draws the quad and keeps the read-back RGBA
 * bytes. at() and greyInRow() inspect those bytes, so drawFrame must run before either is used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/screen_quad.h"
#include "render/shader.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"

namespace {
constexpr int width = 200;
constexpr int height = 100;

// Bottom row red and green, top row blue and white: shows where each corner of the picture lands.
const unsigned char corners[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class LoadingScreenShader : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error();
        // Set before the Shader is built so the shader files named below are loaded with it on.
        // TearDown clears it so later tests start with it off.
        usePackedResources = true;
        shader = std::make_unique<Shader>("./shaders/loader_vtx.glsl", "./shaders/corvanel_loading.fs", "", true);
        quad.initFullscreen();
        glGenTextures(1, &texture);
        // The texture's own name is used as its unit number. drawFrame hands the same number to
        // the sampler uniform, so the two must stay in step.
        glActiveTexture(GL_TEXTURE0 + texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Each row of the 2 × 2 RGB texture is 6 bytes. Under the default 4-byte alignment the
        // second row would be read from byte 8 instead of byte 6.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, corners);
        // Nearest filtering keeps each quarter of the window one pure corner colour, so the checks
        // can compare exact byte values.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    void TearDown() override { usePackedResources = false; }

    void drawFrame(int progress, int maxSteps) {
        shader->use();
        shader->setFloat("progress", static_cast<float>(progress));
        shader->setFloat("maxSteps", static_cast<float>(maxSteps));
        shader->setVec2("resolution", glm::vec2(width, height));
        // This matches the unit chosen in SetUp, which is the texture's name.
        shader->setInt("loadingTexture", static_cast<int>(texture));
        glBindVertexArray(quad.vao);
        // Six vertices are the two triangles of the full-window quad.
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // Keeps four bytes per pixel for the whole window. Rows are counted from the bottom, which
        // the corner checks rely on: row 0 shows the red and green corners.
        pixels = readPixelsRgba8(0, 0, width, height);
    }
    Pixel at(int x, int y) const {
        // Byte offset of the pixel: for (199, 0) it is (0 × 200 + 199) × 4 = 796.
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // 0.7 of full brightness, whichever way the driver rounds it.
    bool isGrey(int x, int y) const { return at(x, y) == Pixel{179, 179, 179} || at(x, y) == Pixel{178, 178, 178}; }
    // Counts the grey pixels across one row, which gives the bar's width in that row.
    int greyInRow(int y) const {
        int count = 0;
        for (int x = 0; x < width; ++x) count += isGrey(x, y);
        return count;
    }

    // Declared first, so the GL context exists before the other members are constructed.
    GlTestContext gl{width, height};
    std::unique_ptr<Shader> shader;
    ScreenQuad quad;
    GLuint texture = 0;
    std::vector<unsigned char> pixels;
};
}  // namespace

TEST_F(LoadingScreenShader, StretchesThePictureUprightOverTheWindow) {
    drawFrame(0, 42);
    EXPECT_EQ(at(0, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(width - 1, 0), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(0, height - 1), (Pixel{0, 0, 255}));
    EXPECT_EQ(at(width - 1, height - 1), (Pixel{255, 255, 255}));
    // At progress 0 no row holds a grey pixel, so nothing covers the picture.
    for (int y = 0; y < height; ++y) EXPECT_EQ(greyInRow(y), 0) << "no bar before the first step, row " << y;
}

// The bar lies between 0.19 and 0.23 of the height and grows from the middle by 0.47/41 of the
// width on each side per step; the 39 steps of the show end it short of the full 0.94.
TEST_F(LoadingScreenShader, DrawsTheGreyBarForTheProgress) {
    // Progress 41 gives the full half width 0.47 × 200 = 94, which is 188 pixels from x 6 to x
    // 193.
    for (int progress : {1, 20, 39, 41}) {
        drawFrame(progress, 42);
        // For progress 20: 0.47 × 20 / 41 × 200 ≈ 45.85. Pixel centres within that distance of x
        // 100 run from x 54 to x 145, so the bar is 92 pixels wide.
        double halfWidth = 0.47 * progress / 41.0 * width;
        int expectedWidth = 0;
        for (int x = 0; x < width; ++x) expectedWidth += std::abs(x + 0.5 - width / 2.0) < halfWidth;
        for (int y = 0; y < height; ++y) {
            // p is the fraction of the height at the row centre. Only rows 19 to 22 (p from 0.195
            // to 0.225) fall strictly inside 0.19 to 0.23.
            double p = (y + 0.5) / height;
            bool barRow = p > 0.19 && p < 0.23;
            EXPECT_EQ(greyInRow(y), barRow ? expectedWidth : 0) << "progress " << progress << ", row " << y;
        }
        // Row 21 lies inside the bar and x 100 is its centre, so the bar is grey there at every
        // progress tested.
        EXPECT_TRUE(isGrey(width / 2, 21)) << progress;
        // Row 21 is in the lower half of the window, so the pixel at the left edge shows the red
        // bottom-left corner.
        EXPECT_EQ(at(0, 21), (Pixel{255, 0, 0})) << "left of the bar the picture shows, progress " << progress;
    }
}
