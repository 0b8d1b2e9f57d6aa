/*
 * Compares each deterministic picture shader with a CPU version of its formula. Each ReferenceCase
 * names a shader file, a callback that sets its uniforms, a reference evaluated at one fragment,
 * and either a channel range for a random input or a builder for a fixed picture. The
 * parameterised test uploads the input as renderTexture, runs the file through EffectPass at 40 by
 * 24 and reads the result back. It then checks every channel of every texel against the reference,
 * with a tolerance that grows with the expected value. The helpers above the table work out each
 * effect's taps and weights step by step.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"

// The deterministic picture effects against values computed here from their formulas, on a small
// random RGBA16F picture (non-square so that a swapped axis shows).
namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Also passed to the references as the resolution: fisheye's k becomes 0.02·40/24 ≈ 0.033, and the
// depth-of-field step becomes 0.0018 across by 0.003 up.
constexpr int width = 40;
constexpr int height = 24;
constexpr float sqrt3 = 1.7320508f;

// What the program must write at one fragment, from the input picture.
using Reference = std::function<vec4(const RgbaPicture& in, vec2 fragCoord, vec2 resolution)>;

// One table row. When input is set it replaces the random picture, and lo and hi go unused. An
// empty uniforms callback leaves the shader's defaults.
struct ReferenceCase {
    std::string name;
    std::string file;
    std::function<void(Shader&)> uniforms;
    Reference expected;
    float lo = 0.0f;  // range of the random input channels
    float hi = 1.0f;
    std::function<RgbaPicture()> input = {};  // replaces the random picture
};

// Inputs drawn from -0.5 to 1.5 reach both ends of this clamp.
vec4 clampedOpaque(vec4 c) { return vec4(glm::clamp(vec3(c), 0.0f, 1.0f), 1.0f); }

vec3 aberrationColor(float f) {
    float g = 3.0f * f;
    if (g < 0.5f) return {1, 0, 0};
    if (g > 2.5f) return {0, 0, 1};
    if (g < 1.5f) return {1 - (g - 0.5f), g - 0.5f, 0};
    return {0, 1 - (g - 1.5f), g - 1.5f};
}

vec4 chromaBlur(const RgbaPicture& in, vec2 uv, float chroma) {
    float amount = chroma * 0.1f;
    vec2 q = uv;
    vec3 colour(0.0f);
    // q carries over from tap to tap, so each tap pulls further toward the centre. The mix applies
    // none of the pull at the centre and all of it at a corner, where length(n) is √2.
    for (int i = 0; i < 50; ++i) {
        float f = i / 49.0f;
        vec2 n = 2.0f * q - 1.0f;
        float k = 1.0f - f * amount * 0.1f;
        n = glm::mix(n, n * k, glm::length(n) / std::sqrt(2.0f));
        q = n * 0.5f + 0.5f;
        colour += vec3(in.sample(q)) * aberrationColor(f);
    }
    // About a third of the 50 taps' weight lands in each channel, so dividing by 50/3 keeps a grey
    // near its level. With chroma 0 every tap reads uv and only this tint is left.
    return vec4(colour / (50.0f / 3.0f), 1.0f);
}

vec2 turn(vec2 a, float angle, bool clockwise) {
    float c = std::cos(angle), s = std::sin(angle);
    return clockwise ? vec2(a.x * c + a.y * s, -a.x * s + a.y * c) : vec2(a.x * c - a.y * s, a.x * s + a.y * c);
}

// Alpha holds depth. Taps spiral out by the golden angle while r grows as 1, 2, 2.5, 2.9 and so
// on, scaled by |z − 1|·0.1, so a fragment at depth 1 reads only itself. A tap more than 2 deeper
// than z below the centre is replaced by the centre colour. Inputs from 0 to 4 reach both
// branches.
vec4 depthOfField(const RgbaPicture& in, vec2 uv, vec2 resolution) {
    float z = in.sample(uv).a;
    vec2 pixel = vec2(resolution.y / resolution.x, 1.0f) * 0.003f;
    vec3 centre = in.sample(uv);
    vec2 a(0.0f, std::abs(z - 1.0f) * 0.1f);
    float r = 1.0f;
    vec3 sum(0.0f);
    for (int i = 0; i < 80; ++i) {
        r += 1.0f / r;
        a = turn(a, 2.399f, true);
        vec4 c = in.sample(uv + pixel * (r - 1.0f) * a);
        sum += c.a >= z - 2.0f ? vec3(c) : centre;
    }
    return vec4(sum / 80.0f, 1.0f);
}

// With zero radius every tap reads uv, so acc/div reduces to 1.8·colour². Otherwise each tap is
// weighted by its own fourth power, so the brightest taps dominate. When a channel's weight sum is
// zero, that channel gives 0.
vec4 bokeh(const RgbaPicture& in, vec2 uv, float bokehRadius) {
    vec2 a(0.0f, bokehRadius * 3.0f * 0.01f / std::sqrt(150.0f));
    float r = 1.0f;
    vec3 acc(0.0f), div(0.0f);
    for (int i = 0; i < 150; ++i) {
        r += 1.0f / r;
        a = turn(a, 2.39996f, false);
        // The clamp caps c at 1.8·190² ≈ 64980, which puts c⁵ near 1.2e24, so 150 such sums stay
        // within float range.
        vec3 c = glm::clamp(vec3(in.sample(uv + (r - 1.0f) * a)), -190.0f, 190.0f);
        c = c * c * 1.8f;
        vec3 w = c * c * c * c;
        acc += c * w;
        div += w;
    }
    vec3 colour;
    for (int k = 0; k < 3; ++k) colour[k] = div[k] > 0.0f ? acc[k] / div[k] : 0.0f;
    return vec4(colour, 1.0f);
}

// These offsets (1.385 and 3.231 texels) and weights (0.227, then 0.316 and 0.070 on each side,
// summing to about 1) are the five-read linear-filtered form of a Gaussian. The taps run along x
// only.
vec4 fastBlur(const RgbaPicture& in, vec2 uv, vec2 resolution) {
    vec2 near(1.3846153846f / resolution.x, 0.0f), far(3.2307692308f / resolution.x, 0.0f);
    vec4 sum = in.sample(uv) * 0.2270270270f + (in.sample(uv + near) + in.sample(uv - near)) * 0.3162162162f +
               (in.sample(uv + far) + in.sample(uv - far)) * 0.0702702703f;
    return sum + vec4(1, 0, 0, 1);
}

vec4 simpleBlur(const RgbaPicture& in, vec2 uv, vec2 resolution) {
    // Spread is zero at the centre, which makes the centre a plain copy. At a corner 0.707^2.7 ≈
    // 0.39, and times 40/100·2 that gives taps about 0.31 texel apart.
    float spread = std::pow(glm::distance(uv, vec2(0.5f)), 2.7f) * (resolution.x / 100.0f) * 2.0f;
    vec4 sum(0.0f);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += in.sample(uv + vec2(x, y) * spread / resolution);
    return sum / 9.0f;
}

// Lays hexagons of size ra over the picture: rows 1.5·ra tall, columns √3·ra wide, odd rows
// shifted half a column. The nearest of three candidate centres is kept. The read point is pushed
// to twice its offset from that centre, bent as in the fisheye, and darkened by 0.4 times its
// distance from the picture centre, never below zero.
vec4 facet(const RgbaPicture& in, vec2 uv, float ra) {
    vec2 u = uv + 1.0f;
    float row = std::floor(u.y / (1.5f * ra));
    float odd = row - 2.0f * std::floor(row / 2.0f);
    float column = std::floor(u.x / (sqrt3 * ra) - odd * 0.5f);
    auto centreOf = [&](float i, float j, float o) { return vec2(sqrt3 * ra * (i + 0.5f * o), 1.5f * j * ra); };
    vec2 candidates[3] = {centreOf(column, row, odd), centreOf(column + 1, row, odd),
                          centreOf(column + odd, row + 1, 1 - odd)};
    vec2 centre = candidates[0];
    for (vec2 c : candidates)
        if (glm::dot(u - c, u - c) < glm::dot(u - centre, u - centre)) centre = c;
    vec2 d = u - centre;
    vec2 source = (u - 1.0f) + 2.0f * d;
    vec2 p = (d - 0.5f * ra) * 2.0f;
    source -= vec2((1 - p.y * p.y) * p.x, (1 - p.x * p.x) * p.y) * ra;
    return glm::max(vec4(0.0f), in.sample(source) - glm::length(2.0f * source - 1.0f) * 0.4f);
}

// All the fxaa luminance comparisons use this square root of the Rec. 601 weighted sum.
float luma(vec4 c) { return std::sqrt(glm::dot(vec3(c), vec3(0.299f, 0.587f, 0.114f))); }

// Step length in texels at each walk step: 1 for steps 0 to 4, 1.5 at step 5, 2 for steps 6 to 9,
// 4 at step 10 and 8 at step 11.
float fxaaQuality(int i) { return i < 5 ? 1.0f : i == 5 ? 1.5f : i < 10 ? 2.0f : i == 10 ? 4.0f : 8.0f; }

vec4 fxaa(const RgbaPicture& in, vec2 uv, vec2 resolution) {
    vec2 texel = 1.0f / resolution;
    auto lumaAt = [&](vec2 at) { return luma(in.sample(at)); };
    auto lumaNear = [&](int dx, int dy) { return lumaAt(uv + vec2(dx, dy) * texel); };
    vec4 centreColour = in.sample(uv);
    float centre = luma(centreColour), down = lumaNear(0, -1), up = lumaNear(0, 1);
    float left = lumaNear(-1, 0), right = lumaNear(1, 0);
    float lumaMin = std::min({centre, down, up, left, right});
    float lumaMax = std::max({centre, down, up, left, right});
    float range = lumaMax - lumaMin;
    // The threshold is 0.0312 or an eighth of the brightest neighbour, whichever is larger; for
    // example, 0.1 when lumaMax is 0.8. Below it the centre colour is copied with alpha set to 1.
    if (range < std::max(0.0312f, lumaMax * 0.125f)) return vec4(vec3(centreColour), 1.0f);

    float downLeft = lumaNear(-1, -1), upRight = lumaNear(1, 1), upLeft = lumaNear(-1, 1), downRight = lumaNear(1, -1);
    float leftCorners = downLeft + upLeft, rightCorners = downRight + upRight;
    float upCorners = upLeft + upRight, downCorners = downLeft + downRight;
    float edgeHorizontal = std::abs(-2 * left + leftCorners) + 2 * std::abs(-2 * centre + down + up) +
                           std::abs(-2 * right + rightCorners);
    float edgeVertical = std::abs(-2 * up + upCorners) + 2 * std::abs(-2 * centre + left + right) +
                         std::abs(-2 * down + downCorners);
    // The edge counts as horizontal when second differences across rows outweigh those across
    // columns. stepLength then points one texel toward the steeper neighbour, and start sits half
    // a texel onto the edge.
    bool horizontal = edgeHorizontal >= edgeVertical;
    float luma1 = horizontal ? down : left, luma2 = horizontal ? up : right;
    float gradient1 = luma1 - centre, gradient2 = luma2 - centre;
    bool steepest1 = std::abs(gradient1) >= std::abs(gradient2);
    float gradientScaled = 0.25f * std::max(std::abs(gradient1), std::abs(gradient2));
    float stepLength = (horizontal ? texel.y : texel.x) * (steepest1 ? -1.0f : 1.0f);
    float localAverage = 0.5f * ((steepest1 ? luma1 : luma2) + centre);
    vec2 across = horizontal ? vec2(0, 1) : vec2(1, 0);
    vec2 along = horizontal ? vec2(texel.x, 0) : vec2(0, texel.y);
    vec2 start = uv + across * stepLength * 0.5f;

    vec2 end1 = start - along * fxaaQuality(0), end2 = start + along * fxaaQuality(0);
    float lumaEnd1 = 0, lumaEnd2 = 0;
    bool reached1 = false, reached2 = false;
    // Walks both ends along the edge. Each end stops once its luma differs from the local average
    // by a quarter of the steeper gradient, after at most eleven reads.
    for (int i = 1; i < 12 && !(reached1 && reached2); ++i) {
        if (!reached1) lumaEnd1 = lumaAt(end1) - localAverage;
        if (!reached2) lumaEnd2 = lumaAt(end2) - localAverage;
        reached1 = std::abs(lumaEnd1) >= gradientScaled;
        reached2 = std::abs(lumaEnd2) >= gradientScaled;
        if (!reached1) end1 -= along * fxaaQuality(i);
        if (!reached2) end2 += along * fxaaQuality(i);
    }
    float distance1 = horizontal ? uv.x - end1.x : uv.y - end1.y;
    float distance2 = horizontal ? end2.x - uv.x : end2.y - uv.y;
    bool nearer1 = distance1 < distance2;
    // With distances of 1 and 3 texels this gives 0.5 − 1/4 = 0.25. That offset is used only when
    // the nearer end's luma falls on the opposite side of the average from the centre's.
    float edgeOffset = 0.5f - std::min(distance1, distance2) / (distance1 + distance2);
    bool variation = ((nearer1 ? lumaEnd1 : lumaEnd2) < 0.0f) != (centre < localAverage);
    float average = (2 * (down + up + left + right) + leftCorners + rightCorners) / 12.0f;
    float s = std::clamp(std::abs(average - centre) / range, 0.0f, 1.0f);
    float smooth = (3 - 2 * s) * s * s;
    // The subpixel term is a smoothstep of the centre's difference from the weighted 3×3 average,
    // squared and scaled by 0.75. It can only enlarge the offset.
    float offset = std::max(variation ? edgeOffset : 0.0f, smooth * smooth * 0.75f);
    return vec4(vec3(in.sample(uv + across * offset * stepLength)), 1.0f);
}

// White where x + 2y falls below a line through the picture, black elsewhere: a hard edge with
// steps along it, so the edge walk finds ends.
RgbaPicture hardEdge() {
    // Row 0 is white across all 40 columns, row 10 only where x < 22, and rows from 21 upward are
    // all black, so the boundary moves two columns per row.
    RgbaPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setTexel(x, y, x + 2 * y < 42 ? vec4(1.0f) : vec4(0, 0, 0, 1));
    return picture;
}

// Captures name and value by copy, so the callback still works after the caller's arguments are
// gone.
std::function<void(Shader&)> setFloat(const std::string& name, float value) {
    return [name, value](Shader& shader) { shader.setFloat(name, value); };
}

const ReferenceCase referenceCases[] = {
    {"PassThroughClampsToOpaque", "none.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) { return clampedOpaque(in.sample(f / res)); }, -0.5f, 1.5f},
    {"FlipXMirrorsTheLeftHalf", "flipx.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         // Columns past the middle are mirrored: fragment x 30.5 reads column 9.5.
         if (f.x > res.x / 2) f.x = res.x - f.x;
         return clampedOpaque(in.sample(f / res));
     }, -0.5f, 1.5f},
    {"FlipYMirrorsTheLowerHalf", "flipy.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         vec2 uv = f / res;
         if (uv.y > 0.5f) uv.y = 1 - uv.y;
         return clampedOpaque(in.sample(uv));
     }},
    {"MirrorRepeatsTheUpperLeftQuadrant", "mirror.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         vec2 uv = f / res;
         // The lower left is reflected about y = 0.335, the lower right in both axes and the upper
         // right in x. The upper left is read as it is.
         if (uv.x <= 0.5f && uv.y <= 0.335f) uv = {uv.x, 0.67f - uv.y};
         else if (uv.x >= 0.5f && uv.y <= 0.335f) uv = {1 - uv.x, 0.67f - uv.y};
         else if (uv.x >= 0.5f && uv.y > 0.335f) uv = {1 - uv.x, uv.y};
         return clampedOpaque(in.sample(uv));
     }},
    {"PixelateAtZeroKeepsEveryPixel", "pixelate.fs", setFloat("lightAdd", 0.0f),
     [](const RgbaPicture& in, vec2 f, vec2) { return in.texel(int(f.x), int(f.y)); }},
    {"PixelateAtOneShowsFourByFourCells", "pixelate.fs", setFloat("lightAdd", 1.0f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return in.sample((glm::floor(f / res * 4.0f) + 0.5f) / 4.0f); }},
    {"PixelateBetween", "pixelate.fs", setFloat("lightAdd", 0.5f),
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         // A mix of (40, 24) and (4, 4) gives 22 by 14 cells, each read at its centre.
         vec2 cells = glm::mix(res, vec2(4.0f), 0.5f);
         return in.sample((glm::floor(f / res * cells) + 0.5f) / cells);
     }},
    {"FisheyeBulgesFromTheCentre", "fisheye.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         vec2 uv = f / res;
         // The shift is zero at the centre and at the corners and largest at mid-edge; for
         // example, uv (1, 0.5) reads from x ≈ 0.967.
         float k = 0.02f * res.x / res.y;
         vec2 p = (uv - 0.5f) * 2.0f;
         return in.sample(uv - vec2((1 - p.y * p.y) * k * p.x, (1 - p.x * p.x) * k * p.y));
     }},
    {"BrightPassKeepsWhatExceedsTheThreshold", "bright.glsl", setFloat("u_bloom_bright_threshold", 0.4f),
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         // Inputs up to 1.6 reach the upper clamp: 1.6 − 0.4 = 1.2 is written as 1.
         return vec4(glm::clamp(vec3(in.sample(f / res)) - 0.4f, 0.0f, 1.0f), 1.0f);
     }, 0.0f, 1.6f},
    {"ChromaBlurWithoutChromaOnlyTints", "chromablur.frag", setFloat("u_chroma", 0.0f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return chromaBlur(in, f / res, 0.0f); }},
    {"ChromaBlurPullsTowardTheCentre", "chromablur.frag", setFloat("u_chroma", 6.0f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return chromaBlur(in, f / res, 6.0f); }},
    {"DepthOfFieldGathersBySpiral", "new_dof.fs", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) { return depthOfField(in, f / res, res); }, 0.0f, 4.0f},
    {"FastBlurIsAHorizontalGaussianRaisingRedAndAlpha", "fastblur.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) { return fastBlur(in, f / res, res); }},
    {"SimpleBlurGrowsTowardTheEdges", "simple_blur.frag", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) { return simpleBlur(in, f / res, res); }},
    {"BokehAtZeroRadiusSquaresTheColour", "bokeh.glsl", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) {
         vec3 c(in.sample(f / res));
         return vec4(1.8f * c * c, 1.0f);
     }},
    {"BokehWeightsTheBrightestTaps", "bokeh.glsl", setFloat("u_bokeh_radius", 2.0f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return bokeh(in, f / res, 2.0f); }},
    // Mended fault: HDR taps raised to the tenth power overflowed to infinity and NaN.
    {"BokehKeepsBrightHighlightsFinite", "bokeh.glsl", setFloat("u_bokeh_radius", 2.0f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return bokeh(in, f / res, 2.0f); }, -500.0f, 60000.0f},
    {"BokehOnBlackStaysBlack", "bokeh.glsl", setFloat("u_bokeh_radius", 2.0f),
     [](const RgbaPicture&, vec2, vec2) { return vec4(0, 0, 0, 1); }, 0.0f, 0.0f},
    {"FacetAtZeroKeepsThePicture", "facet.glsl", setFloat("u_facet_intensity", 0.0f),
     [](const RgbaPicture& in, vec2 f, vec2) { return in.texel(int(f.x), int(f.y)); }, -0.5f, 12.0f},
    {"FacetLensesEachHexagon", "facet.glsl", setFloat("u_facet_intensity", 0.13f),
     [](const RgbaPicture& in, vec2 f, vec2 res) { return facet(in, f / res, 0.13f); }, 0.0f, 1.5f},
    {"FxaaSoftensAHardEdge", "fxaa3.fs", {},
     [](const RgbaPicture& in, vec2 f, vec2 res) { return fxaa(in, f / res, res); }, 0.0f, 1.0f, hardEdge},
};

void PrintTo(const ReferenceCase& effect, std::ostream* os) { *os << effect.name; }

class PictureEffectReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(PictureEffectReference, MatchesItsFormulaWithinHalfFloatPrecision) {
    const ReferenceCase& effect = GetParam();
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    EffectPass pass(width, height);
    RgbaPicture in = effect.input ? effect.input() : randomPicture(width, height, 7, effect.lo, effect.hi);
    RgbaPicture out = pass.run(effect.file, {{"renderTexture", pass.addTexture(in)}}, effect.uniforms);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    int mismatches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres, matching the shader's fragment coordinates.
            vec4 expected = effect.expected(in, vec2(x + 0.5f, y + 0.5f), in.size());
            vec4 actual = out.texel(x, y);
            for (int c = 0; c < 4; ++c) {
                // A half float keeps 11 significant bits; filtering and long sums add a little.
                float tolerance = 2e-3f * std::max(1.0f, std::abs(expected[c]));
                if (std::abs(actual[c] - expected[c]) <= tolerance) continue;
                // Only the first five mismatches are reported. The count keeps going, so the final
                // check sees the total.
                if (++mismatches <= 5)
                    ADD_FAILURE() << effect.file << " at (" << x << ", " << y << ") channel " << c << ": expected "
                                  << expected[c] << ", got " << actual[c];
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(PictureEffects, PictureEffectReference, testing::ValuesIn(referenceCases),
                         [](const testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

}  // namespace
