// part 5's television and lyrics programs alone over small fixtures.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/render_targets.h"
#include "render/screen_quad.h"
#include "render/texture_units.h"
#include "scenes/corvanel_spkr_scene.h"
#include "sync/sync_tracks.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "speakers";
constexpr int fixtureWidth = 256;
constexpr int fixtureHeight = 64;
const glm::vec4 sceneColour(0.2f, 0.4f, 0.6f, 1.0f);

// Draws the TV program over the picture into render target 0 and reads it back.
Picture televisionOver(PostProcessingFixture& post, Shader& program, GLuint picture, GLuint test, GLuint border,
                       float mix) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
    program.use();
    program.setFloat("time", 0.0f);
    program.setVec2("resolution", static_cast<float>(fixtureWidth), static_cast<float>(fixtureHeight));
    for (auto [sampler, texture] : {std::pair{"renderTexture", picture}, {"tv_test_picture", test}, {"tv_border", border}}) {
        bindToOwnUnit(texture);
        program.setInt(sampler, static_cast<int>(texture));
    }
    program.setFloat("u_mix_factor", mix);
    drawQuad();
    return post.target(0);
}
}  // namespace

// The TV program: mix 0 leaves the picture, 1 shows the test picture, barrel-distorted by
// 0.02 x the aspect ratio, with the border over it by the border's alpha.
TEST(SpeakerScene, TelevisionProgramMixesTheTestPictureInItsFrame) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_tv_overlay.fs", "", true);
    const auto u = [](int x) { return (x + 0.5f) / fixtureWidth; };
    const GLuint picture = post.pictureTexture(uniformPicture(sceneColour));
    const GLuint otherPicture = post.pictureTexture(uniformPicture({0.9f, 0.1f, 0.1f, 1.0f}));
    // Red rises across the test picture; the border is opaque green in the top quarter, clear elsewhere.
    const GLuint test = post.pictureTexture([&](int x, int) { return glm::vec4(u(x), 0.0f, 0.0f, 1.0f); });
    const GLuint border = post.pictureTexture([](int, int y) {
        return y >= fixtureHeight * 3 / 4 ? glm::vec4(0, 1, 0, 1) : glm::vec4(0, 0, 0, 0);
    });

    EXPECT_TRUE(pictureNear(televisionOver(post, program, picture, test, border, 0.0f), uniformPicture(sceneColour)));
    const Picture tv = televisionOver(post, program, picture, test, border, 1.0f);
    EXPECT_EQ(tv.pixelsUnlike(televisionOver(post, program, otherPicture, test, border, 1.0f), 0.0f), 0);
    writePng(tv, std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/television_alone.png");
    EXPECT_TRUE(pixelNear(tv.at(10, fixtureHeight - 2), {0, 1, 0, 1})) << "the border";
    // Along the middle row (away from the rolling band at t = 0) the test picture is read at
    // 0.5 + c (1 + k c^2), c = u - 0.5, k = 0.02 x 4.
    const int row = fixtureHeight / 4;
    const float k = 0.02f * fixtureWidth / fixtureHeight;
    for (int x : {fixtureWidth / 2, fixtureWidth * 3 / 4, fixtureWidth - 12}) {
        SCOPED_TRACE(x);
        const float c = u(x) - 0.5f;
        const float v = (row + 0.5f) / fixtureHeight - 0.5f;
        EXPECT_NEAR(tv.at(x, row).r, 0.5f + c * (1.0f + k * (c * c + v * v)), 3e-3f);
    }
    EXPECT_GT(tv.at(fixtureWidth - 12, row).r, u(fixtureWidth - 12) + 0.004f) << "pulled outwards";
    const glm::vec4 half = televisionOver(post, program, picture, test, border, 0.5f).at(fixtureWidth / 2, row);
    EXPECT_TRUE(pixelNear(half, 0.5f * (sceneColour + tv.at(fixtureWidth / 2, row))));
}

// The lyrics program with identity matrices: the strip lies across the middle eighth of the
// target, reads the sheet at (u, v x 2.4 + offset - 0.025), is cut off right of the clip and
// faded by the alpha.
TEST(SpeakerScene, LyricsProgramReadsItsBandOfTheSheet) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    Shader program("./shaders/lyrics_billboard.vs", "./shaders/lyrics_billboard.fs", "", true);
    ScreenQuad strip;
    strip.initStrip();
    // Green rises up the sheet as its v; alpha 0.8 all over.
    const GLuint sheet = post.pictureTexture(
        [](int, int y) { return glm::vec4(0.0f, (y + 0.5f) / fixtureHeight, 0.0f, 0.8f); });
    const glm::vec4 ground(0.0f, 0.0f, 1.0f, 1.0f);
    const float offset = 0.3f;
    const float alpha = 0.5f;
    const float clip = 0.75f;

    glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    program.use();
    for (const char* matrix : {"model", "view", "projection"}) program.setMat4(matrix, glm::mat4(1.0f));
    bindToOwnUnit(sheet);
    program.setInt("logo_texture", static_cast<int>(sheet));
    program.setFloat("text_offset", offset);
    program.setFloat("text_alpha", alpha);
    program.setFloat("text_clip", clip);
    glBindVertexArray(strip.vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    const Picture drawn = post.target(0);
    writePng(drawn, std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/lyrics_alone.png");

    for (int y = 0; y < fixtureHeight; ++y)
        for (int x = 0; x < fixtureWidth; ++x) {
            const float ndcY = 2.0f * (y + 0.5f) / fixtureHeight - 1.0f;
            const float u = (x + 0.5f) / fixtureWidth;
            const bool onStrip = std::fabs(ndcY) < 0.125f && u <= clip;
            const float stripV = (ndcY + 0.125f) / 0.25f * 0.125f;
            const glm::vec4 expected =
                onStrip ? glm::vec4(0.0f, stripV * 2.4f + offset - 0.025f, 0.0f, 0.8f * alpha) : ground;
            ASSERT_TRUE(pixelNear(drawn.at(x, y), expected)) << x << ", " << y;
        }
}
