// part 10's transition and stripes programs alone over small fixtures.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/corvanel_mic_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/marker_program.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_harness.h"

namespace {
using glm::vec4;

void expectNearRgba(vec4 actual, vec4 expected, float tolerance = 4e-3f) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

class MicPrograms : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    GlTestContext gl;
};
}  // namespace

// 40 bands, each slid sideways with wrapping by its own amount, the two pictures mixed by the
// cross-fade and clamped, alpha 1: at 0 the first picture, at 1 the second; on the way the bands
// slide by amounts of their own, which drift with the time (only half-way do all stand at half).
TEST_F(MicPrograms, TransitionSlidesFortyBandsAndMixes) {
    constexpr int width = 64, height = 80;  // two rows to a band
    EffectPass pass(width, height);
    auto transition = EffectPass::program("video_transform1.glsl");
    RgbaPicture ramp(width, height), bright(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ramp.setTexel(x, y, vec4((x + 0.5f) / width, 0.0f, 0.0f, 0.25f));
            bright.setTexel(x, y, vec4(0.0f, 3.0f, -1.0f, 0.0f));
        }
    const std::map<std::string, GLuint> samplers{{"renderTexture", pass.addTexture(ramp)},
                                                 {"renderTexture2", pass.addTexture(bright)}};
    auto draw = [&](float mix, float time) {
        pass.draw(*transition, samplers, [&](Shader& s) {
            s.setFloat("u_mix_amount", mix);
            s.setFloat("time", time);
        });
        return pass.readBack();
    };

    const RgbaPicture first = draw(0.0f, 2.0f);
    const RgbaPicture second = draw(1.0f, 2.0f);
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5) {
            expectNearRgba(first.texel(x, y), vec4((x + 0.5f) / width, 0.0f, 0.0f, 1.0f));
            expectNearRgba(second.texel(x, y), vec4(0.0f, 1.0f, 0.0f, 1.0f));
        }

    // At 0.3: red = 0.7 x the ramp read at x + slide (wrapped), green = 0.3 x the clamped second.
    constexpr float mix = 0.3f;
    auto slides = [&](float time) {
        const RgbaPicture part = draw(mix, time);
        std::vector<float> bands;
        for (int band = 0; band < 40; ++band) {
            const int y = band * 2;
            EXPECT_EQ(part.texel(7, y), part.texel(7, y + 1)) << "one slide to a band";
            EXPECT_NEAR(part.texel(7, y).g, mix, 4e-3f);
            // The ramp's reading at the left edge is the slide itself.
            bands.push_back(part.texel(0, y).r / (1.0f - mix) - 0.5f / width);
        }
        return bands;
    };
    const std::vector<float> now = slides(2.0f);
    const std::vector<float> later = slides(9.3f);
    const auto distinct = [](std::vector<float> values) {
        for (float& v : values) v = std::round(v * 20.0f);
        std::sort(values.begin(), values.end());
        return std::unique(values.begin(), values.end()) - values.begin();
    };
    EXPECT_GE(distinct(now), 5);
    EXPECT_GT(std::count_if(now.begin(), now.end(), [](float slide) { return std::fabs(slide) < 0.01f; }), 0)
        << "bands not yet moving";
    EXPECT_GT(std::inner_product(now.begin(), now.end(), later.begin(), 0.0f, std::plus<>(),
                                 [](float a, float b) { return std::fabs(a - b) > 0.05f ? 1.0f : 0.0f; }),
              10.0f)
        << "the slides drift with the time";
}

// The tape background as it is without stripes; with 8 stripes, 8 darkened and 8 lit stripes
// up the height, sliding with the part time; sparks only by "particle_strength".
TEST_F(MicPrograms, StripesCrossTheTapeBackground) {
    constexpr int width = 48, height = 160;
    EffectPass pass(width, height);
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_greets.fs", "", true);
    const vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    RgbaPicture background(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) background.setTexel(x, y, grey);
    const std::map<std::string, GLuint> samplers{{"respect_bg", pass.addTexture(background)}};
    auto draw = [&](float stripes, float partTime, float particles) {
        pass.draw(program, samplers, [&](Shader& s) {
            s.setFloat("stripes_count", stripes);
            s.setFloat("partTime", partTime);
            s.setFloat("particle_strength", particles);
        });
        return pass.readBack();
    };
    const auto litRuns = [&](const RgbaPicture& picture, int x) {
        int runs = 0;
        for (int y = 1; y < height; ++y) runs += picture.texel(x, y).r > 0.55f && picture.texel(x, y - 1).r <= 0.55f;
        return runs;
    };

    const RgbaPicture plain = draw(0.0f, 1.0f, 0.0f);
    for (int y = 0; y < height; y += 9) expectNearRgba(plain.texel(width / 2, y), grey);
    const RgbaPicture striped = draw(8.0f, 1.0f, 0.0f);
    EXPECT_NEAR(litRuns(striped, 0), 8, 1);
    int dark = 0, lit = 0;
    for (int y = 0; y < height; ++y) {
        const float red = striped.texel(0, y).r;
        dark += std::fabs(red - 0.5f * 0.45f) < 0.01f;
        lit += std::fabs(red - (0.5f + 0.16f)) < 0.01f;
    }
    EXPECT_GT(dark, height / 3);
    EXPECT_GT(lit, height / 3);
    EXPECT_NE(draw(8.0f, 1.6f, 0.0f).texels, striped.texels) << "sliding with the part time";

    const RgbaPicture sparks = draw(0.0f, 1.0f, 1.0f);
    int brighter = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) brighter += sparks.texel(x, y).r > grey.r + 0.05f;
    EXPECT_GT(brighter, 0);
    EXPECT_LT(brighter, width * height / 5);
}
