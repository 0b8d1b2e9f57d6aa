// part 8: its screen programs alone over small fixtures.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "render/render_params.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_harness.h"

namespace {
using glm::vec4;

constexpr float tolerance = 2e-3f;

bool near(vec4 a, vec4 b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance * std::max(1.0f, std::abs(b[c]))) return false;
    return true;
}

vec4 mixRgb(vec4 a, vec4 b, float t) { return vec4(glm::mix(glm::vec3(a), glm::vec3(b), t), a.a); }

// The part time at which the dot rows number 1 + 80 x swell, swell in [0, 1] on the way up.
float secondsForSwell(float swell) {
    const float beat = 8.0f * 0.14f * std::sqrt(swell);
    return beat * 60.0f / 134.0f;
}

class DotMatrixPrograms : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    GlTestContext gl;
};
}  // namespace

// Each dot shows (colour + 0.05) x 5, the gaps between them are black, and the dots pulse: one
// row of two at the start of a swell, nine rows of eighteen further up it.
TEST_F(DotMatrixPrograms, DotsShowTheLiftedColourWithBlackGaps) {
    const vec4 colour(0.1f, 0.05f, 0.02f, 1.0f);
    const vec4 dot((glm::vec3(colour) + 0.05f) * 5.0f, 1.0f);
    struct Case {
        const char* name;
        float seconds;
        int rows;
    };
    const Case cases[] = {{"one row", 0.0f, 1}, {"nine rows", secondsForSwell(0.1f), 9},
                          {"one row, one round later", 32.0f * 60.0f / 134.0f, 1}};
    EffectPass pass(200, 100);
    const GLuint picture = pass.addTexture(flatPicture(200, 100, colour));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbaPicture out = pass.run("dotmatrix.glsl", {{"renderTexture", picture}},
                                   [&](Shader& s) { s.setFloat("time", c.seconds); });
        int lit = 0, unlike = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const vec4 p = out.texel(x, y);
                if (near(p, dot)) ++lit;
                else if (!near(p, vec4(0, 0, 0, 1))) ++unlike;
            }
        EXPECT_EQ(unlike, 0);
        EXPECT_NEAR(lit / 20000.0, 3.14159 / 4.0, 0.03);
        // Across a line 0.3 of a row below the middle row's centres, where the dots leave gaps.
        const int y = static_cast<int>((c.rows / 2 + 0.2f) * 100.0f / static_cast<float>(c.rows));
        int runs = 0;
        for (int x = 0; x < 200; ++x)
            runs += near(out.texel(x, y), dot) && (x == 0 || !near(out.texel(x - 1, y), dot));
        EXPECT_EQ(runs, 2 * c.rows);
    }
}

// Switching one text track from 0 to 1 changes its band of the picture and nothing else; outside
// the three bands the text always shows by its alpha.
TEST_F(DotMatrixPrograms, EachTextTrackShowsOnlyItsOwnBand) {
    constexpr int width = 32, height = 300;
    const vec4 picture(0.2f, 0.3f, 0.4f, 1.0f), text(1.0f, 0.9f, 0.8f, 0.5f);
    EffectPass pass(width, height);
    const GLuint pictureTexture = pass.addTexture(flatPicture(width, height, picture));
    const GLuint textTexture = pass.addTexture(flatPicture(width, height, text));
    auto run = [&](float a1, float a2, float a3) {
        return pass.run("dotmatrix_overlay.glsl", {{"renderTexture", pictureTexture}, {"overlay_texts", textTexture}},
                        [&](Shader& s) {
                            s.setFloat("u_a1", a1);
                            s.setFloat("u_a2", a2);
                            s.setFloat("u_a3", a3);
                        });
    };
    struct Band {
        const char* track;
        float bottom, top;
        glm::vec3 on;
    };
    const Band bands[] = {{"dotmatrix_a1", 0.6f, 0.9633f, {1, 0, 0}},
                          {"dotmatrix_a2", 0.5f, 0.6f, {0, 1, 0}},
                          {"dotmatrix_a3", 0.35f, 0.5f, {0, 0, 1}}};
    const RgbaPicture off = run(0, 0, 0);
    const vec4 shown = mixRgb(picture, text, text.a);
    for (const Band& band : bands) {
        SCOPED_TRACE(band.track);
        const RgbaPicture on = run(band.on.x, band.on.y, band.on.z);
        for (int y = 0; y < height; ++y) {
            const float h = (y + 0.5f) / height;
            const bool inBand = h >= band.bottom && h < band.top;
            const bool inAnyBand = h >= 0.35f && h < 0.9633f;
            EXPECT_TRUE(near(on.texel(5, y), inBand || !inAnyBand ? shown : picture)) << "row " << y;
            EXPECT_TRUE(near(off.texel(5, y), inAnyBand ? picture : shown)) << "row " << y;
        }
    }
}

// With crash_amount 0 the glass leaves the picture exactly as it was, at any time; at 1 the
// shards move the picture about and their edges light up.
TEST_F(DotMatrixPrograms, GlassAtZeroLeavesThePictureAlone) {
    constexpr int width = 96, height = 64;
    const RgbaPicture in = randomPicture(width, height, 5, 0.1f, 0.6f);
    EffectPass pass(width, height);
    const GLuint texture = pass.addTexture(in);
    struct Case {
        float amount, seconds;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{0.0f, 7.5f}, Case{1.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "crash_amount " << c.amount << " at " << c.seconds << " s");
        RgbaPicture out = pass.run("crash.glsl", {{"renderTexture", texture}}, [&](Shader& s) {
            s.setFloat("crash_amount", c.amount);
            s.setFloat("time", c.seconds);
        });
        int changed = 0, wires = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                changed += !near(out.texel(x, y), in.texel(x, y));
                wires += out.texel(x, y).g > in.texel(x, y).g + 0.5f;
            }
        if (c.amount == 0.0f) {
            EXPECT_EQ(changed, 0);
        } else {
            EXPECT_GT(changed, width * height / 2);
            EXPECT_GT(wires, width * height / 20);
        }
    }
}

// The screen adds noise only as far as noise_amount asks: at 0 two frames are the same picture,
// at 0.5 they differ. The backdrop covers the middle where its alpha is above 0.1, not below.
TEST_F(DotMatrixPrograms, ScreenNoiseAndBackdropFollowTheirInputs) {
    constexpr int width = 64, height = 48;
    EffectPass pass(width, height);
    const GLuint picture = pass.addTexture(flatPicture(width, height, vec4(0.3f, 0.5f, 0.7f, 1.0f)));
    const glm::vec3 backdrop(1.0f, 0.0f, 1.0f);
    auto run = [&](float noise, float seconds, float backdropAlpha) {
        const GLuint graffiti = pass.addTexture(flatPicture(width, height, vec4(backdrop, backdropAlpha)));
        return pass.run("dotmatrix_pp.glsl", {{"renderTexture", picture}, {"grafitti_bg", graffiti}}, [&](Shader& s) {
            s.setFloat("noise_amount", noise);
            s.setFloat("time", seconds);
        });
    };
    auto differing = [&](const RgbaPicture& a, const RgbaPicture& b) {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) count += !near(a.texel(x, y), b.texel(x, y));
        return count;
    };
    EXPECT_EQ(differing(run(0.0f, 0.3f, 0.0f), run(0.0f, 0.7f, 0.0f)), 0);
    EXPECT_GT(differing(run(0.5f, 0.3f, 0.0f), run(0.5f, 0.7f, 0.0f)), width * height / 2);

    const vec4 centreFaint = run(0.0f, 0.0f, 0.05f).texel(width / 2, height / 2);
    const vec4 centreCovered = run(0.0f, 0.0f, 0.8f).texel(width / 2, height / 2);
    EXPECT_NEAR(centreFaint.g, 0.5f, 0.02f);
    EXPECT_TRUE(near(centreCovered, mixRgb(centreFaint, vec4(backdrop, 1.0f), 0.8f)));
}

// The skull picture, built by this part and drawn by part 9: "mix_factor" 1 shows only the
// graffiti picture, 0 none of it, and "texts_yoffset" picks the atlas line shown in the text band.
TEST_F(DotMatrixPrograms, SkullPictureMixesInTheGraffitiAndPicksItsTextLine) {
    constexpr int width = 64, height = 100;
    EffectPass pass(width, height);
    const vec4 graffiti(0.9f, 0.6f, 0.1f, 1.0f);
    RgbaPicture atlas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) atlas.setTexel(x, y, vec4(float(y / 10) / 10.0f, 0.5f, 1.0f, 1.0f));
    const GLuint clear = pass.addTexture(flatPicture(width, height, vec4(0.0f)));
    std::map<std::string, GLuint> samplers{
        {"texChannel0", clear},  {"texChannel2", clear},   {"logo_texture", clear},
        {"fbm_texture", clear},  {"sound_texture", clear}, {"sound_texture_waveform", clear},
        {"texts_texture", pass.addTexture(atlas)}, {"mix_texture", pass.addTexture(flatPicture(width, height, graffiti))}};
    auto run = [&](float mixFactor, float textLine) {
        return pass.run("corvanel_skull.fs", samplers, [&](Shader& s) {
            s.setFloat("mix_factor", mixFactor);
            s.setFloat("texts_yoffset", textLine);
        });
    };
    const RgbaPicture graffitiOnly = run(1.0f, 0.5f);
    for (int y = 0; y < height; y += 7) EXPECT_TRUE(near(graffitiOnly.texel(9, y), graffiti)) << "row " << y;

    // The text band lies 0.06 to 0.2 of the height up; there the atlas line starting at the
    // offset shows, whose red is the offset itself.
    for (float line : {0.1f, 0.7f}) {
        SCOPED_TRACE(testing::Message() << "texts_yoffset " << line);
        const RgbaPicture picture = run(0.0f, line);
        EXPECT_NEAR(picture.texel(9, 8).r, line, 0.02f);
        EXPECT_LT(picture.texel(9, 80).r, 0.1f);
    }
}
