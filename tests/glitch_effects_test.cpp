#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/packing.hpp>

#include <cmath>
#include <map>
#include <set>

#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"

// The hash-driven picture effects: what must hold whatever their noise gives.
namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int width = 40;
constexpr int height = 24;
constexpr float tolerance = 2e-3f;

bool near(float a, float b) { return std::abs(a - b) <= tolerance * std::max(1.0f, std::abs(b)); }

bool allFinite(const RgbaPicture& picture) {
    for (float channel : picture.texels)
        if (!std::isfinite(channel)) return false;
    return true;
}

RgbaPicture uniformPicture(vec4 colour) { return flatPicture(width, height, colour); }

class GlitchEffects : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }

    RgbaPicture run(const std::string& file, const RgbaPicture& in,
                    const std::function<void(Shader&)>& uniforms, std::map<std::string, GLuint> samplers = {}) {
        samplers["renderTexture"] = pass.addTexture(in);
        RgbaPicture out = pass.run(file, samplers, uniforms);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_TRUE(allFinite(out)) << file;
        return out;
    }

    GlTestContext gl;
    EffectPass pass{width, height};
    RgbaPicture in = randomPicture(width, height, 11, 0.1f, 1.0f);
};

std::function<void(Shader&)> atTime(float time) {
    return [time](Shader& shader) { shader.setFloat("time", time); };
}

bool insideGlitcherWindow(int x, int y) {
    vec2 pos = vec2(x + 0.5f, y + 0.5f) / vec2(width, height);
    return pos.x > 0.3f && pos.x < 0.8f && pos.y > 0.3f && pos.y < 0.8f;
}

// Counts the pixels whose colour differs from twice the input; fails on any outside the window.
int glitchedPixels(const RgbaPicture& in, const RgbaPicture& out) {
    int glitched = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            vec4 expected(2.0f * vec3(in.texel(x, y)), 1.0f);
            bool same = true;
            for (int c = 0; c < 4; ++c) same = same && near(out.texel(x, y)[c], expected[c]);
            if (same) continue;
            EXPECT_TRUE(insideGlitcherWindow(x, y)) << "changed outside the window at " << x << ", " << y;
            ++glitched;
        }
    }
    return glitched;
}

TEST_F(GlitchEffects, GlitcherAtRestOnlyDoublesThePicture) {
    EXPECT_EQ(glitchedPixels(in, run("pp_glitcher.frag", in, atTime(0.0f))), 0);
}

TEST_F(GlitchEffects, GlitcherAtItsPeakDisplacesBlocksOfTheMiddleWindowOnly) {
    float peak = 2.5f * 3.14159265f;  // |sin(0.2 time)| is 1 there
    EXPECT_GT(glitchedPixels(in, run("pp_glitcher.frag", in, atTime(peak))), 0);
}

// The noise texture with one green value everywhere decides the glitch for the whole picture.
RgbaPicture noiseOfGreen(float green) { return uniformPicture(vec4(0.5f, green, 0.5f, 1.0f)); }

// fract(time / 128 * 2236.0453) is 0.999 here: the threshold bursts to 0.7 * 0.999^80 = 0.646.
constexpr float artifactsBurst = 0.999f / (2236.0453f / 128.0f);

TEST_F(GlitchEffects, ArtifactsOutsideABurstGiveThePictureBack) {
    in = randomPicture(width, height, 12, 0.1f, 1.0f);
    for (float time : {0.0f, artifactsBurst}) {
        GLuint noise = pass.addTexture(noiseOfGreen(time == 0.0f ? 0.0f : 0.9f), GL_REPEAT);
        RgbaPicture out = run("artifacts2.glsl", in, atTime(time), {{"rgbaNoise", noise}});
        for (size_t i = 0; i < in.texels.size(); ++i) ASSERT_TRUE(near(out.texels[i], in.texels[i])) << time << " " << i;
    }
}

TEST_F(GlitchEffects, ArtifactsBurstSplitsTheColourChannels) {
    GLuint noise = pass.addTexture(noiseOfGreen(0.4f), GL_REPEAT);  // below the threshold, not 2.5 times below
    RgbaPicture out = run("artifacts2.glsl", in, atTime(artifactsBurst), {{"rgbaNoise", noise}});
    int changed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            vec4 a = out.texel(x, y), b = in.texel(x, y);
            EXPECT_TRUE(near(a.a, b.a)) << "alpha passes through";
            changed += !(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b));
        }
    EXPECT_GT(changed, width * height / 2);
}

TEST_F(GlitchEffects, ArtifactsDeepBurstMasksScanLinesOneChannelPerRow) {
    GLuint noise = pass.addTexture(noiseOfGreen(0.1f), GL_REPEAT);
    RgbaPicture out = run("artifacts2.glsl", in, atTime(artifactsBurst), {{"rgbaNoise", noise}});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                float value = out.texel(x, y)[c];
                if (c == y % 3) EXPECT_GT(value, 0.25f) << x << ", " << y;  // three times a channel of 0.1 or more
                else EXPECT_EQ(value, 0.0f) << x << ", " << y;
            }
}

// The input is a ramp across x, so each output pixel tells the shift it was sampled with.
TEST_F(GlitchEffects, SlicerShiftsEveryBandAsAWhole) {
    RgbaPicture ramp(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ramp.setTexel(x, y, vec4(vec3((x + 0.5f) / width), 1.0f));
    for (float slices : {0.0f, 4.0f}) {
        RgbaPicture out = run("slicer.glsl", ramp, [slices](Shader& s) { s.setFloat("u_slice", slices); });
        std::map<std::pair<int, int>, float> bandShift;
        std::set<int> distinctShifts;
        for (int y = 0; y < height; ++y) {
            float v = (y + 0.5f) / height;
            std::pair<int, int> band{int(std::floor(v * 10.0f)), int(std::floor(v * slices))};
            for (int x = 0; x < width; ++x) {
                float value = out.texel(x, y).r;
                if (value <= 0.5f / width + tolerance || value >= 1.0f - 0.5f / width - tolerance) continue;  // clamped
                float shift = value - (x + 0.5f) / width;
                EXPECT_LE(std::abs(shift), 0.12f + tolerance);
                auto [it, first] = bandShift.emplace(band, shift);
                if (!first) {
                    EXPECT_NEAR(shift, it->second, tolerance) << "slices " << slices << " row " << y;
                }
            }
        }
        for (auto [band, shift] : bandShift) distinctShifts.insert(int(std::lround(shift * 1000)));
        EXPECT_GE(distinctShifts.size(), 2u) << "slices " << slices;
    }
}

std::function<void(Shader&)> glitch(float amount, float time) {
    return [=](Shader& s) { s.setFloat("glitch_amount", amount); s.setFloat("time", time); };
}

TEST_F(GlitchEffects, SuperGlitchAtZeroGivesThePictureBackUnclamped) {
    in = randomPicture(width, height, 13, -0.5f, 12.0f);
    RgbaPicture out = run("super_glitch.fs", in, glitch(0.0f, 3.7f));
    for (size_t i = 0; i < in.texels.size(); ++i) ASSERT_TRUE(near(out.texels[i], in.texels[i])) << i;
}

// A smooth picture that differs along both axes and in every channel, so that a sideways tear,
// a channel offset or a row band each change what a pixel shows.
RgbaPicture texturedPicture() {
    RgbaPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            vec4 colour(0.5f + 0.4f * std::sin(0.5f * x + 0.3f * y), 0.5f + 0.4f * std::cos(0.37f * x - 0.21f * y),
                        0.5f + 0.4f * std::sin(0.23f * x + 0.6f * y + 1.0f), 0.8f + 0.1f * std::sin(0.4f * x));
            for (int c = 0; c < 4; ++c) colour[c] = glm::unpackHalf1x16(glm::packHalf1x16(colour[c]));
            picture.setTexel(x, y, colour);
        }
    return picture;
}

vec3 mod289(vec3 x) { return x - glm::floor(x * (1.0f / 289.0f)) * 289.0f; }
vec2 mod289(vec2 x) { return x - glm::floor(x * (1.0f / 289.0f)) * 289.0f; }
vec3 permute(vec3 x) { return mod289(((x * 34.0f) + 1.0f) * x); }

// The published 2D simplex noise, step for step as the program computes it.
float snoise(vec2 v) {
    const vec4 C(0.211324865405187f, 0.366025403784439f, -0.577350269189626f, 0.024390243902439f);
    vec2 i = glm::floor(v + glm::dot(v, vec2(C.y)));
    const vec2 x0 = v - i + glm::dot(i, vec2(C.x));
    const vec2 i1 = x0.x > x0.y ? vec2(1.0f, 0.0f) : vec2(0.0f, 1.0f);
    vec4 x12 = vec4(x0.x, x0.y, x0.x, x0.y) + vec4(C.x, C.x, C.z, C.z);
    x12.x -= i1.x;
    x12.y -= i1.y;
    i = mod289(i);
    const vec3 p = permute(permute(i.y + vec3(0.0f, i1.y, 1.0f)) + i.x + vec3(0.0f, i1.x, 1.0f));
    vec3 m = glm::max(0.5f - vec3(glm::dot(x0, x0), x12.x * x12.x + x12.y * x12.y, x12.z * x12.z + x12.w * x12.w),
                      0.0f);
    m = m * m;
    m = m * m;
    const vec3 x = 2.0f * glm::fract(p * C.w) - 1.0f;
    const vec3 h = glm::abs(x) - 0.5f;
    const vec3 a0 = x - glm::floor(x + 0.5f);
    m *= 1.79284291400159f - 0.85373472095314f * (a0 * a0 + h * h);
    const vec3 g(a0.x * x0.x + h.x * x0.y, a0.y * x12.x + h.y * x12.y, a0.z * x12.z + h.z * x12.w);
    return 130.0f * glm::dot(m, g);
}

// "super_glitch.fs" at time 0, where the sine hash of the grey it mixes in is exactly 0.
vec4 superGlitchAtTimeZero(const RgbaPicture& in, int x, int y, float amount) {
    const vec2 uv = vec2(x + 0.5f, y + 0.5f) / in.size();
    float n = std::max(0.0f, snoise(vec2(0.0f, uv.y * 0.3f)) - 0.3f) / 0.7f;
    n += (snoise(vec2(0.0f, uv.y * 2.4f)) - 0.5f) * 0.15f;
    const float shifted = uv.x - n * n * 0.25f;
    vec4 p = in.sample({shifted, uv.y});
    vec3 rgb = glm::mix(vec3(p), vec3(0.0f), n * 0.3f);
    if (std::floor(std::fmod((y + 0.5f) * 0.25f, 2.0f)) == 0.0f) rgb *= 1.0f - 0.15f * n;
    p = vec4(rgb.r, glm::mix(rgb.r, in.sample({shifted + 0.05f * n, uv.y}).g, 0.25f),
             glm::mix(rgb.r, in.sample({shifted - 0.05f * n, uv.y}).b, 0.25f), p.a);
    return glm::clamp(glm::mix(in.sample(uv), p, amount), 0.0f, 10.0f);
}

// The rows tear sideways by a noise of their height, dim in bands of four and pull green and
// blue from either side: each pixel of a textured picture against the formulas.
TEST_F(GlitchEffects, SuperGlitchTearsEachRowByItsNoise) {
    const RgbaPicture textured = texturedPicture();
    for (float amount : {1.0f, 0.6f}) {
        SCOPED_TRACE(amount);
        const RgbaPicture out = run("super_glitch.fs", textured, glitch(amount, 0.0f));
        int mismatches = 0, changed = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const vec4 expected = superGlitchAtTimeZero(textured, x, y, amount);
                for (int c = 0; c < 4; ++c) mismatches += !near(out.texel(x, y)[c], expected[c]);
                changed += !near(out.texel(x, y).g, textured.texel(x, y).g);
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(changed, width * height / 2) << "the glitch shows";
    }
}

// On a picture of one colour the random start of the shafts cannot show: every pixel counts the
// same taps, and only the vignette varies.
TEST_F(GlitchEffects, GodBlurOnOneColourAddsTheShaftsOfItsBrightTaps) {
    vec3 colour(0.5f, 0.4f, 0.3f);
    RgbaPicture out = run("godblur.glsl", uniformPicture(vec4(colour, 1.0f)), atTime(2.3f));
    int brightTaps = 0;
    float w = 0.1f;
    for (int i = 0; i < 50; ++i, w *= 0.97f) brightTaps += glm::length(colour * w) >= 0.026f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            vec2 c = (vec2(x + 0.5f, y + 0.5f) - 0.5f * vec2(width, height)) / float(height);
            float t = glm::clamp((1.2f - glm::length(c)) / 0.6f, 0.0f, 1.0f);
            vec3 lit = (colour + float(brightTaps) * 0.012f * vec3(1.0f, 0.8f, 0.7f)) * 1.6f * (t * t * (3 - 2 * t));
            vec4 expected(glm::sqrt(glm::clamp(lit, 0.0f, 1.0f)), 1.0f);
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(near(out.texel(x, y)[k], expected[k])) << x << ", " << y;
        }
}

// Colours of one length, turning slowly across the picture: every tap, wherever its random
// start puts it, is as bright as every other, so each pixel adds the same shafts to its own colour.
TEST_F(GlitchEffects, GodBlurAddsTheShaftsToEachPixelsOwnColour) {
    // Sixteen of the fifty taps reach the threshold at this length, far from the next one.
    const float radius = 0.26f / std::pow(0.97f, 15.5f);
    RgbaPicture textured(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float a = 0.2f + x / float(width), b = 0.2f + 0.8f * y / float(height);
            textured.setTexel(x, y, vec4(radius * vec3(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b),
                                                       std::sin(b)), 1.0f));
        }
    const RgbaPicture out = run("godblur.glsl", textured, atTime(2.3f));
    int mismatches = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const vec2 c = (vec2(x + 0.5f, y + 0.5f) - 0.5f * vec2(width, height)) / float(height);
            const float t = glm::clamp((1.2f - glm::length(c)) / 0.6f, 0.0f, 1.0f);
            const vec3 own(textured.texel(x, y));
            const vec3 lit = (own + 16.0f * 0.012f * vec3(1.0f, 0.8f, 0.7f)) * 1.6f * (t * t * (3 - 2 * t));
            const vec4 expected(glm::sqrt(glm::clamp(lit, 0.0f, 1.0f)), 1.0f);
            for (int k = 0; k < 4; ++k) mismatches += !near(out.texel(x, y)[k], expected[k]);
        }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
