/*
 * These tests drive applyPostEffect through a fixture that owns a GL context and the ping-pong
 * render targets. They check which target each effect code writes, what picture ends up there, and
 * which GL state the pass leaves bound. Every apply call passes the fixture's bufferIterator and
 * textureIterator by address, and they carry the current target from one pass to the next, so each
 * pass reads what the previous one wrote and the calls in a test must stay in order. Several tests
 * swap an effect's program for a small affine or constant shader, so the output shows which pass
 * ran and what it read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/postprocess/post_process_quad.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "tests/support/post_process_programs.h"
#include "tests/support/post_processing_fixture.h"

namespace {

// The fixture's four sizes and the window all use this value, so reading the pixel at renderSize /
// 2 hits the window's centre.
constexpr int renderSize = 128;

// x -> x * scale + offset in colour, alpha kept: shows which pass drew and what it read.
std::string affineSource(float scale, float offset) {
    // std::to_string prints six decimals (0.5f becomes "0.500000"), which GLSL accepts as a float
    // literal. The texture is sampled at gl_FragCoord / resolution, so each fragment reads its own
    // texel.
    return "#version 330 core\nout vec4 FragColor;\nuniform sampler2D renderTexture;\nuniform vec2 resolution;\n"
           "void main() {\n    vec4 c = texture(renderTexture, gl_FragCoord.xy / resolution);\n"
           "    FragColor = vec4(c.rgb * " + std::to_string(scale) + " + " + std::to_string(offset) + ", c.a);\n}\n";
}

// Every channel is set to u_slice, so a target's colour reports the value the pass gave that
// uniform. A program whose u_slice is never set keeps the default of 0 from linking.
const char* sliceSource = R"(#version 330 core
out vec4 FragColor;
uniform float u_slice;
void main() { FragColor = vec4(u_slice); }
)";

glm::vec4 affine(glm::vec4 c, float scale, float offset) {
    return {c.r * scale + offset, c.g * scale + offset, c.b * scale + offset, c.a};
}

class PostEffectDriver : public testing::Test {
protected:
    // If the fixture's GL setup failed, the test stops here and reports the error, before any pass
    // touches GL.
    void SetUp() override { ASSERT_TRUE(post.ready()) << post.gl.error(); }
    // The iterators go in by address so that applyPostEffect can move them to the target it wrote.
    void apply(PostEffectType type) { applyPostEffect(&bufferIterator, &textureIterator, type, fbos, rtTextures); }

    PostProcessingFixture post{renderSize, renderSize, renderSize, renderSize};
    // Both iterators start at 0, so a test's first pass reads render target 0, which is where the
    // tests put the picture.
    int bufferIterator = 0;
    int textureIterator = 0;
};

// GL_LINK_STATUS is nonzero only for a program that linked.
bool linked(const Shader* shader) {
    GLint status = 0;
    glGetProgramiv(shader->program, GL_LINK_STATUS, &status);
    return status != 0;
}

}  // namespace

// Traced per channel (red, green, blue) from 0.8, 0.4, 0.2: after Fxaa they are 0.5, 0.3, 0.2;
// after SuperGlitch 0.45, 0.35, 0.3; after ChromaBlur 0.525, 0.475, 0.45. FinalOutput must then
// show these values in the window.
TEST_F(PostEffectDriver, ChainBloomFxaaGlitchChromaEndsOnTargetOne) {
    const glm::vec4 picture{0.8f, 0.4f, 0.2f, 1.0f};
    post.fillTarget(0, uniformPicture(picture));
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.4f;
    post.replaceProgram(&fxaaShader, affineSource(0.5f, 0.1f));
    post.replaceProgram(&superGlitchShader, affineSource(0.5f, 0.2f));
    post.replaceProgram(&chromaBlurShader, affineSource(0.5f, 0.3f));
    RenderParams.glitch_amount = 0.5f;  // at 0 its picture is its input, copied without the program

    // Bloom starts from target 0 and leaves both iterators on 4. A uniform picture comes out
    // unchanged, whatever the bloom mix.
    apply(PostEffect::Bloom);
    EXPECT_EQ(bufferIterator, 4);
    EXPECT_EQ(textureIterator, 4);
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(picture))) << "a uniform picture blooms to itself";

    struct Step {
        PostEffectType type;
        int target;
        float offset;  // of the program standing in for the effect
    };
    glm::vec4 expected = picture;
    // The order is required: Fxaa reads 4 and writes 1, SuperGlitch reads 1 and writes 0, and
    // ChromaBlur reads 0 and writes 1.
    for (Step step : {Step{PostEffect::Fxaa, 1, 0.1f}, Step{PostEffect::SuperGlitch, 0, 0.2f},
                      Step{PostEffect::ChromaBlur, 1, 0.3f}}) {
        apply(step.type);
        EXPECT_EQ(bufferIterator, step.target) << "code " << step.type;
        EXPECT_EQ(textureIterator, step.target) << "code " << step.type;
        expected = affine(expected, 0.5f, step.offset);
        EXPECT_TRUE(pictureNear(post.target(step.target), uniformPicture(expected))) << "code " << step.type;
    }

    // FinalOutput draws into the window, not into a numbered target, and leaves both iterators on
    // the target it read.
    apply(PostEffect::FinalOutput);
    EXPECT_EQ(bufferIterator, 1);
    EXPECT_EQ(textureIterator, 1);
    std::vector<unsigned char> window = readPixelsRgba8(renderSize / 2, renderSize / 2, 1, 1);
    // The window holds bytes, so the expected value is scaled to 0..255. For example, red 0.525
    // gives about 133.9, with one step of tolerance.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(window[c], expected[c] * 255.0f, 1.0f) << "channel " << c;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Entering on 0 or 4 writes target 1, and entering on 1 or 5 writes target 0.
struct PassThroughCase {
    int entry;
    int written;
};

class PassThroughEffect : public PostEffectDriver, public testing::WithParamInterface<PassThroughCase> {};

TEST_P(PassThroughEffect, WritesTheOtherPingPongTargetClampedAndLeavesItsStateBound) {
    auto [entry, written] = GetParam();
    // The channels and alpha lie outside 0..1 or below opacity on purpose. The expected result is
    // clamped (1.5 to 1, -0.5 to 0) and made opaque (alpha 0.3 to 1).
    post.fillTarget(entry, uniformPicture({1.5f, -0.5f, 0.25f, 0.3f}));
    bufferIterator = textureIterator = entry;

    apply(PostEffect::PassThrough);

    EXPECT_EQ(bufferIterator, written);
    EXPECT_EQ(textureIterator, written);
    EXPECT_TRUE(pictureNear(post.target(written), uniformPicture({1.0f, 0.0f, 0.25f, 1.0f})));
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[written]));
    EXPECT_EQ(glInteger(GL_CURRENT_PROGRAM), static_cast<GLint>(passThroughShader->program));
    EXPECT_EQ(glInteger(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(postProcessQuad.vao));
    // The active texture unit is numbered by the name of the texture that was read, not by a fixed
    // unit.
    EXPECT_EQ(glInteger(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE0 + rtTextures[entry]));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // The pass must leave the clear colour opaque black, matching the colour it clears with.
    EXPECT_EQ(clearColour(), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(EntryTargets, PassThroughEffect,
                         testing::Values(PassThroughCase{0, 1}, PassThroughCase{1, 0}, PassThroughCase{4, 1},
                                         PassThroughCase{5, 0}),
                         [](const testing::TestParamInfo<PassThroughCase>& info) {
                             return "from" + std::to_string(info.param.entry);
                         });

// With their amount at 0 the super glitch and the facets give every fragment its own texel: the
// picture is copied as it is (values beyond 0..1 and alpha too), under the viewport only, with the
// rest cleared, and the pass leaves the state its draw would.
TEST_F(PostEffectDriver, GlitchAndFacetsAtZeroGiveTheirInputBack) {
    // The red channel runs from -2 up to 4.35 across the picture and alpha is 0.25, so any
    // clamping or forced opacity in the copy would show.
    const PictureFunction picture = [](int x, int y) { return glm::vec4(x * 0.05f - 2.0f, y * 0.02f, 1.5f, 0.25f); };
    post.fillTarget(0, picture);
    RenderParams.glitch_amount = 0.0f;
    RenderParams.u_facet_intensity = 0.0f;

    apply(PostEffect::SuperGlitch);
    EXPECT_EQ(bufferIterator, 1);
    EXPECT_EQ(textureIterator, 1);
    EXPECT_TRUE(pictureNear(post.target(1), picture));
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[1]));
    EXPECT_EQ(glInteger(GL_CURRENT_PROGRAM), static_cast<GLint>(superGlitchShader->program));
    EXPECT_EQ(glInteger(GL_ACTIVE_TEXTURE), static_cast<GLint>(GL_TEXTURE0 + rtTextures[0]));
    EXPECT_EQ(clearColour(), (std::vector<float>{0, 0, 0, 1}));
    // Facet reads target 1, which SuperGlitch just wrote, and writes target 0.
    apply(PostEffect::Facet);
    EXPECT_TRUE(pictureNear(post.target(0), picture));

    // Shrinking the viewport to 64 by 32 means only that corner is copied, and everything outside
    // it must come back opaque black.
    glViewport(0, 0, renderSize / 2, renderSize / 4);
    apply(PostEffect::SuperGlitch);
    EXPECT_TRUE(pictureNear(post.target(1), [&](int x, int y) {
        return x < renderSize / 2 && y < renderSize / 4 ? picture(x, y) : glm::vec4(0, 0, 0, 1);
    }));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Each case's set function runs just before the pass and its undo function just after, so the next
// case starts from plain state.
struct KeptStateCase {
    const char* name;
    void (*set)();
    void (*undo)();
    // Where the pass must leave the cleared colour, opaque black, rather than the picture; null
    // where only the quad's outline is drawn, so just no pixel may keep what was there.
    bool (*cleared)(int x, int y);
};

// A pass clears its target only where its quad will not overwrite it, and the glitch at 0 copies
// only where the quad would write the picture unchanged: where a scene leaves blending, culling,
// a colour mask, line fill or a smaller viewport in force, the pass still clears and draws.
TEST_F(PostEffectDriver, PassesClearWhereTheirQuadDoesNotOverwriteTheTarget) {
    const glm::vec4 picture{0.8f, 0.6f, 0.4f, 1.0f}, stale{0.2f, 0.9f, 0.3f, 0.5f}, black{0, 0, 0, 1};
    // A blend of GL_ZERO and GL_ONE keeps the destination, and front-face culling drops the whole
    // quad, so in both cases the entire target must show the clear colour. With a half-width
    // viewport, only the right half must be cleared.
    const KeptStateCase cases[] = {
        {"plain", [] {}, [] {}, [](int, int) { return false; }},
        {"blending keeps what is there", [] { glEnable(GL_BLEND); glBlendFunc(GL_ZERO, GL_ONE); },
         [] { glDisable(GL_BLEND); }, [](int, int) { return true; }},
        {"front faces culled", [] { glEnable(GL_CULL_FACE); glCullFace(GL_FRONT); },
         [] { glDisable(GL_CULL_FACE); glCullFace(GL_BACK); }, [](int, int) { return true; }},
        {"lines only", [] { glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); },
         [] { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }, nullptr},
        {"a smaller viewport", [] { glViewport(0, 0, renderSize / 2, renderSize); },
         [] { glViewport(0, 0, renderSize, renderSize); }, [](int x, int) { return x >= renderSize / 2; }},
    };
    // With the amount at 0, SuperGlitch copies its input, so both effect codes are expected to
    // produce the same picture.
    RenderParams.glitch_amount = 0.0f;
    for (PostEffectType type : {PostEffect::PassThrough, PostEffect::SuperGlitch}) {
        for (const KeptStateCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << type << ", " << c.name);
            // Both targets are refilled for every case because the previous case overwrote target
            // 1.
            post.fillTarget(0, uniformPicture(picture));
            // The stale colour differs from both the picture and black, so any pixel the pass
            // neither clears nor draws shows up.
            post.fillTarget(1, uniformPicture(stale));
            bufferIterator = textureIterator = 0;
            c.set();
            apply(type);
            c.undo();
            const Picture drawn = post.target(1);
            int wrong = 0;
            for (int y = 0; y < renderSize; ++y) {
                for (int x = 0; x < renderSize; ++x) {
                    // When a cleared rule is given, a pixel is wrong if it is not black or the
                    // picture as the rule says. When the rule is null, a pixel is wrong only if it
                    // still holds the stale colour.
                    wrong += c.cleared ? !pixelNear(drawn.at(x, y), c.cleared(x, y) ? black : picture)
                                       : bool(pixelNear(drawn.at(x, y), stale));
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct NoProgramCase {
    PostEffectType type;
    const char* message;
};

class EffectWithoutProgram : public PostEffectDriver, public testing::WithParamInterface<NoProgramCase> {};

// The picture stays where it is, so the next pass does not read the target it writes.
TEST_P(EffectWithoutProgram, LeavesThePictureAndBothIteratorsWhereTheyWere) {
    // The two targets hold different colours, so a write to either one would show.
    const glm::vec4 picture{0.1f, 0.2f, 0.3f, 1.0f}, other{0.9f, 0.8f, 0.7f, 0.6f};
    post.fillTarget(0, uniformPicture(picture));
    post.fillTarget(1, uniformPicture(other));
    OutputCapture capture;
    // Codes 6 and 7 print nothing, while unknown codes print the message. In every case nothing is
    // drawn and both iterators stay on 0.
    apply(GetParam().type);
    EXPECT_EQ(capture.out(), GetParam().message);
    EXPECT_EQ(bufferIterator, 0);
    EXPECT_EQ(textureIterator, 0);
    EXPECT_TRUE(pictureNear(post.target(0), uniformPicture(picture)));
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(other)));
}

// Cases are named by index because GoogleTest names allow only letters, digits and underscores,
// which rules out -1.
INSTANTIATE_TEST_SUITE_P(
    Codes, EffectWithoutProgram,
    testing::Values(NoProgramCase{6, ""}, NoProgramCase{7, ""},
                    NoProgramCase{24, "Post effect 24 does not exist: the picture stays in render target 0\n"},
                    NoProgramCase{-1, "Post effect -1 does not exist: the picture stays in render target 0\n"}),
    [](const testing::TestParamInfo<NoProgramCase>& info) {
        return "code" + std::to_string(info.index);
    });

// The slicer and the mirror get the same program source, so only the uniform that the driver sets
// can make their outputs differ. The mirror reads target 1 and writes 0, and it must show 0.
TEST_F(PostEffectDriver, OnlyTheSlicerSetsTheSliceAmount) {
    post.replaceProgram(&slicerShader, sliceSource);
    post.replaceProgram(&mirrorShader, sliceSource);
    RenderParams.u_slice = 0.75f;

    apply(PostEffect::Slicer);
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(glm::vec4(0.75f))));
    apply(PostEffect::Mirror);
    EXPECT_TRUE(pictureNear(post.target(0), uniformPicture(glm::vec4(0.0f))));
}

TEST_F(PostEffectDriver, ReloadReplacesEveryProgram) {
    std::vector<GLuint> before;
    // postProcessPrograms holds the addresses of the global Shader pointers, so reading them again
    // after the reload sees the replaced programs.
    for (Shader** global : postProcessPrograms) {
        ASSERT_NE(*global, nullptr);
        before.push_back((*global)->program);
    }
    std::sort(before.begin(), before.end());
    // Sorting followed by std::unique leaves the end unmoved only if no two globals share a
    // program.
    EXPECT_EQ(std::unique(before.begin(), before.end()), before.end()) << "32 programs of their own";
    for (Shader* own : {blurPass1Shader, blurPass2Shader, blurPass3Shader, finalOutputShader, imageOverlayShader,
                        imageOverlayMixShader, imageOverlayBlendShader, hudOverlayShader, crossfadeShader,
                        effectInTextShader, downsampleShader, bloomBlurShader, bloomCompositionShader,
                        passThroughShader}) {
        EXPECT_TRUE(linked(own)) << "program " << own->program;
    }

    {
        // The capture keeps whatever the reload prints out of the test log.
        OutputCapture quiet;
        reloadPostProcessShaders();
    }
    for (Shader** global : postProcessPrograms) {
        ASSERT_NE(*global, nullptr);
        // binary_search needs the sorted list from above. Every program name after the reload must
        // be new.
        EXPECT_FALSE(std::binary_search(before.begin(), before.end(), (*global)->program));
    }
    EXPECT_TRUE(linked(passThroughShader));
}
