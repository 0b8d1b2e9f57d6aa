/*
 * These tests check the render targets, scene framebuffers, audio textures and loose render
 * textures, each against a fresh GlTestContext. For each display mode they verify sizes, formats,
 * sampling parameters, framebuffer completeness and whether a cleared value survives exactly. The
 * framebuffer and texture queries use the named (direct state access) GL entry points, so the
 * context must provide them.
 */
#include <gtest/gtest.h>

#include <array>

#include "render/render_params.h"
#include "render/render_targets.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/texture_queries.h"

namespace {

struct Size {
    int width;
    int height;
};

// Each level halves the one before with integer division. For example, a height of 506 gives 253,
// 126, 63, 31, 15 and 7.
struct Mode {
    Size render;
    std::array<Size, 6> bloomLevels;  // 1/2 to 1/64 of the render size, fractions dropped
};

const Mode modes[] = {
    {{900, 506}, {{{450, 253}, {225, 126}, {112, 63}, {56, 31}, {28, 15}, {14, 7}}}},
    {{1440, 810}, {{{720, 405}, {360, 202}, {180, 101}, {90, 50}, {45, 25}, {22, 12}}}},
    {{1920, 1080}, {{{960, 540}, {480, 270}, {240, 135}, {120, 67}, {60, 33}, {30, 16}}}},
};

// GoogleTest prints a parameter through this function in failure messages, so a failure names its
// mode, for example 900x506.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.render.width << "x" << mode.render.height;
}

// Targets 6 to 11 and 12 to 17 both follow the six bloom levels, and every other target is full
// size. For example, target 14 in the 1920x1080 mode is level 2, which is 240 by 135.
Size expectedSize(const Mode& mode, int target) {
    if (target >= 6 && target <= 11) return mode.bloomLevels[target - 6];
    if (target >= 12 && target <= 17) return mode.bloomLevels[target - 12];
    return mode.render;
}

GLint attachment(GLuint framebuffer, GLenum point, GLenum name) {
    GLint value = 0;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, point, name, &value);
    return value;
}

// count is the number of floats, not pixels: width times height times the number of components in
// format.
std::vector<float> textureFloats(GLuint texture, GLenum format, size_t count) {
    std::vector<float> values(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTextureImage(texture, 0, format, GL_FLOAT, static_cast<GLsizei>(count * sizeof(float)), values.data());
    return values;
}

class RenderTargetsGl : public testing::TestWithParam<Mode> {};

}  // namespace

TEST_P(RenderTargetsGl, NumberedTargetsHaveTheirSizesAndAreComplete) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    const Mode& mode = GetParam();

    OutputCapture capture;
    createRenderTargets(mode.render.width, mode.render.height);
    EXPECT_EQ(capture.out(), "");

    // There are two more textures than framebuffers. Indices 19 and 20 are the audio textures and
    // have no framebuffer.
    ASSERT_EQ(fbos.size(), 19u);
    ASSERT_EQ(rtTextures.size(), 21u);
    EXPECT_EQ(preRenderTarget, 18);
    EXPECT_EQ(spectrumTextureIndex, 19);
    EXPECT_EQ(waveformTextureIndex, 20);
    EXPECT_EQ(matrixTextureIndex, 0);
    // Parts 15 to 17 show target 18 before anything is pre-rendered into it: it starts opaque black.
    const std::vector<float> preRender =
        textureFloats(rtTextures[18], GL_RGBA, static_cast<size_t>(mode.render.width) * mode.render.height * 4);
    int notOpaqueBlack = 0;
    // The loop steps four floats at a time, so each pixel counts once if any of its channels is
    // not 0, 0, 0, 1.
    for (size_t i = 0; i < preRender.size(); i += 4)
        notOpaqueBlack += preRender[i] != 0.0f || preRender[i + 1] != 0.0f || preRender[i + 2] != 0.0f || preRender[i + 3] != 1.0f;
    EXPECT_EQ(notOpaqueBlack, 0);
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE("target " + std::to_string(i));
        GLuint texture = rtTextures[i];
        Size size = expectedSize(mode, i);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), size.width);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT), size.height);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA16F);
        // A width of 0 at level 1 means no mipmap level was allocated.
        EXPECT_EQ(textureLevelParameter(texture, 1, GL_TEXTURE_WIDTH), 0);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);

        EXPECT_EQ(glCheckNamedFramebufferStatus(fbos[i], GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        EXPECT_EQ(attachment(fbos[i], GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
                  static_cast<GLint>(texture));
        // GL_NONE as the object type means the target has no depth attachment.
        EXPECT_EQ(attachment(fbos[i], GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE), GL_NONE);

        // What is drawn into the framebuffer lands in its texture, in half floats.
        glBindFramebuffer(GL_FRAMEBUFFER, fbos[i]);
        // The values 2.5 and -1 fall outside 0..1 and can be stored exactly as half floats, so
        // reading them back unchanged shows that the float format does not clamp.
        glClearColor(0.25f, 2.5f, -1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The top-right pixel is read, so a texture smaller than expected would fail here.
        std::vector<float> pixel = readPixelsRgbaFloat(size.width - 1, size.height - 1, 1, 1);
        EXPECT_EQ(pixel, std::vector<float>({0.25f, 2.5f, -1.0f, 1.0f}));
    }
    for (int i : {19, 20}) {
        GLuint texture = rtTextures[i];
        // The audio textures are 512 by 1 in every mode, independent of the render size.
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), 512);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT), 1);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_R32F);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_P(RenderTargetsGl, SceneFramebuffersAreCompleteAtTheRenderSize) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    Size render = GetParam().render;

    OutputCapture capture;
    CreateFrameBuffer(render.width, render.height);
    // CreateFrameBuffer prints exactly one line, giving the width and height it was called with.
    EXPECT_EQ(capture.out(), "CreateFrameBuffer: w:" + std::to_string(render.width) +
                                 " h:" + std::to_string(render.height) + "\n");

    struct Target {
        GLuint framebuffer;
        GLuint color;
        GLuint depth;
    };
    // The scene framebuffer and the precalc framebuffer each pair a colour texture with a 24-bit
    // depth renderbuffer at the render width.
    for (Target t : {Target{sceneFramebuffer, sceneColorTexture, sceneDepthRenderbuffer},
                     Target{PrecalcFramebuffer, precalcTexture, precalcDepthRenderbuffer}}) {
        EXPECT_EQ(glCheckNamedFramebufferStatus(t.framebuffer, GL_FRAMEBUFFER),
                  static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        EXPECT_EQ(attachment(t.framebuffer, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
                  static_cast<GLint>(t.color));
        EXPECT_EQ(attachment(t.framebuffer, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
                  static_cast<GLint>(t.depth));
        GLint depthFormat = 0, depthWidth = 0;
        glGetNamedRenderbufferParameteriv(t.depth, GL_RENDERBUFFER_INTERNAL_FORMAT, &depthFormat);
        glGetNamedRenderbufferParameteriv(t.depth, GL_RENDERBUFFER_WIDTH, &depthWidth);
        EXPECT_EQ(depthFormat, GL_DEPTH_COMPONENT24);
        EXPECT_EQ(depthWidth, render.width);
    }
    for (GLuint texture : {sceneColorTexture, sceneDepthTexture, precalcTexture, spareColorTexture}) {
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), render.width);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT), render.height);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA16F);
        EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    }

    // The scenes copy the depth of their pass into sceneDepthTexture.
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glClearDepth(0.5);
    glClear(GL_DEPTH_BUFFER_BIT);
    // As with the render targets, the texture unit is numbered by the texture's own name.
    glActiveTexture(GL_TEXTURE0 + sceneDepthTexture);
    glBindTexture(GL_TEXTURE_2D, sceneDepthTexture);
    // This redefines sceneDepthTexture as a depth texture holding the cleared depth of the bound
    // framebuffer.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 0, 0, render.width, render.height, 0);
    std::vector<float> depth =
        textureFloats(sceneDepthTexture, GL_DEPTH_COMPONENT, static_cast<size_t>(render.width) * render.height);
    // Both the first and the last texel must read 0.5, so the copy covers the whole render size.
    EXPECT_NEAR(depth.front(), 0.5f, 1e-6f);
    EXPECT_NEAR(depth.back(), 0.5f, 1e-6f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Modes, RenderTargetsGl, testing::ValuesIn(modes),
                         [](const testing::TestParamInfo<Mode>& info) {
                             return std::to_string(info.param.render.width) + "x" +
                                    std::to_string(info.param.render.height);
                         });

// The second pass uses negative values, which shows that the float textures keep them and that
// each upload replaces the previous one.
TEST(AudioTexturesGl, UploadReplacesBothTexturesOnTheirOwnUnits) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    createRenderTargets(900, 506);
    GLuint spectrumTexture = rtTextures[spectrumTextureIndex];
    GLuint waveformTexture = rtTextures[waveformTextureIndex];

    for (float scale : {1.0f, -3.0f}) {
        float spectrum[audioTextureWidth];
        float waveform[audioTextureWidth];
        for (int i = 0; i < audioTextureWidth; ++i) {
            // The spectrum rises from 0 in steps of 1/512. The waveform repeats every 7 texels
            // between 0.5 and 0.875, times the scale.
            spectrum[i] = scale * static_cast<float>(i) / 512.0f;
            waveform[i] = scale * (0.5f + static_cast<float>(i % 7) / 16.0f);
        }
        uploadAudioTextures(spectrum, waveform);

        EXPECT_EQ(textureFloats(spectrumTexture, GL_RED, audioTextureWidth),
                  std::vector<float>(spectrum, spectrum + audioTextureWidth));
        EXPECT_EQ(textureFloats(waveformTexture, GL_RED, audioTextureWidth),
                  std::vector<float>(waveform, waveform + audioTextureWidth));
    }
    EXPECT_EQ(textureParameter(spectrumTexture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(textureParameter(waveformTexture, GL_TEXTURE_MAG_FILTER), GL_NEAREST);

    GLint activeUnit = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    // After the upload, the waveform's unit is the active one, and the spectrum stays bound on its
    // own unit.
    EXPECT_EQ(activeUnit, static_cast<GLint>(GL_TEXTURE0 + waveformTexture));
    glActiveTexture(GL_TEXTURE0 + spectrumTexture);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(spectrumTexture));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A size of -1 takes the render width or height from RenderParams, and each side is resolved
// independently. For example, -1 by 100 gives 90 by 100.
TEST(MakeRenderTexture, MinusOneStandsForTheRenderWidthOrHeight) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    RenderParams.renderWidth = 90;
    RenderParams.renderHeight = 50;
    const struct {
        int width, height;
        Size expected;
    } cases[] = {{-1, -1, {90, 50}}, {-1, 100, {90, 100}}, {30, -1, {30, 50}}, {30, 20, {30, 20}}};
    for (const auto& c : cases) {
        GLuint texture = makeRenderTexture(c.width, c.height, false);
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), c.expected.width) << c.width;
        EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT), c.expected.height) << c.height;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
