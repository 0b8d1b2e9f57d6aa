// part 14's overlay and background programs alone over small fixtures.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/demo_helper.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/texture_units.h"
#include "scenes/corvanel_spraycan_scene.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_depth.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "spraycan";
constexpr int fixtureWidth = 256;
constexpr int fixtureHeight = 64;
const glm::vec4 sceneColour(0.2f, 0.4f, 0.6f, 1.0f);
const glm::vec4 tagColour(0.0f, 1.0f, 0.0f, 1.0f);

float across(int x) { return (x + 0.5f) / fixtureWidth; }

struct OverlayTracks {
    float a1, a2, a3, a4, seconds;
};

// Draws the overlay program over the picture into render target 0 and reads it back.
Picture overlayOver(PostProcessingFixture& post, Shader& program, GLuint picture, GLuint tag, const OverlayTracks& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
    program.use();
    program.setFloat("partTime", t.seconds);
    program.setVec2("resolution", static_cast<float>(fixtureWidth), static_cast<float>(fixtureHeight));
    setSampler(&program, "renderTexture", picture);
    setSampler(&program, "overlayTexture", tag);
    for (auto [uniform, value] : {std::pair{"u_a1", t.a1}, {"u_a2", t.a2}, {"u_a3", t.a3}, {"u_a4", t.a4}})
        program.setFloat(uniform, value);
    drawQuad();
    return post.target(0);
}

// Columns of the picture that show the tag somewhere, and pixels that show it.
int tagPixels(const Picture& p) { return p.width * p.height - p.pixelsUnlike(tagColour, 0.01f); }
bool columnShowsTag(const Picture& p, int x) { return pixelNear(p.at(x, fixtureHeight / 2), tagColour); }
}  // namespace

// The overlay program: u_a1 mixes the tag in by its alpha, u_a2 wears specks of it away, u_a3
// enlarges it about the middle, u_a4 shakes it by up to 3 % of the screen, twelve times a second.
TEST(SpraycanScene, OverlayProgramLaysTheTagOverThePicture) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/demo_overlay.glsl", "", true);
    const GLuint picture = post.pictureTexture(uniformPicture(sceneColour));
    // Opaque green over the left quarter, clear red elsewhere.
    const GLuint tag = post.pictureTexture([](int x, int) {
        return across(x) < 0.25f ? tagColour : glm::vec4(1.0f, 0.0f, 0.0f, 0.0f);
    });
    const auto shown = [&](const OverlayTracks& t) { return overlayOver(post, program, picture, tag, t); };

    EXPECT_TRUE(pictureNear(shown({0, 0, 0, 0, 0}), uniformPicture(sceneColour))) << "opacity 0";
    const Picture whole = shown({1, 0, 0, 0, 0});
    writePng(whole, std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/overlay_alone.png");
    EXPECT_TRUE(pictureNear(whole, [](int x, int) { return across(x) < 0.25f ? tagColour : sceneColour; }))
        << "the tag by its alpha";
    EXPECT_TRUE(pixelNear(shown({0.5f, 0, 0, 0, 0}).at(10, 10), 0.5f * (sceneColour + tagColour)));
    EXPECT_TRUE(pictureNear(shown({1, 1, 0, 0, 0}), uniformPicture(sceneColour))) << "all worn away";
    const int halfWorn = tagPixels(shown({1, 0.5f, 0, 0, 0}));
    EXPECT_GT(halfWorn, tagPixels(whole) * 2 / 5);
    EXPECT_LT(halfWorn, tagPixels(whole) * 3 / 5);

    // Seen 1.25 times larger about the middle, the tag's edge moves from 0.25 to 0.1875.
    const Picture zoomed = shown({1, 0, 0.25f, 0, 0});
    for (int x : {40, 45}) EXPECT_TRUE(columnShowsTag(zoomed, x)) << x;
    for (int x : {50, 60}) EXPECT_FALSE(columnShowsTag(zoomed, x)) << x;
    EXPECT_TRUE(columnShowsTag(whole, 60));

    // Still without shake; with it, the edge jumps between steps but stays within 3 %.
    EXPECT_EQ(shown({1, 0, 0, 0, 0.1f}).pixelsUnlike(shown({1, 0, 0, 0, 0.3f}), 0.0f), 0);
    int moved = 0;
    for (float seconds : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
        SCOPED_TRACE(seconds);
        const Picture shaken = shown({1, 0, 0, 1, seconds});
        moved += shaken.pixelsUnlike(whole);
        EXPECT_TRUE(columnShowsTag(shaken, 55));
        EXPECT_FALSE(columnShowsTag(shaken, 72));
    }
    EXPECT_GT(moved, 0);
}

// The painted background program: two walls split by a diagonal stroke that sweeps with the part
// time, shaded by the backdrop as an overlay blend by its alpha. A flat mid-grey noise leaves the
// paint unrippled and without grain.
TEST(SpraycanScene, BackgroundProgramSweepsBetweenTheTwoWalls) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    Shader program("./shaders/screenquad_vtx.glsl", "./shaders/corvanel_spraycan.fs", "", true);
    const glm::vec4 firstWall(0.25f, 0.5f, 0.75f, 1.0f), secondWall(0.9f, 0.1f, 0.1f, 1.0f);
    const GLuint noise = post.pictureTexture(uniformPicture(glm::vec4(0.5f)));
    const GLuint first = post.pictureTexture(uniformPicture(firstWall));
    const GLuint second = post.pictureTexture(uniformPicture(secondWall));
    const GLuint clear = post.pictureTexture(uniformPicture(glm::vec4(0.0f)));
    const GLuint black = post.pictureTexture(uniformPicture(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    const auto painted = [&](float seconds, GLuint backdrop) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
        program.use();
        program.setFloat("partTime", seconds);
        program.setVec2("resolution", static_cast<float>(fixtureWidth), static_cast<float>(fixtureHeight));
        for (auto [sampler, texture] : {std::pair{"rgbanoise", noise}, {"bg_01", first}, {"bg_02", second},
                                        {"overlay_texture", backdrop}})
            setSampler(&program, sampler, texture);
        drawQuad();
        return post.target(0);
    };
    const auto diagonal = [](int x, int y) { return 0.5f * (across(x) + (y + 0.5f) / fixtureHeight); };
    const auto split = [&](float stroke) {
        return [&, stroke](int x, int y) {
            const float along = diagonal(x, y);
            return along < stroke - 0.09f ? firstWall : along > stroke + 0.09f ? secondWall : glm::vec4(-1.0f);
        };
    };
    struct Sweep {
        const char* name;
        float seconds;
        float stroke;
    };
    const float quarterTurn = 1.5707963f / 0.4f;
    for (const Sweep& s : {Sweep{"middle", 0.0f, 0.5f}, {"first_wall", quarterTurn, 1.0f}, {"second_wall", 3.0f * quarterTurn, 0.0f}}) {
        SCOPED_TRACE(s.name);
        const Picture p = painted(s.seconds, clear);
        writePng(p, std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/background_" + s.name + ".png");
        const auto expected = split(s.stroke);
        for (int y = 0; y < fixtureHeight; y += 3)
            for (int x = 0; x < fixtureWidth; x += 3)
                if (expected(x, y).r >= 0.0f) {
                    ASSERT_TRUE(pixelNear(p.at(x, y), expected(x, y))) << x << ", " << y;
                }
    }
    // A black backdrop darkens the darks and the lights of the first wall, by 0.35: overlay of
    // 0.25 gives 0 and of 0.5 and 0.75 gives 2c - 1.
    const glm::vec4 shaded = painted(quarterTurn, black).at(fixtureWidth / 2, fixtureHeight / 2);
    EXPECT_TRUE(pixelNear(shaded, glm::vec4(0.65f * 0.25f, 0.65f * 0.5f, 0.65f * 0.75f + 0.35f * 0.5f, 1.0f)));
}
