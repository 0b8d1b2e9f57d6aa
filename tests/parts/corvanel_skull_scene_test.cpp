// part 9: the text line and index counts that tracks select, held within their ranges; the set-up;
// whole frames for a table of track settings; the microphones shown and hidden, seen through
// their own camera; the skull built from a count that the flat skull takes one frame late; the
// graffiti pass drawn at the render size; and the billboard and graffiti programs alone.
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
const char* const folder = "skull";
constexpr int part = 9;
constexpr float musicSeconds = 40.0f;
constexpr float partSeconds = 1.0f;
const float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr int skullIndices = 2304;  // the stand-in skull's 768 triangles

// The stand-in show's view of the skull, one light, the microphones off.
void setTracks() {
    SyncValues = SyncValueRecord{};
    SyncValues.cam_y = -0.25f;
    SyncValues.cam_z = -3.2f;
    SyncValues.global_fov = 45.0f;
    SyncValues.pl1_pos_x = 2.0f;
    SyncValues.pl1_pos_y = 2.0f;
    SyncValues.pl1_pos_z = 2.0f;
    SyncValues.pl1_state = 1.0f;
    SyncValues.skull_wf_alpha = 0.35f;
    SyncValues.skull_bg_mix = 0.4f;
    SyncValues.skull_text_index = 2.0f;
    SyncValues.mic_cam = {-2.4f, 0.3f, -11.0f};
    SyncValues.mic_rotation_x = 15.0f;
}

// The frame's scene picture (before the composite and the post-effect chain).
Picture sceneAfterFrame(SceneHarness& show, const std::string& name) {
    show.renderPart(part, musicSeconds, partSeconds);
    EXPECT_TRUE(show.glErrors().empty()) << name;
    Picture picture = readTexture(sceneColorTexture);
    EXPECT_TRUE(picture.allFinite()) << name;
    show.screenshot(picture, folder, name);
    return picture;
}

// The depth of the scene framebuffer, where the models drew; 1 where nothing did.
std::vector<float> sceneDepth() {
    const int width = textureSize(sceneColorTexture, GL_TEXTURE_WIDTH);
    const int height = textureSize(sceneColorTexture, GL_TEXTURE_HEIGHT);
    std::vector<float> depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer);
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    return depth;
}

int covered(const std::vector<float>& depth) {
    return static_cast<int>(std::count_if(depth.begin(), depth.end(), [](float d) { return d < 1.0f; }));
}

// Pixels of the wireframe's red fill, drawn opaque, in the top half of the picture (the skull's
// crown seen from above; the jaw lies lower).
int wireframeFillAbove(const Picture& picture) {
    int fill = 0;
    for (int y = picture.height / 2; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec4 p = picture.at(x, y);
            fill += std::fabs(p.r - 0.75f) < 0.02f && p.g < 0.06f && p.b < 0.06f;
        }
    return fill;
}
}  // namespace

TEST(SkullScene, TrackValuesSelectATextLineAndIndexCountsWithinRange) {
    struct Line {
        float track;
        float offset;
    };
    for (const Line& c : {Line{3.7f, 0.6f}, {8.99f, 0.1f}, {-0.5f, 0.9f}, {12.0f, 0.1f}, {0.0f, 0.9f}, {4.0f, 0.5f},
                          {-7.0f, 0.9f}, {notANumber, 0.9f}, {1e30f, 0.1f}, {-1e30f, 0.9f}}) {
        SCOPED_TRACE(testing::Message() << "skull_text_index " << c.track);
        EXPECT_FLOAT_EQ(CorvanelSkullScene::textOffset(CorvanelSkullScene::textLine(c.track)), c.offset);
    }
    EXPECT_FLOAT_EQ(CorvanelSkullScene::textOffset(9), 0.1f) << "past the table: the last line";
    EXPECT_FLOAT_EQ(CorvanelSkullScene::textOffset(-1), 0.9f);
    EXPECT_FLOAT_EQ(CorvanelSkullScene::textOffset(std::numeric_limits<int>::max()), 0.1f);

    struct Count {
        float track;
        int indexCount;
        int drawn;  // 0: all
    };
    for (const Count& c : {Count{0.0f, skullIndices, 0}, {300.0f, skullIndices, 300}, {301.9f, skullIndices, 301},
                           {-0.5f, skullIndices, 0}, {-5.0f, skullIndices, skullIndices},
                           {2304.5f, skullIndices, skullIndices}, {2305.0f, skullIndices, skullIndices},
                           {notANumber, skullIndices, skullIndices}, {1e30f, skullIndices, skullIndices},
                           {-1e30f, skullIndices, skullIndices}, {5.0f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "count track " << c.track << " of " << c.indexCount);
        EXPECT_EQ(CorvanelSkullScene::drawCount(c.track, c.indexCount), c.drawn);
    }
}

// Set-up as part 9 places it, then frames for a table of track settings: each draws without a GL
// error to a finite picture that is not one flat colour, and leaves the depth function GL_LESS.
// The quaternion camera is never updated: it stays where init put it.
TEST(SkullScene, SetsUpAndDrawsEveryTrackSetting) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    CorvanelSkullScene& scene = skullScene;
    EXPECT_EQ(scene.skullDrawCount, 0);
    EXPECT_EQ(scene.jawDrawCount, 0);
    EXPECT_EQ(scene.camera.position, glm::vec3(1.0f, 0.0f, 5.0f));
    EXPECT_EQ(scene.camera.yaw, -90.0f);
    EXPECT_EQ(scene.camera.pitch, 17.0f);
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(scene.objectName1(), "Skull");
    EXPECT_EQ(scene.objectName2(), "Jaw");
    EXPECT_EQ(scene.objectName3(), "Object 3");
    EXPECT_TRUE(scene.applyBloom && scene.applyFxaa && !scene.applyDof);
    expectLinkedInCreationOrder({scene.skullShader, scene.wireframeShader, scene.passThroughShader, scene.dofShader,
                                 scene.backgroundShader, scene.graffitiShader, scene.quadShader, scene.billboardShader,
                                 scene.defaultShader, scene.microphoneShader});
    const glm::mat4 quaternionView = scene.quatCamera.view;

    struct Case {
        const char* name;
        void (*tracks)();
    };
    const Case cases[] = {
        {"tracks_at_0", [] { SyncValues = SyncValueRecord{}; }},
        {"skull", [] { setTracks(); }},
        {"with_microphones", [] { setTracks(); SyncValues.mic_visibility = 1.0f; }},
        {"jaw_open_wireframe_solid", [] { setTracks(); SyncValues.skull_jaw_x_angle = 25.0f; SyncValues.skull_wf_alpha = 1.0f; }},
        {"exploded", [] { setTracks(); SyncValues.dance_explode = 0.4f; SyncValues.mic_visibility = 1.0f; }},
        {"graffiti_mixed_in", [] { setTracks(); SyncValues.skull_bg_mix = 1.0f; SyncValues.skull_text_index = 8.0f; }},
        {"out_of_range", [] {
             setTracks();
             SyncValues.skull_text_index = notANumber;
             SyncValues.skull_bg_mix = 1e30f;
             SyncValues.skull_wf_alpha = notANumber;
             SyncValues.dance_explode = notANumber;
             SyncValues.pl4_intensity = notANumber;
             SyncValues.pl4_pos_z = -1e30f;
             SyncValues.mic_visibility = notANumber;
             SyncValues.skull_jaw_x_angle = notANumber;
             SyncValues.global_fov = 0.0f;
         }},
        {"angles_not_numbers", [] {
             setTracks();
             SyncValues.mic_visibility = 1.0f;
             SyncValues.mic_rotation_y = notANumber;
             SyncValues.mic_cam_r.x = notANumber;
             SyncValues.skull_jaw_x_angle = notANumber;
             SyncValues.cam_rx = notANumber;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tracks();
        show.renderPart(part, musicSeconds, partSeconds);
        const Picture window = show.window();
        show.screenshot(window, folder, c.name);
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(window.allFinite());
        EXPECT_GT(window.pixelsUnlike(window.mean(), 0.1f), window.width * window.height / 10);
        EXPECT_EQ(glInteger(GL_DEPTH_FUNC), GL_LESS);
    }
    EXPECT_EQ(scene.quatCamera.position, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(scene.quatCamera.view, quaternionView) << "no update";

    // Mended fault: a jaw angle that is not finite left the jaw out of the picture; it counts as 0,
    // as in part 13. Each frame twice, since the flat skull draws the count of the frame before.
    auto sceneWithJawAt = [&](float angle) {
        setTracks();
        SyncValues.skull_jaw_x_angle = angle;
        show.renderPart(part, musicSeconds, partSeconds);
        show.renderPart(part, musicSeconds, partSeconds);
        return readTexture(sceneColorTexture);
    };
    const Picture closedJaw = sceneWithJawAt(0.0f);
    EXPECT_EQ(sceneWithJawAt(notANumber).pixelsUnlike(closedJaw, 0.0f), 0);
    EXPECT_EQ(sceneWithJawAt(INFINITY).pixelsUnlike(closedJaw, 0.0f), 0);

    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "stand-in show at " << fraction);
        // Twice, as frames follow each other: the flat skull draws the count of the frame before.
        show.renderStandinShow(part, fraction);
        show.renderStandinShow(part, fraction);
        show.screenshot(show.window(), folder, "standin_" + std::to_string(static_cast<int>(fraction * 100)));
        EXPECT_TRUE(show.glErrors().empty());
        EXPECT_TRUE(show.window().allFinite());
    }
}

// The microphones and billboards show only while skull:mic_visibility is above 0, through the
// skull:mic_cam_* tracks alone; the skull follows the camera tracks. The text line and the
// graffiti mix change the background, held within their ranges.
TEST(SkullScene, TracksShowTheMicrophonesAndPickTheBackground) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    setTracks();
    const Picture hidden = sceneAfterFrame(show, "microphones_hidden");
    for (float visibility : {-1.0f, notANumber}) {
        SyncValues.mic_visibility = visibility;
        EXPECT_EQ(sceneAfterFrame(show, "microphones_off").pixelsUnlike(hidden, 0.0f), 0) << visibility;
    }
    SyncValues.mic_visibility = 1e-6f;
    const Picture shown = sceneAfterFrame(show, "microphones_shown");
    EXPECT_GT(shown.pixelsUnlike(hidden), shown.width * shown.height / 30);
    // The microphone camera looks from the left: the ring shows left of the skull.
    int left = 0, right = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (glm::any(glm::greaterThan(glm::abs(shown.at(x, y) - hidden.at(x, y)), glm::vec4(0.02f))))
                ++(x < shown.width / 2 ? left : right);
    EXPECT_GT(left, 2 * right);

    // Without the skull, the camera tracks change nothing; the microphone camera moves the ring.
    Model* const skull = skullScene.skullModel;
    skullScene.skullModel = nullptr;
    const Picture ringAlone = sceneAfterFrame(show, "microphones_alone");
    SyncValues.cam_x = 1.0f;
    SyncValues.cam_ry = 30.0f;
    EXPECT_EQ(sceneAfterFrame(show, "microphones_alone_camera_moved").pixelsUnlike(ringAlone, 0.0f), 0);
    SyncValues.mic_cam.x = -1.0f;
    EXPECT_GT(sceneAfterFrame(show, "microphones_alone_moved").pixelsUnlike(ringAlone), 2000);
    skullScene.skullModel = skull;

    // One text line for each index within 0 to 8; beyond, the nearest line; NaN, line 0.
    struct Background {
        const char* name;
        float textIndex;
        float mix;
    };
    std::vector<Picture> backgrounds;
    for (const Background& b : {Background{"text_0", 0.0f, 0.0f}, {"text_8", 8.0f, 0.0f}, {"text_12", 12.0f, 0.0f},
                                {"text_nan", notANumber, 0.0f}, {"graffiti_1", 0.0f, 1.0f},
                                {"graffiti_7", 0.0f, 7.0f}, {"graffiti_nan", 0.0f, notANumber}}) {
        setTracks();
        SyncValues.skull_text_index = b.textIndex;
        SyncValues.skull_bg_mix = b.mix;
        backgrounds.push_back(sceneAfterFrame(show, std::string("background_") + b.name));
    }
    EXPECT_GT(backgrounds[1].pixelsUnlike(backgrounds[0]), 2000) << "another line";
    EXPECT_EQ(backgrounds[2].pixelsUnlike(backgrounds[1], 0.0f), 0) << "12 takes line 8";
    EXPECT_EQ(backgrounds[3].pixelsUnlike(backgrounds[0], 0.0f), 0) << "NaN takes line 0";
    EXPECT_GT(backgrounds[4].pixelsUnlike(backgrounds[0]), backgrounds[0].width * backgrounds[0].height / 4);
    EXPECT_EQ(backgrounds[5].pixelsUnlike(backgrounds[4], 0.0f), 0) << "the mix held at 1";
    EXPECT_EQ(backgrounds[6].pixelsUnlike(backgrounds[0], 0.0f), 0) << "NaN mixes none";
}

// light:pl4_intensity steps from 0 (all) to 300 (100 triangles): in the first frame the wireframe
// already shows 100 triangles while the flat skull is still whole; one frame later both are.
// The skull is seen from above, where its first triangles lie; the jaw stays whole throughout.
TEST(SkullScene, FlatSkullTakesTheIndexCountOneFrameLate) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    setTracks();
    SyncValues.cam_rx = 60.0f;
    SyncValues.skull_wf_alpha = 1.0f;

    SyncValues.pl4_intensity = 0.0f;
    const Picture whole = sceneAfterFrame(show, "count_0");
    const std::vector<float> wholeDepth = sceneDepth();
    SyncValues.pl4_intensity = 300.0f;
    const Picture stepped = sceneAfterFrame(show, "count_300_first_frame");
    const std::vector<float> steppedDepth = sceneDepth();
    const Picture settled = sceneAfterFrame(show, "count_300_next_frame");
    const std::vector<float> settledDepth = sceneDepth();
    EXPECT_EQ(skullScene.skullDrawCount, 300);
    EXPECT_EQ(skullScene.jawDrawCount, 0);

    EXPECT_NEAR(covered(steppedDepth), covered(wholeDepth), covered(wholeDepth) / 50) << "the flat skull still whole";
    EXPECT_LT(covered(settledDepth), covered(wholeDepth) * 3 / 4) << "then 100 triangles of it";
    EXPECT_GT(covered(settledDepth), covered(wholeDepth) / 10);
    EXPECT_LT(wireframeFillAbove(stepped), wireframeFillAbove(whole) * 3 / 4) << "the wireframe at once";
    EXPECT_GT(wireframeFillAbove(stepped), wireframeFillAbove(whole) / 10);
    EXPECT_NEAR(wireframeFillAbove(settled), wireframeFillAbove(stepped), wireframeFillAbove(stepped) / 20);

    // A model without the skull's meshes draws nothing of them and says so once.
    Model* const skull = skullScene.skullModel;
    skullScene.skullModel = getModel("pelk");
    OutputCapture output;
    for (int frame = 0; frame < 2; ++frame) {
        sceneAfterFrame(show, "skull_missing");
        EXPECT_EQ(covered(sceneDepth()), 0);
    }
    const std::string printed = output.out();
    for (const char* mesh : {"\"ALL2.004\"", "\"ALL2.003\""}) {
        const std::string line = std::string("model pelk has no mesh ") + mesh;
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        EXPECT_EQ(printed.find(line), printed.rfind(line)) << "reported once";
    }
    EXPECT_EQ(skullScene.skullDrawCount, 0);
    skullScene.skullModel = skull;
}

// The graffiti pass draws over the whole render target at the render size, although the frame
// before left the window's larger viewport: a program painting its texture coordinates shows 0 at
// the bottom left and 1 at the top right of render target 2.
TEST(SkullScene, GraffitiPassCoversTheRenderTarget) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    TempDir dir;
    const auto coordinates = programFromSource(dir, "screenquad_vtx.glsl",
                                               "#version 330 core\nin vec2 TexCoords;\nout vec4 FragColor;\n"
                                               "void main() { FragColor = vec4(TexCoords, 0.0, 1.0); }\n");
    Shader* const graffiti = skullScene.graffitiShader;
    skullScene.graffitiShader = coordinates.get();
    setTracks();
    for (int frame = 0; frame < 2; ++frame) show.renderPart(part, musicSeconds, partSeconds);
    skullScene.graffitiShader = graffiti;
    EXPECT_TRUE(show.glErrors().empty());
    const Picture picture = show.target(2);
    const float pixel = 1.0f / static_cast<float>(picture.height);
    EXPECT_NEAR(picture.at(0, 0).r, 0.0f, pixel);
    EXPECT_NEAR(picture.at(0, 0).g, 0.0f, pixel);
    EXPECT_NEAR(picture.at(picture.width - 1, picture.height - 1).r, 1.0f, pixel);
    EXPECT_NEAR(picture.at(picture.width - 1, picture.height - 1).g, 1.0f, pixel);
}
