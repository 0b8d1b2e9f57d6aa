/*
 * Exercises the bloom and three-pass blur post effects on a live GL context, using a fixture that
 * fills render targets and reads them back, and compares each drawn target with values worked out
 * on the CPU. Each test sets RenderParams and the bloom flags, puts a picture in a target, points
 * the buffer and texture iterators at it and calls applyPostEffect. It then checks which target
 * holds the result, where the iterators ended, and which framebuffer, program and clear colour are
 * left bound. composedUniform models the composition for a picture whose levels all equal it, and
 * levelBlurPass with toHalf models one blur pass exactly, at the precision the targets store.
 */
#include <gtest/gtest.h>

#include <glm/gtc/packing.hpp>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "render/postprocess/bloom_passes.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/rgba_picture.h"

namespace {

// Source colour for most tests; composition keeps its alpha of 0.7, so only the first three
// channels change.
const glm::vec4 picture{0.5f, 0.25f, 1.0f, 0.7f};

// Fixture that stops a test in SetUp when no GL context could be made, and whose apply passes its
// own iterators by pointer so tests can read where the effect left them.
class BloomGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(post.ready()) << post.gl.error(); }
    void apply(PostEffectType type) { applyPostEffect(&bufferIterator, &textureIterator, type, fbos, rtTextures); }

    // The first two numbers are the render width and height: the bright-pass test reads its
    // resolution uniform back as 192 x 128.
    PostProcessingFixture post{192, 128, 128, 128};
    // Both iterators start at 0, so a picture filled into target 0 is the one the effect reads
    // unless a test moves them.
    int bufferIterator = 0;
    int textureIterator = 0;
};

// The composition of a picture whose six levels all equal the picture.
glm::vec4 composedUniform(glm::vec4 p, int type, float mix, float brightFactor) {
    // Each level is multiplied by a count chosen by bloom type; types other than 1 and 2 weight
    // every level once.
    const std::array<float, 6> counts = type == 1   ? std::array<float, 6>{2, 4, 1, 1, 1, 1}
                                        : type == 2 ? std::array<float, 6>{5, 4, 3, 3, 1, 1}
                                                    : std::array<float, 6>{1, 1, 1, 1, 1, 1};
    // With type 0 the counts are all 1 and the scale is 1, so weighted equals total and the bloom
    // term equals the picture.
    const float divisorScale = type == 1 ? 0.25f : type == 2 ? 1.15f : 1.0f;
    float weighted = 0, total = 0;
    for (int k = 1; k <= 6; ++k) {
        // Level k gets weight (1 + k)^0.00025, which is barely above 1, so the ratio
        // weighted/total is close to the mean count: about 10/6 for type 1 and 17/6 for type 2.
        float w = std::pow(1.0f + k, 0.00025f);
        weighted += counts[k - 1] * w;
        total += w;
    }
    // A bright factor of 0 or below falls back to 1 here, as the shader is expected to, so the
    // exponent 1/factor stays finite.
    float factor = brightFactor > 0 ? brightFactor : 1.0f;
    // Starting from p keeps the alpha channel, which the loop below never touches.
    glm::vec4 out = p;
    for (int c = 0; c < 3; ++c) {
        // Worked example for type 1 with mix 0.4 and factor 1: bloom is about p x (10/6)/0.25,
        // roughly 6.67p, so a channel of 0.5 comes out near 0.5 + (3.33 - 0.5) x 0.4, about 1.63.
        float bloom = p[c] * weighted / (total * divisorScale);
        // The mix moves from the picture towards the bloom, and the result is raised to 1/factor:
        // a factor of 2 takes a square root.
        out[c] = std::pow(p[c] + (bloom - p[c]) * mix, 1.0f / factor);
    }
    return out;
}

// One parameter set for BloomComposition: the bloom type, mix and bright factor written into
// RenderParams before the effect runs.
struct CompositionCase {
    int type;
    float mix;
    float brightFactor;
};

// Adds value parameters to the GL fixture, so each CompositionCase runs against a fresh
// PostProcessingFixture.
class BloomComposition : public BloomGl, public testing::WithParamInterface<CompositionCase> {};

}  // namespace

TEST_P(BloomComposition, UniformPictureComposesByTypeMixAndBrightFactor) {
    // The three RenderParams fields are written before any draw, because the composition reads
    // them as uniforms.
    auto [type, mix, brightFactor] = GetParam();
    RenderParams.u_bloom_type = type;
    RenderParams.u_bloom_mix = mix;
    RenderParams.u_bloom_bright_factor = brightFactor;
    // The picture sits in target 1 here, not 0, to show the bloom takes its input from wherever
    // the iterators point.
    bufferIterator = textureIterator = 1;
    post.fillTarget(1, uniformPicture(picture));

    apply(PostEffect::Bloom);

    // Both iterators move to 4, the target that now holds the composed picture.
    EXPECT_EQ(bufferIterator, 4);
    EXPECT_EQ(textureIterator, 4);
    // Targets 6 to 11 hold the six levels; blur weights that sum to 1 leave a uniform picture
    // unchanged, so every level still equals the source.
    for (int level = 6; level <= 11; ++level) {
        EXPECT_TRUE(pictureNear(post.target(level), uniformPicture(picture))) << "level target " << level;
    }
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(composedUniform(picture, type, mix, brightFactor))));
    // The pass leaves the composition framebuffer and program bound, and the clear colour as
    // checked below.
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[4]));
    EXPECT_EQ(glInteger(GL_CURRENT_PROGRAM), static_cast<GLint>(bloomCompositionShader->program));
    EXPECT_EQ(clearColour(), (std::vector<float>{1, 0.5f, 0, 1}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A bright factor at or below 0 (an unkeyed track) counts as 1 instead of an infinite power.
INSTANTIATE_TEST_SUITE_P(Cases, BloomComposition,
                         testing::Values(CompositionCase{0, 0.4f, 1.0f}, CompositionCase{1, 0.4f, 1.0f},
                                         CompositionCase{2, 0.25f, 1.0f}, CompositionCase{1, 1.0f, 2.0f},
                                         CompositionCase{0, 0.4f, 0.0f}, CompositionCase{2, 0.5f, -1.0f}));

// Lens dirt is black on the left half and white on the right, and the bloom is composed with mix
// 0.9.
TEST_F(BloomGl, LensDirtShowsTheBloomWhereTheDirtIsBright) {
    RenderParams.u_bloom_type = 1;
    RenderParams.u_bloom_mix = 0.9f;
    RenderParams.u_lens_dirt_intensity = 0.5f;
    RenderParams.u_use_lens_dirt = true;
    // The iterators stay at 0, so the effect reads the picture from target 0.
    post.fillTarget(0, uniformPicture(picture));
    // With a render width of 192 the split falls at x = 96.
    const int half = RenderParams.renderWidth / 2;
    lensDirtTexture = post.pictureTexture([half](int x, int) { return glm::vec4(x < half ? 0.0f : 1.0f); });

    apply(PostEffect::Bloom);

    // Where the dirt is 1 the result matches a mix of 0.5, the dirt intensity, and not 0.9; where
    // it is 0 the picture comes through unchanged.
    glm::vec4 dirty = composedUniform(picture, 1, 0.5f, 1.0f);
    EXPECT_TRUE(pictureNear(post.target(4), [&](int x, int) { return x < half ? picture : dirty; }));
}

TEST_F(BloomGl, BrightPassFeedsTheLevelsWhileTheEntryPictureStaysTheBase) {
    post.replaceProgram(&brightShader, "#version 330 core\nout vec4 FragColor;\nuniform vec2 resolution;\n"
                                       "void main() { FragColor = vec4(0.0, 0.0, resolution); }\n");
    // The flag sends the picture through brightShader into target 5 before the levels are built.
    useBloomBrightPass = true;
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.4f;
    post.fillTarget(0, uniformPicture(picture));

    apply(PostEffect::Bloom);

    // Target 5 holds the bright pass output at full size, 192 x 128.
    EXPECT_TRUE(pictureNear(post.target(5), uniformPicture({0, 0, 192, 128})));
    glm::vec4 expected = picture;
    // Type 0 composition of uniform levels is base x (1 - mix) + bloom x mix; for blue that is 1 x
    // 0.6 + 192 x 0.4 = 77.4, and alpha stays the picture's.
    for (int c = 0; c < 3; ++c) expected[c] = picture[c] * 0.6f + (c == 2 ? 192.0f : 0.0f) * 0.4f;
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(expected)));
}

// Replaces both programs with one that writes its resolution uniform as a colour, so each target
// shows the size it was drawn with.
TEST(BloomLevelsGl, EachLevelDrawsAtItsOwnSizeAndResolution) {
    PostProcessingFixture post(900, 506, 128, 128);
    ASSERT_TRUE(post.ready()) << post.gl.error();
    const char* showResolution = "#version 330 core\nout vec4 FragColor;\nuniform vec2 resolution;\n"
                                 "void main() { FragColor = vec4(resolution, 0.0, 1.0); }\n";
    post.replaceProgram(&bloomBlurShader, showResolution);
    post.replaceProgram(&bloomCompositionShader, showResolution);
    int bufferIterator = 0, textureIterator = 0;

    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);

    // Level sizes halve with integer division: 900 x 506 gives 450 x 253, then 225 x 126, 112 x 63
    // and so on down to 14 x 7.
    const std::array<glm::vec2, 6> levels{{{450, 253}, {225, 126}, {112, 63}, {56, 31}, {28, 15}, {14, 7}}};
    for (int k = 0; k < 6; ++k) {
        // Target 6 + k and target 12 + k are the pair the blur alternates between for level k, so
        // both must have the level's size.
        for (int target : {6 + k, 12 + k}) {
            Picture level = post.target(target);
            EXPECT_EQ(level.width, levels[k].x) << "target " << target;
            EXPECT_EQ(level.height, levels[k].y) << "target " << target;
            glm::vec4 expected{levels[k].x, levels[k].y, 0, 1};
            EXPECT_TRUE(pictureNear(level, uniformPicture(expected))) << "target " << target;
        }
    }
    // The composition is drawn at the full render size into target 4.
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture({900, 506, 0, 1})));
}

namespace {

// As the render targets store it: llvmpipe rounds to a half float toward zero.
glm::vec4 toHalf(glm::vec4 v) {
    for (int c = 0; c < 4; ++c) {
        // packHalf1x16 rounds to the nearest half float, which can come out larger in magnitude
        // than the input.
        glm::uint16 half = glm::packHalf1x16(v[c]);
        // Sign and magnitude are stored apart in a half, so lowering the bit pattern by one moves
        // a nonzero value one step towards zero without changing its sign.
        if (std::abs(glm::unpackHalf1x16(half)) > std::abs(v[c])) --half;
        v[c] = glm::unpackHalf1x16(half);
    }
    return v;
}

// One pass of the level blur as the program computes it, into a target of width x height.
RgbaPicture levelBlurPass(const RgbaPicture& source, int width, int height, glm::vec2 direction, float size) {
    // The output has the target's size, and the tap offsets are measured in the target's texels
    // rather than the source's.
    RgbaPicture out(width, height);
    const glm::vec2 resolution(width, height);
    // Example: direction (1, 0) and size 2 on a 95-wide level place each tap 2/95 apart in u.
    const glm::vec2 step = direction / resolution * size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Texel centres are used, matching what gl_FragCoord gives a fragment shader.
            const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) / resolution;
            // Nine symmetric taps whose weights add up to exactly 1 (2 x 0.0205 + 2 x 0.0855 + 2 x
            // 0.232 + 0.324), so a uniform source stays uniform.
            const glm::vec4 sum = 0.0205f * (source.sample(uv - 3.0f * step) + source.sample(uv + 3.0f * step)) +
                                  0.0855f * (source.sample(uv - 2.0f * step) + source.sample(uv + 2.0f * step)) +
                                  0.232f * (source.sample(uv - step) + source.sample(uv + step)) +
                                  0.324f * source.sample(uv);
            // Rounding each pass as the target stores it keeps later passes reading the same
            // values the GPU read.
            out.setTexel(x, y, toHalf(sum));
        }
    }
    return out;
}

testing::AssertionResult sameAsComputed(const Picture& drawn, const RgbaPicture& computed) {
    // Checking sizes first stops the per-texel comparison from indexing the computed picture out
    // of range, and reports the size that was drawn.
    if (drawn.width != computed.width || drawn.height != computed.height) {
        return testing::AssertionFailure() << drawn.width << " x " << drawn.height << " drawn";
    }
    return pictureNear(drawn, [&](int x, int y) { return computed.texel(x, y); });
}

}  // namespace

// The six levels and their composition against the passes computed here, on a random picture of
// odd level sizes: every level is the blur of the one above (pass 1 with the direction and size
// the last draw left), and the composition reads them filtered linearly.
TEST(BloomLevelsGl, LevelsAndCompositionAreThePassesComputedHere) {
    // 190 x 126 halves to odd sizes (95 x 63, 47 x 31, 23 x 15, 11 x 7, 5 x 3, 2 x 1), so sampling
    // between texels is exercised at each level.
    PostProcessingFixture post(190, 126, 128, 128);
    ASSERT_TRUE(post.ready()) << post.gl.error();
    RenderParams.u_bloom_type = 1;
    RenderParams.u_bloom_mix = 0.4f;
    const RgbaPicture picture = randomPicture(190, 126, 9, 0.0f, 3.0f);
    post.fillTarget(0, [&](int x, int y) { return picture.texel(x, y); });
    // The second run matters: its first pass of each level uses the direction (0, 1) and size 3
    // left by the last draw of the first run, and that is what the model below assumes.
    for (int run = 0; run < 2; ++run) {
        int bufferIterator = 0, textureIterator = 0;
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    }

    std::vector<RgbaPicture> levels;
    const RgbaPicture* source = &picture;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Level k is 2^k times smaller on each side, cut down by integer shift as the GPU targets
        // are.
        const int width = 190 >> k, height = 126 >> k;
        // Pass 1 repeats the direction and size of the last draw; the four passes after it set
        // their own.
        RgbaPicture level = levelBlurPass(*source, width, height, {0, 1}, 3.0f);
        for (const auto& [direction, size] : {std::pair{glm::vec2(1, 0), 2.0f}, std::pair{glm::vec2(0, 1), 2.0f},
                                              std::pair{glm::vec2(1, 0), 3.0f}, std::pair{glm::vec2(0, 1), 3.0f}}) {
            level = levelBlurPass(level, width, height, direction, size);
        }
        // Level k is compared with target 5 + k, so levels 1 to 6 lie in targets 6 to 11.
        EXPECT_TRUE(sameAsComputed(post.target(5 + k), level));
        levels.push_back(std::move(level));
        // The pointer is taken again after every push_back, because a growing vector may move its
        // elements; the next level is computed before the next push_back.
        source = &levels.back();
    }

    // Type 1 counts, the same as in composedUniform.
    const float counts[6] = {2, 4, 1, 1, 1, 1};
    RgbaPicture composed(190, 126);
    for (int y = 0; y < 126; ++y) {
        for (int x = 0; x < 190; ++x) {
            const glm::vec2 coord = (glm::vec2(x, y) + 0.5f) / glm::vec2(190, 126);
            glm::vec3 sum(0.0f);
            float totalWeight = 0.0f;
            for (int k = 0; k < 6; ++k) {
                // (2 + k)^0.00025 with k from 0 is the (1 + k)^0.00025 with k from 1 used by
                // composedUniform.
                const float weight = std::pow(2.0f + k, 0.00025f);
                // Each level is sampled at the full-size texel centre, so smaller levels are
                // filtered between their texels.
                sum += counts[k] * weight * glm::vec3(levels[k].sample(coord));
                totalWeight += weight;
            }
            const glm::vec4 base = picture.texel(x, y);
            // Mix 0.4 towards the bloom divided by 0.25 for type 1; alpha is taken unchanged from
            // the base picture.
            composed.setTexel(x, y, toHalf(glm::vec4(glm::mix(glm::vec3(base), sum / (totalWeight * 0.25f), 0.4f), base.a)));
        }
    }
    EXPECT_TRUE(sameAsComputed(post.target(4), composed));
}

// Each pass adds its direction and size to four times what it reads, so level 1 of a black
// picture ends as 256 x pass 1 + 64 x pass 2 + 16 x pass 3 + 4 x pass 4 + pass 5.
TEST_F(BloomGl, FirstPassOfALevelKeepsTheDirectionAndSizeOfTheLastDraw) {
    post.replaceProgram(&bloomBlurShader, R"(#version 330 core
out vec4 FragColor;
uniform sampler2D renderTexture;
uniform vec2 resolution;
uniform vec2 uDirection;
uniform float uBlurSize;
void main() {
    vec4 read = texture(renderTexture, gl_FragCoord.xy / resolution);
    FragColor = vec4(4.0 * read.rgb + vec3(uDirection, uBlurSize), 1.0);
}
)");
    // A black source makes the first pass's read contribute nothing.
    post.fillTarget(0, uniformPicture({0, 0, 0, 1}));

    // The first draw uses direction (0, 0) and size 0; passes 2 to 5 use (1, 0) 2, (0, 1) 2, (1,
    // 0) 3 and (0, 1) 3. Red is 64 + 4 = 68, green 16 + 1 = 17 and blue 128 + 32 + 12 + 3 = 175.
    bloomBlurPass(6, 0, 12, 2, fbos, rtTextures);
    EXPECT_TRUE(pictureNear(post.target(6), uniformPicture({68, 17, 175, 1}))) << "first draw: (0, 0) and 0";
    // Now pass 1 repeats (0, 1) and size 3 from the last draw, adding 256 to green and 768 to
    // blue; these integers are below 2048, so a half-float target holds them exactly.
    bloomBlurPass(6, 0, 12, 2, fbos, rtTextures);
    EXPECT_TRUE(pictureNear(post.target(6), uniformPicture({68, 17 + 256, 175 + 256 * 3, 1})))
        << "later: (0, 1) and 3";
}

namespace {

class ThreePassBlurUniform : public BloomGl, public testing::WithParamInterface<float> {};

}  // namespace

// Both thresholds are 0, so the blurred term is raised to 0 and adds 1, also where it is 0.
TEST_P(ThreePassBlurUniform, AddsOneToTheUnblurredPicture) {
    // Run with 0 and 0.5, so the added 1 is also checked where the blurred picture is 0.
    const float v = GetParam();
    post.fillTarget(0, uniformPicture(glm::vec4(v)));

    apply(PostEffect::ThreePassBlur);

    // The picture moves from target 0 to target 1, with targets 4 and 5 as scratch.
    EXPECT_EQ(bufferIterator, 1);
    EXPECT_EQ(textureIterator, 1);
    // Each blur pass keeps 8/9 of a uniform picture, because its 17 weights (1 - |i|/8)/9 add up
    // to 8/9; the up pass reads the across result, giving 64/81.
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(glm::vec4(v * 8 / 9))));
    EXPECT_TRUE(pictureNear(post.target(5), uniformPicture(glm::vec4(v * 64 / 81))));
    EXPECT_TRUE(pictureNear(post.target(1), uniformPicture(glm::vec4(v + 1))));
    // The blur leaves the framebuffer of the target it wrote bound.
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(fbos[1]));
    EXPECT_EQ(clearColour(), (std::vector<float>{1, 0.5f, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Values, ThreePassBlurUniform, testing::Values(0.0f, 0.5f));

TEST_F(BloomGl, ThreePassBlurSpreadsAPointTwoPixelsPerTapAcrossAndFourUp) {
    const int x0 = 96, y0 = 64;
    // A single white texel at the middle of the 192 x 128 picture, placed in target 1.
    post.fillTarget(1, [&](int x, int y) { return glm::vec4(x == x0 && y == y0 ? 1.0f : 0.0f); });
    // Starting from 1, the output goes to target 2.
    bufferIterator = textureIterator = 1;

    apply(PostEffect::ThreePassBlur);

    EXPECT_EQ(bufferIterator, 2);
    EXPECT_EQ(textureIterator, 2);
    Picture across = post.target(4), up = post.target(5);
    for (int i = -8; i <= 8; ++i) {
        // Tent weights: 1 at the centre down to 0 at tap 8. The across pass divides by 9 and steps
        // 2 texels; the up pass steps 4 and reads the already divided across value, so it ends at
        // w/81.
        float w = 1.0f - std::abs(i) / 8.0f;
        EXPECT_TRUE(pixelNear(across.at(x0 + 2 * i, y0), glm::vec4(w / 9))) << "tap " << i;
        EXPECT_TRUE(pixelNear(up.at(x0, y0 + 4 * i), glm::vec4(w / 81))) << "tap " << i;
    }
    // Texels between the taps and rows off the point's row stay 0, which shows the tap spacing and
    // that the across pass has no vertical spread.
    EXPECT_TRUE(pixelNear(across.at(x0 + 1, y0), glm::vec4(0)));
    EXPECT_TRUE(pixelNear(across.at(x0, y0 + 1), glm::vec4(0)));
    EXPECT_TRUE(pixelNear(up.at(x0, y0 + 2), glm::vec4(0)));
    // The output is the picture plus 1: 1 + 1 = 2 at the point and 0 + 1 = 1 at a tap beside it.
    EXPECT_TRUE(pixelNear(post.target(2).at(x0, y0), glm::vec4(2)));
    EXPECT_TRUE(pixelNear(post.target(2).at(x0 + 2, y0), glm::vec4(1)));
}

// After a bloom the picture is in target 4, which the blur uses as scratch.
TEST_F(BloomGl, ThreePassBlurRefusesAPictureOutsideTheFirstTwoTargets) {
    const glm::vec4 sentinel{0.3f, 0.6f, 0.9f, 1.0f};
    // The picture is placed where a bloom leaves it, with a sentinel in target 5, the blur's other
    // scratch target.
    post.fillTarget(4, uniformPicture(picture));
    post.fillTarget(5, uniformPicture(sentinel));
    bufferIterator = textureIterator = 4;

    OutputCapture capture;
    apply(PostEffect::ThreePassBlur);

    // The message is the only sign of refusal; the iterators and both targets must stay as they
    // were.
    EXPECT_EQ(capture.out(), "Three-pass blur skipped: it runs only on a picture in render target 0 or 1, not 4\n");
    EXPECT_EQ(bufferIterator, 4);
    EXPECT_EQ(textureIterator, 4);
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(picture)));
    EXPECT_TRUE(pictureNear(post.target(5), uniformPicture(sentinel)));
}

// Mended fault: a bloom right after a bloom drew into target 4 while sampling it, and with the
// bright pass a picture in target 5 was read and written by that pass.
TEST_F(BloomGl, BloomRefusesAPictureInATargetItDrawsInto) {
    const struct {
        int picture;
        bool brightPass;
    } cases[] = {{4, false}, {4, true}, {5, true}, {6, false}, {17, false}};
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.4f;
    RenderParams.u_bloom_bright_factor = 1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const glm::vec4 sentinel{0.3f, 0.6f, 0.9f, 1.0f};
        post.fillTarget(c.picture, uniformPicture(picture));
        // Target 4 gets a sentinel unless it is the picture itself, so any draw into it would
        // show.
        post.fillTarget(4, uniformPicture(c.picture == 4 ? picture : sentinel));
        useBloomBrightPass = c.brightPass;
        // Each case moves both iterators onto the picture's target, as a preceding effect would
        // leave them.
        bufferIterator = textureIterator = c.picture;

        OutputCapture capture;
        apply(PostEffect::Bloom);

        EXPECT_EQ(capture.out(), "Bloom skipped: it draws into render target " + std::to_string(c.picture) +
                                     ", which holds the picture\n");
        EXPECT_EQ(bufferIterator, c.picture);
        EXPECT_EQ(textureIterator, c.picture);
        EXPECT_TRUE(pictureNear(post.target(c.picture), uniformPicture(picture)));
        EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(c.picture == 4 ? picture : sentinel)));
    }
    // Without the bright pass, target 5 is free to hold the picture.
    useBloomBrightPass = false;
    // Target 4 still holds the sentinel from the last case, so finding the composition there shows
    // the bloom ran.
    post.fillTarget(5, uniformPicture(picture));
    bufferIterator = textureIterator = 5;
    apply(PostEffect::Bloom);
    EXPECT_EQ(textureIterator, 4);
    // Type 0, factor 1 and mix 0.4 leave a uniform picture unchanged, so the expected colour
    // equals the picture.
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(composedUniform(picture, 0, 0.4f, 1.0f))));
}

// Mended fault: a channel below 0 went through pow and came out NaN.
TEST_F(BloomGl, CompositionOfANegativeChannelIsFinite) {
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.4f;
    // A factor of 0.8 raises each channel to 1.25, the case where a negative base would give no
    // real result.
    RenderParams.u_bloom_bright_factor = 0.8f;
    const glm::vec4 negative{-0.5f, 0.25f, 1.0f, 0.7f};
    post.fillTarget(0, uniformPicture(negative));

    apply(PostEffect::Bloom);

    // The expected value treats the -0.5 red channel as 0; the other channels become 0.25^1.25 and
    // 1.
    glm::vec4 expected = composedUniform({0.0f, 0.25f, 1.0f, 0.7f}, 0, 0.4f, 0.8f);
    EXPECT_TRUE(pictureNear(post.target(4), uniformPicture(expected)));
}
