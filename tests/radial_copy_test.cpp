// part 1's radial copy alone over small pictures.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "render/render_targets.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/scene_harness.h"

namespace {
constexpr float gain = 1.3f;

// The tone curve of the radial copy for one channel with exponent e, before the corners darken.
float toned(float value, float exponent) {
    const float c = value * gain;
    const float s = std::clamp(c, 0.0f, 1.0f);
    return std::pow(std::max(0.8f * c + 0.2f * s * s * (3.0f - 2.0f * s), 0.0f), exponent);
}

glm::vec4 radialCopy(EffectPass& pass, Shader& radial, GLuint texture, float time, int x, int y) {
    pass.draw(radial, {{"renderTexture", texture}}, [time](Shader& s) { s.setFloat("time", time); });
    return pass.readBack().texel(x, y);
}
}  // namespace

// A flat picture: the same tone curve everywhere (red squared, green and blue breathing with the
// music time in opposite directions), the corners darkened by 1 - 0.8 |d|^2.
TEST(RadialCopy, TonesAFlatPictureAndDarkensTheCorners) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    EffectPass pass(64, 64);
    auto radial = EffectPass::program("radial.fs");
    struct FlatCase {
        float grey;
        float time;
    };
    for (const FlatCase c : {FlatCase{0.5f, 0.0f}, FlatCase{0.5f, 1.5707963f}, FlatCase{0.9f, -1.5707963f},
                             FlatCase{-1.0f, 0.0f}}) {
        SCOPED_TRACE("grey " + std::to_string(c.grey) + " at " + std::to_string(c.time) + " s");
        RgbaPicture flat(64, 64);
        for (float& texel : flat.texels) texel = c.grey;
        const GLuint texture = pass.addTexture(flat);
        const float wave = 0.2f * std::sin(c.time);
        const glm::vec3 centre(toned(c.grey, 2.0f), toned(c.grey, 1.0f + wave), toned(c.grey, 1.0f - wave));
        const glm::vec4 atCentre = radialCopy(pass, *radial, texture, c.time, 32, 32);
        const glm::vec4 atCorner = radialCopy(pass, *radial, texture, c.time, 0, 0);
        const glm::vec2 d = glm::vec2(32.5f, 32.5f) / 64.0f - 0.5f;
        const glm::vec2 corner = glm::vec2(0.5f, 0.5f) / 64.0f - 0.5f;
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(atCentre[channel], centre[channel] * (1.0f - 0.8f * glm::dot(d, d)), 4e-3f) << channel;
            EXPECT_NEAR(atCorner[channel], centre[channel] * (1.0f - 0.8f * glm::dot(corner, corner)), 4e-3f) << channel;
        }
        EXPECT_TRUE(std::isfinite(atCorner.r + atCorner.g + atCorner.b));
    }
}

// A white area beyond a vertical edge: the samples run towards the centre, so the edge smears
// outwards over more pixels the further it lies from the centre; red is read further out and
// blue further in, so red brightens nearest the centre and blue furthest from it.
TEST(RadialCopy, BlursTowardsTheCentreMoreFarFromItAndPullsRedAndBlueApart) {
    constexpr int width = 1024;
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    EffectPass pass(width, 8);
    auto radial = EffectPass::program("radial.fs");
    for (const float edge : {0.55f, 0.9f}) {
        SCOPED_TRACE("edge at " + std::to_string(edge));
        const int edgeX = static_cast<int>(edge * width);
        RgbaPicture picture(width, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = edgeX; x < width; ++x) picture.setTexel(x, y, glm::vec4(1.0f));
        pass.draw(*radial, {{"renderTexture", pass.addTexture(picture)}}, [](Shader& s) { s.setFloat("time", 0.0f); });
        const RgbaPicture result = pass.readBack();

        // Where each channel first reaches half its level well inside the white area, red taken
        // before it is squared.
        auto level = [](glm::vec4 texel) { return glm::vec3(std::sqrt(texel.r), texel.g, texel.b); };
        glm::ivec3 halfway(width);
        int smeared = 0;
        const glm::vec4 white = result.texel(edgeX + 60, 4);
        for (int x = edgeX - 20; x < edgeX + 60; ++x) {
            const glm::vec4 texel = result.texel(x, 4);
            for (int c = 0; c < 3; ++c)
                if (level(texel)[c] > 0.5f * level(white)[c]) halfway[c] = std::min(halfway[c], x);
            if (texel.g > 0.05f * white.g && texel.g < 0.95f * white.g) ++smeared;
        }
        if (edge < 0.6f) {
            EXPECT_LE(smeared, 2) << "sharp near the centre";
        } else {
            EXPECT_GE(smeared, 20) << "smeared far from the centre";
            EXPECT_GT(halfway.g, edgeX) << "the smear lies beyond the edge, away from the centre";
            EXPECT_LT(halfway.r, halfway.g);
            EXPECT_GT(halfway.b, halfway.g);
        }
    }
}
