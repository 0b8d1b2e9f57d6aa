// part 15's screen pictures and screen program alone over small fixtures.
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/model.h"
#include "render/model_registry.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/camera_view.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/corvanel_monitor_screen.h"
#include "sync/sync_tracks.h"
#include "tests/support/marker_program.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_processing_fixture.h"
#include "tests/support/scene_harness.h"

namespace {
const char* const folder = "monitors";
constexpr int fixtureWidth = 256;
constexpr int fixtureHeight = 144;

// One screen picture at the music time, drawn over a fixture-size target.
Picture contentPicture(PostProcessingFixture& post, Shader& program, float seconds) {
    musicTime = seconds;
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
    startPass(&program);
    drawQuad();
    return post.target(0);
}

float brightness(glm::vec4 c) { return c.r + c.g + c.b; }

// The mean brightness within the radius (in pixels) around the point, or beyond it.
float meanBrightness(const Picture& p, glm::vec2 centre, float radius, bool within) {
    float sum = 0.0f;
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if ((glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre) < radius) != within) continue;
            sum += brightness(p.at(x, y));
            ++count;
        }
    return sum / static_cast<float>(count);
}

// A point given in the pictures' own units (height from -1 to 1) as a pixel position.
glm::vec2 pixelOf(glm::vec2 p) { return (p * static_cast<float>(fixtureHeight) + glm::vec2(fixtureWidth, fixtureHeight)) * 0.5f; }
}  // namespace

// The five animated pictures, each alone: every one moves with the time; the rings are pink and
// dark pink only; the noise is grey and differs from pixel to pixel; the spiral and the tunnel
// are dark at their centres.
TEST(MonitorWall, ScreenPicturesAlone) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    const char* const sources[] = {"monitor_fx1.glsl", "monitor_fx2.glsl", "monitor_fx3.glsl", "monitor_fx5.glsl",
                                   "monitor_noise.glsl"};
    std::vector<Picture> early, late;
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        Shader program("./shaders/screenquad_vtx.glsl", std::string("./shaders/") + source, "", true);
        early.push_back(contentPicture(post, program, 10.0f));
        late.push_back(contentPicture(post, program, 10.75f));
        for (const Picture* p : {&early.back(), &late.back()}) {
            EXPECT_TRUE(p->allFinite());
            EXPECT_GT(p->pixelsUnlike(p->mean(), 0.05f), fixtureWidth * fixtureHeight / 4) << "not uniform";
        }
        EXPECT_GT(early.back().pixelsUnlike(late.back()), fixtureWidth * fixtureHeight / 10) << "moves with the time";
        writePng(late.back(), std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/" + source + ".png");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    const Picture& rings = late[1];
    int pink = 0, darkPink = 0;
    for (const glm::vec4& c : rings.pixels) {
        pink += pixelNear(c, {1.0f, 0.5f, 0.9f, 1.0f}) ? 1 : 0;
        darkPink += pixelNear(c, {0.5f, 0.1f, 0.3f, 1.0f}) ? 1 : 0;
    }
    EXPECT_EQ(pink + darkPink, fixtureWidth * fixtureHeight);
    EXPECT_GT(std::min(pink, darkPink), fixtureWidth * fixtureHeight / 4);

    const Picture& noise = late[4];
    float step = 0.0f;
    for (int y = 0; y < fixtureHeight; ++y)
        for (int x = 0; x + 1 < fixtureWidth; ++x) step += std::fabs(noise.at(x + 1, y).r - noise.at(x, y).r);
    EXPECT_GT(step / static_cast<float>(fixtureHeight * (fixtureWidth - 1)), 0.25f) << "white noise";
    EXPECT_NEAR(noise.mean().r, 0.5f, 0.05f);
    for (const glm::vec4& c : noise.pixels) ASSERT_TRUE(c.r == c.g && c.g == c.b) << "grey";

    // Both fade to black at their centres: the spiral's wanders with t + sin(0.8 t), the tunnel's
    // lies in the middle.
    const float t = 10.75f;
    const float wander = t + std::sin(0.8f * t);
    const float radius = 0.03f * fixtureHeight;
    for (const auto& [picture, centre] : {std::pair{&late[2], pixelOf(0.4f * glm::vec2(std::sin(wander), 0.5f * std::cos(wander)))},
                                          std::pair{&late[3], glm::vec2(fixtureWidth / 2.0f, fixtureHeight / 2.0f)}}) {
        EXPECT_LT(meanBrightness(*picture, centre, radius, true), 0.1f);
        EXPECT_GT(meanBrightness(*picture, centre, radius, false), 0.1f);
    }
}

namespace {
// A texture of the fixture's size whose red rises across it and green up it.
PictureFunction gradient() {
    return [](int x, int y) {
        return glm::vec4((x + 0.5f) / fixtureWidth, (y + 0.5f) / fixtureHeight, 0.25f, 1.0f);
    };
}
}  // namespace

// The screen program over the whole target (identity matrices, texture coordinates 0 to 1): the
// picture at (u, v x scale + offset), black outside [0, 1], darkened by |sin(row)| x 0.375, times
// the ambient light; a point light adds its highlight.
TEST(MonitorWall, ScreenProgramPlacesThePictureUnderScanlines) {
    PostProcessingFixture post{fixtureWidth, fixtureHeight, fixtureWidth, fixtureHeight};
    ASSERT_TRUE(post.ready()) << post.gl.error();
    Shader program("./shaders/modelload_vtx.glsl", "./shaders/corvanel_texture_fs.glsl", "", true);
    std::vector<Vertex> vertices;
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        vertices.push_back({{corner, 0.0f}, {0, 0, 1}, (corner + 1.0f) * 0.5f, {}, {}});
    Mesh screen(vertices, {0, 1, 2, 0, 2, 3}, {}, {"glass", glm::vec3(1.0f), 32.0f, true}, "Screen", aiMatrix4x4(), false);
    const GLuint picture = post.pictureTexture(gradient());
    const glm::vec3 ambient(0.8f);

    struct Case {
        const char* name;
        glm::vec2 scale;
        float offset;
    };
    for (const Case& c : {Case{"screen_whole", {1.0f, 1.0f}, 0.0f}, Case{"screen_pictures", {1.0f, 1.4f}, -0.2f},
                          Case{"screen_stills", {1.0f, 1.4f}, -0.19f}, Case{"screen_wide", {2.0f, 0.5f}, 0.3f}}) {
        SCOPED_TRACE(c.name);
        glBindFramebuffer(GL_FRAMEBUFFER, fbos[0]);
        glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        program.use();
        for (const char* matrix : {"model", "view", "projection"}) program.setMat4(matrix, glm::mat4(1.0f));
        program.setVec3("dirLight.direction", 0.0f, 0.0f, 1.0f);
        program.setVec3("dirLight.ambient", ambient);
        program.setVec3("viewPos", 0.0f, 0.0f, 5.0f);
        setSampler(&program, "custom_texture", picture);
        program.setVec2("texture_scale", c.scale);
        program.setFloat("texture_yofs", c.offset);
        screen.draw(&program, 0);
        const Picture drawn = post.target(0);
        writePng(drawn, std::string(CORVANEL_BINARY_DIR) + "/screenshots/" + folder + "/" + c.name + ".png");
        for (int y = 0; y < fixtureHeight; ++y)
            for (int x = 0; x < fixtureWidth; ++x) {
                const glm::vec2 uv = glm::vec2((x + 0.5f) / fixtureWidth, (y + 0.5f) / fixtureHeight) * c.scale +
                                     glm::vec2(0.0f, c.offset);
                const bool shown = uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f;
                // Away from the picture's edges, where the filter mixes in the border.
                const glm::vec2 border = 1.5f / glm::vec2(fixtureWidth, fixtureHeight);
                if (glm::any(glm::lessThan(glm::abs(uv), border)) || glm::any(glm::lessThan(glm::abs(uv - 1.0f), border)))
                    continue;
                const float scanline = 1.0f - std::fabs(std::sin(y + 0.5f)) * 0.375f;
                const glm::vec3 colour = shown ? glm::vec3(uv.x, uv.y, 0.25f) * scanline * ambient : glm::vec3(0.0f);
                ASSERT_TRUE(pixelNear(drawn.at(x, y), glm::vec4(colour, 1.0f))) << x << ", " << y;
            }
    }

    // A point light just before the glass, seen head-on, adds a highlight that black glass shows too.
    program.setVec2("texture_scale", 1.0f, 1.0f);
    program.setFloat("texture_yofs", 2.0f);
    program.setVec3("dirLight.ambient", glm::vec3(0.0f));
    program.setBool("pointLights[0].isactive", true);
    program.setVec3("pointLights[0].position", 0.0f, 0.0f, 1.0f);
    program.setVec3("pointLights[0].diffuse", glm::vec3(1.0f));
    program.setVec3("pointLights[0].specular", glm::vec3(1.0f));
    program.setFloat("pointLights[0].constant", 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    screen.draw(&program, 0);
    const glm::vec4 highlight = post.target(0).at(fixtureWidth / 2, fixtureHeight / 2);
    EXPECT_NEAR(highlight.r, 1.99f, 0.01f) << "the glass's specular, the picture black";
}
