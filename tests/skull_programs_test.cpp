// part 9's billboard and graffiti programs alone over small fixtures.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "render/model.h"
#include "render/model_registry.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/corvanel_skull_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/scene_checks.h"
#include "tests/support/scene_harness.h"

namespace {
using glm::vec4;

RgbaPicture flat(int width, int height, vec4 colour) {
    RgbaPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setTexel(x, y, colour);
    return picture;
}

void expectNearRgba(vec4 actual, vec4 expected) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 4e-3f) << "channel " << c;
}

class SkullPrograms : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }
    GlTestContext gl;
};
}  // namespace

// A billboard with identity matrices covers the target: its image by the image's alpha, brighter
// by a point light near it, and crossed by a band of light along u + v as the part time passes.
TEST_F(SkullPrograms, BillboardShowsItsImageLitAndSwept) {
    constexpr int size = 64;
    EffectPass pass(size, size);
    Shader program("./shaders/billboard2.vs", "./shaders/billboard2.fs", "", true);
    const vec4 image(0.2f, 0.4f, 0.6f, 0.5f);
    const std::map<std::string, GLuint> samplers{{"logo_texture", pass.addTexture(flat(size, size, image))}};
    auto draw = [&](float time, bool light) {
        pass.draw(program, samplers, [&](Shader& s) {
            for (const char* matrix : {"model", "view", "projection"}) s.setMat4(matrix, glm::mat4(1.0f));
            s.setFloat("time", time);
            s.setBool("pointLights[0].isactive", light);
            s.setVec3("pointLights[0].position", glm::vec3(0.0f));
            s.setVec3("pointLights[0].diffuse", glm::vec3(1.0f));
            s.setFloat("pointLights[0].constant", 1.0f);
            s.setFloat("pointLights[0].linear", 0.0f);
            s.setFloat("pointLights[0].quadratic", 0.0f);
        });
        return pass.readBack();
    };
    const RgbaPicture plain = draw(0.0f, false);
    for (int y = 0; y < size; y += 9)
        for (int x = 0; x < size; x += 9) expectNearRgba(plain.texel(x, y), image);
    // A light at distance 0 with no falloff: 35 % more light.
    expectNearRgba(draw(0.0f, true).texel(size / 2, size / 2), vec4(glm::vec3(image) * 1.35f, image.a));
    // The band runs along u + v from -1 to 2 in three seconds: half-way, at 4.5 s, it crosses the
    // middle (here where it passes the middle pixel's centre), not the corners.
    const RgbaPicture swept = draw(4.5f + 0.5f / size, false);
    expectNearRgba(swept.texel(size / 2, size / 2), vec4(glm::vec3(image) + 0.6f * image.a, image.a));
    expectNearRgba(swept.texel(0, 0), image);
    expectNearRgba(swept.texel(size - 1, size - 1), image);
}

// The graffiti wall, 0.92 of it shown, drifting sideways with the part time; each element sprayed
// over it at 40 % as a stencil of 0.34 of the height, element 0 left of the middle, element 1
// right of it.
TEST_F(SkullPrograms, GraffitiShowsTheWallWithTheElementsSprayedOn) {
    constexpr int width = 128, height = 64;
    EffectPass pass(width, height);
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_mic2.fs", "", true);
    RgbaPicture wall(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) wall.setTexel(x, y, vec4((x + 0.5f) / width, (y + 0.5f) / height, 0.0f, 1.0f));
    const GLuint wallTexture = pass.addTexture(wall);
    const GLuint white = pass.addTexture(flat(8, 8, vec4(1.0f)));
    const GLuint clear = pass.addTexture(flat(8, 8, vec4(0.0f)));
    auto draw = [&](GLuint element0, GLuint element1, float partTime) {
        pass.draw(program, {{"grafitti_bg", wallTexture}, {"texChannel0", element0}, {"texChannel1", element1}},
                  [&](Shader& s) { s.setFloat("partTime", partTime); });
        return pass.readBack();
    };
    const auto u = [](int x) { return (x + 0.5f) / width; };
    const auto v = [](int y) { return (y + 0.5f) / height; };
    const auto wallAt = [&](int x, int y, float drift) {
        return vec4(0.5f + (u(x) - 0.5f) * 0.92f + drift, 0.5f + (v(y) - 0.5f) * 0.92f, 0.0f, 1.0f);
    };
    const auto sprayed = [](vec4 under) { return vec4(glm::mix(glm::vec3(under), glm::vec3(0.8f), 0.4f), 1.0f); };
    const int left = width / 5, right = width * 4 / 5, middle = height / 2;

    const RgbaPicture bare = draw(clear, clear, 0.0f);
    for (int x : {0, left, width / 2, right, width - 1}) expectNearRgba(bare.texel(x, middle), wallAt(x, middle, 0.0f));
    const RgbaPicture first = draw(white, clear, 0.0f);
    expectNearRgba(first.texel(left, middle), sprayed(wallAt(left, middle, 0.0f)));
    expectNearRgba(first.texel(right, middle), wallAt(right, middle, 0.0f));
    expectNearRgba(first.texel(width / 2, middle), wallAt(width / 2, middle, 0.0f));
    const RgbaPicture second = draw(clear, white, 0.0f);
    expectNearRgba(second.texel(left, middle), wallAt(left, middle, 0.0f));
    expectNearRgba(second.texel(right, middle), sprayed(wallAt(right, middle, 0.0f)));
    // At the part time where sin(0.3 t) = 1 the wall stands 0.035 further along.
    const RgbaPicture drifted = draw(clear, clear, 3.14159265f / 0.6f);
    expectNearRgba(drifted.texel(width / 2, middle), wallAt(width / 2, middle, 0.035f));
}
