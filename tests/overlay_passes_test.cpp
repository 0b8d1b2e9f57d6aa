/*
 * Checks the overlay post-processing passes against a GL fixture. Each run fills target 0 with one
 * uniform colour, uploads a uniform overlay texture, calls the pass through the buffer and texture
 * iterators, and compares target 1 with a colour computed on the CPU. OverlayCase bundles the pass
 * call, its expected colour as a function of the amount, and the clear colour the pass must leave
 * set. The parameterised suite runs every case at three amounts. Two more fixture tests set the
 * shared iterators and the global partTime themselves before calling a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/postprocess/overlay_passes.h"
#include "sync/part_selection.h"
#include "tests/support/post_processing_fixture.h"

namespace {

constexpr int renderSize = 128;
const glm::vec4 picture{0.2f, 0.4f, 0.6f, 0.5f};
const glm::vec4 overlay{0.9f, 0.7f, 0.5f, 0.8f};

// Interpolates only the RGB channels, so alpha stays a's. For example, picture.r 0.2 towards
// overlay.r 0.9 at t = overlay.a 0.8 gives 0.2 + 0.7 * 0.8 = 0.76, with alpha 0.5.
glm::vec4 mixRgb(glm::vec4 a, glm::vec4 b, float t) {
    glm::vec4 out = a;
    for (int c = 0; c < 3; ++c) out[c] = a[c] + (b[c] - a[c]) * t;
    return out;
}

using PassCall = std::function<void(int*, int*, GLuint overlayTexture, float amount)>;

// run drives the pass under test, expected maps the amount to the colour target 1 must hold, and
// clearColourAfter is the RGBA clear colour GL must report afterwards.
struct OverlayCase {
    std::string name;
    PassCall run;
    std::function<glm::vec4(float amount)> expected;
    std::vector<float> clearColourAfter;
};

const std::vector<float> orange{1, 0.5f, 0, 1};

// "overlay" ignores the amount. "blend" scales the overlay's alpha by it, so at 0.25 the weight is
// 0.8 * 0.25 = 0.2. "crossfade" uses the amount as the weight and expects a red clear colour where
// the others expect orange.
const OverlayCase overlayCases[] = {
    {"overlay",
     [](int* b, int* t, GLuint o, float) { overlayPass(b, t, fbos, rtTextures, o, 0); },
     [](float) { return mixRgb(picture, overlay, overlay.a); }, orange},
    {"blend",
     [](int* b, int* t, GLuint o, float f) { overlayBlendPass(b, t, fbos, rtTextures, o, f); },
     [](float f) { return mixRgb(picture, overlay, overlay.a * f); }, orange},
    {"crossfade",
     [](int* b, int* t, GLuint o, float w) { crossfadePass(b, t, fbos, rtTextures, o, double{w}); },
     [](float w) { return mixRgb(picture, overlay, w); }, {1, 0, 0, 1}},
    // The HUD lights the picture where the overlay is opaque; the overlay alone would hide the scene.
    {"hud",
     [](int* b, int* t, GLuint o, float w) { hudOverlayPass(b, t, fbos, rtTextures, o, double{w}); },
     [](float w) { return mixRgb(picture, glm::vec4(1), overlay.a * w); }, orange},
    {"mix",
     [](int* b, int* t, GLuint o, float) { overlayMixPass(b, t, fbos, rtTextures, o); },
     [](float) { return mixRgb(picture, glm::vec4(1), overlay.g * 0.06125f); }, orange},
};

// Points into the static overlayCases array, so the pointer stays valid for every instantiated
// test.
struct OverlayAmount {
    const OverlayCase* pass;
    float amount;
};

// Lets gtest name a failing parameter as "blend at 0.25" instead of dumping the struct's bytes.
void PrintTo(const OverlayAmount& c, std::ostream* out) { *out << c.pass->name << " at " << c.amount; }

// Five cases times three amounts gives fifteen parameters. Each pass is tried at zero, at a
// partial amount and at full.
std::vector<OverlayAmount> overlayAmounts() {
    std::vector<OverlayAmount> all;
    for (const OverlayCase& pass : overlayCases) {
        for (float amount : {0.0f, 0.25f, 1.0f}) all.push_back({&pass, amount});
    }
    return all;
}

// SetUp stops the test before any GL call when the fixture's context or targets failed, printing
// the fixture's GL error.
class OverlayPasses : public testing::TestWithParam<OverlayAmount> {
protected:
    void SetUp() override { ASSERT_TRUE(post.ready()) << post.gl.error(); }
    PostProcessingFixture post{renderSize, renderSize, renderSize, renderSize};
};

}  // namespace

// Both iterators must move from 0 to 1. Framebuffer 1 must still be bound, depth testing
// re-enabled and no GL error pending, so later passes start from a known state.
TEST_P(OverlayPasses, CombineThePictureWithTheOverlayIntoTheOtherTarget) {
    const OverlayCase& pass = *GetParam().pass;
    const float amount = GetParam().amount;
    post.fillTarget(0, uniformPicture(picture));
    GLuint overlayTexture = post.pictureTexture(uniformPicture(overlay));
    int bufferIterator = 0, textureIterator = 0;

    pass.run(&bufferIterator, &textureIterator, overlayTexture, amount);

    EXPECT_EQ(bufferIterator, 1);
    EXPECT_EQ(textureIterator, 1);
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(pass.expected(amount))));
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[1]));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(clearColour(), pass.clearColourAfter);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Test names join the pass name and the amount in hundredths, e.g. "blend_25", "overlay_0" and
// "hud_100".
INSTANTIATE_TEST_SUITE_P(Passes, OverlayPasses, testing::ValuesIn(overlayAmounts()),
                         [](const testing::TestParamInfo<OverlayAmount>& info) {
                             return info.param.pass->name + "_" + std::to_string(static_cast<int>(info.param.amount * 100));
                         });

namespace {

class OverlayPassGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(post.ready()) << post.gl.error(); }
    PostProcessingFixture post{renderSize, renderSize, renderSize, renderSize};
};

}  // namespace

// After a bloom the iterators sit at 4. The pass must read target 4 and still write target 1,
// landing the iterators on 1 rather than 5.
TEST_F(OverlayPassGl, AfterABloomReadsTargetFourAndWritesTargetOne) {
    post.fillTarget(4, uniformPicture(picture));
    GLuint overlayTexture = post.pictureTexture(uniformPicture(overlay));
    int bufferIterator = 4, textureIterator = 4;
    overlayPass(&bufferIterator, &textureIterator, fbos, rtTextures, overlayTexture, 0);
    EXPECT_EQ(bufferIterator, 1);
    EXPECT_EQ(textureIterator, 1);
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(mixRgb(picture, overlay, overlay.a))));
}

// The text is the overlay's green: here its lower half, which the moving window over it shows
// on the picture's lower rows until it zooms out of view.
TEST_F(OverlayPassGl, EffectInTextShowsThePictureThroughTheText) {
    post.fillTarget(0, uniformPicture(picture));
    // The text texture is opaque, with green 1 in rows below 64 and 0 above.
    GLuint text = post.pictureTexture([](int, int y) { return glm::vec4(0, y < renderSize / 2 ? 1.0f : 0.0f, 0, 1); });
    const glm::vec4 black{0, 0, 0, picture.a};
    // u.y = 0.4 uv.y + 0.32 before the zoom: the text shows where uv.y < 0.45.
    for (float t : {0.0f, 2.0f}) {
        // partTime is the global the pass reads for its window's motion. Iterators are reset each
        // run because the pass moves them.
        partTime = t;
        int bufferIterator = 0, textureIterator = 0;
        effectInTextPass(&bufferIterator, &textureIterator, fbos, rtTextures, text);
        Picture shown = post.target(1);
        EXPECT_TRUE(pictureNear(shown, [&](int x, int y) {
            // v is the row's centre in 0..1. Rows below 0.44 must show the picture and rows above
            // 0.46 black, while rows in between are compared with themselves, so any blend at the
            // edge passes.
            float v = (y + 0.5f) / renderSize;
            return v < 0.44f ? picture : v > 0.46f ? black : shown.at(x, y);  // the text's edge blends
        })) << "part time " << t;
    }
    partTime = 5.62f + 0.4f / 0.225f;
    int bufferIterator = 0, textureIterator = 0;
    effectInTextPass(&bufferIterator, &textureIterator, fbos, rtTextures, text);
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(black))) << "zoomed to a point above the text";
}
