#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <set>

#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "audio/music.h"
#include "tests/support/post_processing_fixture.h"

namespace {

constexpr int renderWidth = 128, renderHeight = 128;
constexpr int windowWidth = 256, windowHeight = 160;

const glm::vec4 left{0.2f, 0.4f, 0.6f, 0.5f};
const glm::vec4 right{0.8f, 0.6f, 0.1f, 0.25f};

// Left and right halves of different colours, so the window shows where the picture lands.
glm::vec4 halves(int x, int) { return x < renderWidth / 2 ? left : right; }

glm::vec3 hash33(glm::vec3 p) {
    p = glm::fract(p * glm::vec3(0.1031f, 0.1030f, 0.0973f));
    p += glm::dot(p, glm::vec3(p.y, p.x, p.z) + 19.19f);
    return glm::fract((glm::vec3(p.x, p.x, p.y) + glm::vec3(p.y, p.x, p.x)) * glm::vec3(p.z, p.y, p.x));
}

glm::vec4 opaque(glm::vec4 c) { return {c.r, c.g, c.b, 1.0f}; }
bool leftSide(int x) { return x < windowWidth / 2 - 2; }
// The picture's colour at a window pixel, opaque: the final output writes alpha 1.
glm::vec4 stretched(int x, int) { return opaque(leftSide(x) ? left : right); }

class FinalOutputGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(post.ready()) << post.gl.error(); }
    void draw(GLuint sourceTexture = 0) {
        renderFinalOutput(0, 1, fbos, rtTextures, sourceTexture);
        window = readPixelsRgba8(0, 0, windowWidth, windowHeight);
    }
    glm::vec4 at(int x, int y) const {
        const unsigned char* p = &window[(static_cast<size_t>(y) * windowWidth + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    // Every window pixel against the reference, to within the steps of the window's 8 bits. The
    // columns next to the middle, which blend the two halves, are left out.
    testing::AssertionResult windowShows(const std::function<glm::vec4(int x, int y)>& expected, float steps = 1.5f) {
        for (int y = 0; y < windowHeight; ++y) {
            for (int x = 0; x < windowWidth; ++x) {
                if (!leftSide(x) && !rightSide(x)) continue;
                glm::vec4 want = glm::clamp(expected(x, y), 0.0f, 1.0f), got = at(x, y);
                for (int c = 0; c < 4; ++c) {
                    if (std::fabs(got[c] - want[c]) > steps / 255.0f) {
                        return testing::AssertionFailure() << "(" << x << ", " << y << ") channel " << c << " is "
                                                           << got[c] << ", expected " << want[c];
                    }
                }
            }
        }
        return testing::AssertionSuccess();
    }
    static bool leftSide(int x) { return x < windowWidth / 2 - 2; }
    static bool rightSide(int x) { return x >= windowWidth / 2 + 2; }

    PostProcessingFixture post{renderWidth, renderHeight, windowWidth, windowHeight};
    std::vector<unsigned char> window;
};

}  // namespace

TEST_F(FinalOutputGl, WithEveryExtraAtZeroStretchesThePictureOverTheWindow) {
    post.fillTarget(1, halves);
    draw();

    EXPECT_TRUE(windowShows(stretched));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, windowWidth, windowHeight}));
    float resolution[2] = {};
    glGetUniformfv(finalOutputShader->program, glGetUniformLocation(finalOutputShader->program, "resolution"),
                   resolution);
    EXPECT_EQ(resolution[0], windowWidth);
    EXPECT_EQ(resolution[1], windowHeight);
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(clearColour(), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FinalOutputGl, AGivenSourceTextureIsDrawnInPlaceOfTheTarget) {
    post.fillTarget(1, uniformPicture(glm::vec4(0)));
    draw(post.pictureTexture(halves));
    EXPECT_TRUE(windowShows(stretched));
}

// Values above 1 reach the fade unclamped.
TEST_F(FinalOutputGl, FadeToBlackAndLightAddShiftEveryChannel) {
    post.fillTarget(1, [](int x, int y) { return halves(x, y) + glm::vec4(1.0f, 1.0f, 1.0f, 0.0f); });
    RenderParams.u_fade_to_black = 1.25f;
    RenderParams.light_add = 0.05f;
    draw();
    EXPECT_TRUE(windowShows([](int x, int y) { return stretched(x, y) - glm::vec4(0.15f, 0.15f, 0.15f, 0.0f); }));
}

// The hash is a fract(): where GPU and CPU round across its wrap, the grain differs by exactly
// its full amount, which still shows the same hash value.
TEST_F(FinalOutputGl, GrainAddsTheHashOfThePixelAndTheTime) {
    post.fillTarget(1, uniformPicture(glm::vec4(0.5f)));
    RenderParams.u_grain = 0.25f;
    musicTime = 3.25f;
    draw();
    int wrapped = 0;
    for (int y = 0; y < windowHeight; ++y) {
        for (int x = 0; x < windowWidth; ++x) {
            glm::vec3 h = hash33(glm::vec3(x + 0.5f, y + 0.5f, 3.25f));
            glm::vec3 want = 0.5f + (h - 0.5f) * 0.25f;
            glm::vec3 got = glm::vec3(at(x, y));
            for (int c = 0; c < 3; ++c) {
                float off = std::fabs(got[c] - want[c]);
                if (std::fabs(off - 0.25f) <= 2.5f / 255.0f) {
                    ++wrapped;
                    continue;
                }
                ASSERT_LE(off, 2.5f / 255.0f) << "(" << x << ", " << y << ") channel " << c;
            }
        }
    }
    EXPECT_LT(wrapped, windowWidth * windowHeight / 100);
}

// The sine hash amplifies the last bits of sin(), so the noise is checked by its shape: grey,
// and varying from pixel to pixel.
TEST_F(FinalOutputGl, TvNoiseMixesTowardAGreyNoise) {
    post.fillTarget(1, halves);
    musicTime = 1.5f;
    RenderParams.u_tv_noise = 0.5f;
    draw();
    std::set<int> levels;
    for (int y = 0; y < windowHeight; y += 3) {
        for (int x = 0; x < windowWidth; x += 3) {
            if (!leftSide(x) && !rightSide(x)) continue;
            glm::vec4 picture = stretched(x, y), shown = at(x, y);
            glm::vec3 noise = (glm::vec3(shown) - 0.5f * glm::vec3(picture)) / 0.5f;
            EXPECT_NEAR(noise.r, noise.g, 4.0f / 255.0f) << x << ", " << y;
            EXPECT_NEAR(noise.r, noise.b, 4.0f / 255.0f) << x << ", " << y;
            EXPECT_GE(noise.r, -4.0f / 255.0f);
            EXPECT_LE(noise.r, 1.0f + 4.0f / 255.0f);
            levels.insert(static_cast<int>(noise.r * 16.0f));
        }
    }
    EXPECT_GE(levels.size(), 14u) << "the noise spreads over its range";
}
