// part 13's programs alone over small fixtures: the background, the pattern and the glitch.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/asset_textures.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/corvanel_dancer_room_scene2.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
using glm::vec4;

class DancerRoomPrograms : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    GlTestContext gl;
};
}  // namespace

// The room picture at 80 %, darkened towards the edges by 1 - |v| / 4, then 0.145 more saturated
// and 0.04 lighter: a mid grey turns a faint red (hue 0) at the middle and darker at the corners.
TEST_F(DancerRoomPrograms, BackgroundDimsTowardsTheEdgesAndLiftsSaturation) {
    constexpr int size = 64;
    EffectPass pass(size, size);
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_dancer_room.fs", "", true);
    const std::map<std::string, GLuint> samplers{{"background", pass.addTexture(flatPicture(4, 4, vec4(0.5f)))}};
    pass.draw(program, samplers);
    const RgbaPicture picture = pass.readBack();
    const auto expected = [](float edge) {
        const float value = 0.4f * edge + 0.04f;
        return vec4(value, value * (1.0f - 0.145f), value * (1.0f - 0.145f), 1.0f);
    };
    const auto near = [](vec4 a, vec4 b) { return glm::all(glm::lessThan(glm::abs(a - b), vec4(4e-3f))); };
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{size / 2, size / 2}, {0, 0}, {size - 1, 0}, {0, size / 2}}) {
        const glm::vec2 v = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
        const vec4 wanted = expected(1.0f - glm::length(v) / 4.0f);
        EXPECT_TRUE(near(picture.texel(x, y), wanted)) << x << ", " << y << ": " << picture.texel(x, y).r;
    }
}

// The tunnel pattern: finite, opaque, its red (the field's blue, written in reversed order) kept
// at or below 0.1 x 0.75, flowing with the time.
TEST_F(DancerRoomPrograms, PatternIsATunnelWithItsBlueKeptLow) {
    constexpr int width = 96, height = 54;
    EffectPass pass(width, height);
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_dance_ptexture.glsl", "", true);
    const auto draw = [&](float time) {
        pass.draw(program, {}, [&](Shader& s) { s.setFloat("time", time); });
        return pass.readBack();
    };
    const RgbaPicture now = draw(1.0f);
    float mostRed = 0.0f, mostBlue = 0.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const vec4 texel = now.texel(x, y);
            ASSERT_TRUE(std::isfinite(texel.r) && std::isfinite(texel.g) && std::isfinite(texel.b));
            EXPECT_EQ(texel.a, 1.0f);
            mostRed = std::max(mostRed, texel.r);
            mostBlue = std::max(mostBlue, texel.b);
        }
    EXPECT_LE(mostRed, 0.075f + 1e-4f);
    EXPECT_GT(mostBlue, 0.3f);
    EXPECT_NE(draw(1.1f).texels, now.texels);
}

// The layer times 1 - 3.5 m1 - 3.5 m2 - w: a clear layer stays clear; between glitches (time mod 3
// of 1.5 or more) only the scanlines darken it, by up to 15 %; at the peak (just after each third
// second) they darken by up to 35 % and blocks turn the factor negative.
TEST_F(DancerRoomPrograms, GlitchScanlinesAndBlocksPeakEveryThreeSeconds) {
    constexpr int width = 64, height = 120;
    EffectPass pass(width, height);
    auto program = std::make_unique<Shader>("./shaders/screenquad_vtx.glsl", "./shaders/screenquad_alpha_glitch_fs.glsl",
                                            "", true);
    const vec4 colour(0.6f, 0.4f, 0.2f, 1.0f);
    RgbaPicture layer(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) layer.setTexel(x, y, x < width / 2 ? vec4(0.0f) : colour);
    const std::map<std::string, GLuint> samplers{{"texChannel0", pass.addTexture(layer)}};
    const auto factors = [&](float time) {
        pass.draw(*program, samplers, [&](Shader& s) { s.setFloat("time", time); });
        const RgbaPicture picture = pass.readBack();
        std::vector<float> result;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (x < width / 2) {
                    EXPECT_EQ(picture.texel(x, y), vec4(0.0f));
                    continue;
                }
                const vec4 out = picture.texel(x, y);
                // Half floats: within 11 significant bits.
                EXPECT_NEAR(out.g / colour.g, out.a, 2e-3f * std::fabs(out.a) + 4e-3f) << "colour and alpha alike";
                result.push_back(out.a);
            }
        return result;
    };
    for (float quiet : {2.0f, 4.6f, 101.9f}) {
        SCOPED_TRACE(quiet);
        const std::vector<float> f = factors(quiet);
        EXPECT_NEAR(*std::min_element(f.begin(), f.end()), 0.85f, 0.01f);
        EXPECT_NEAR(*std::max_element(f.begin(), f.end()), 1.0f, 0.01f);
    }
    int blocked = 0;
    for (float peak : {3.0f, 6.01f, 99.02f, 102.03f}) {
        const std::vector<float> f = factors(peak);
        EXPECT_EQ(std::count_if(f.begin(), f.end(), [](float v) { return v > 0.0f && v < 0.64f; }), 0) << peak;
        EXPECT_GT(*std::max_element(f.begin(), f.end()), 0.99f) << peak;
        blocked += static_cast<int>(std::count_if(f.begin(), f.end(), [](float v) { return v < -2.0f; }));
    }
    EXPECT_GT(blocked, 0) << "blocks at the peaks";
}
