// What every part's frame shares: texture binding once, the post-effect chain with its
// conditional steps, the ray-march pass, render target 18 and the program-wide values.
#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "assets/demo_state.h"
#include "render/asset_textures.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "render/quaternion_camera.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "runtime/scene_list.h"
#include "scenes/base/ray_march_pass.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/marker_program.h"
#include "tests/support/scene_harness.h"
#include "tests/support/temp_dir.h"

namespace {
// Builds the trace and case name from the part and the step, e.g. part 3 with "bloom" gives
// "part3_bloom".
std::string markerCase(int part, const char* step) { return "part" + std::to_string(part) + "_" + step; }

// The parts whose chain has the slicer and those whose chain has the cross-fade; the test below
// expects the marker in the window in exactly these parts and in no other.
const std::set<int> partsWithSlicer{0, 1, 2, 3, 4, 5, 7, 11, 12, 13, 15, 17};
const std::set<int> partsWithCrossfade{0, 12, 16, 17};
}  // namespace

// With every track at 0 each part runs its bloom and its FXAA.
TEST(SceneFrame, EveryPartRunsBloomAndFxaa) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    TempDir dir;
    // The marker lives for one pass of the outer loop, so all the parts are checked under the
    // bloom marker before the FXAA marker is made.
    for (auto [name, program] : {std::pair{"bloom", &bloomCompositionShader}, {"fxaa", &fxaaShader}}) {
        MarkerProgram marker(program, dir);
        for (int part = 0; part < partCount; ++part) {
            SCOPED_TRACE(markerCase(part, name));
            // Every track back to 0 before each part, so no value left by the part before gates a
            // step.
            show.clearTracks();
            show.renderPart(part, 2.0f, 1.0f);
            EXPECT_TRUE(markerReachedWindow(show.window()));
            EXPECT_TRUE(show.glErrors().empty());
        }
    }
}

// The slicer runs only while postprocess:slice is above 0, the cross-fade only while
// postprocess:crossfade is above 0, each in the parts whose chain has it.
TEST(SceneFrame, SlicerAndCrossfadeRunOnlyWhenTheirTrackIsAboveZero) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    TempDir dir;
    struct Case {
        const char* name;
        float slice;
        float crossfade;
        const std::set<int>& partsShowingMarker;
    };
    // Case holds a reference to its set, so this empty set is declared before the loop and
    // outlives every case that names it.
    const std::set<int> none;
    // Both markers stay for all three cases: with both tracks at 0, neither may reach the window
    // in any part.
    MarkerProgram slicer(&slicerShader, dir);
    MarkerProgram crossfade(&crossfadeShader, dir);
    // With slice at 0.5, part 7 must show the slicer marker and part 6 must not; with cross-fade
    // at 1, only parts 0, 12, 16 and 17 may show the cross-fade marker.
    for (const Case& c : {Case{"tracks_at_0", 0.0f, 0.0f, none}, Case{"slice_half", 0.5f, 0.0f, partsWithSlicer},
                          Case{"crossfade_1", 0.0f, 1.0f, partsWithCrossfade}}) {
        for (int part = 0; part < partCount; ++part) {
            SCOPED_TRACE(markerCase(part, c.name));
            show.clearTracks();
            SyncValues.slice = c.slice;
            SyncValues.crossfade = c.crossfade;
            show.renderPart(part, 2.0f, 1.0f);
            EXPECT_EQ(markerReachedWindow(show.window()), c.partsShowingMarker.count(part) > 0);
        }
    }
}

// Asset textures go to their units once: a later render leaves a unit that was changed since alone.
TEST(SceneFrame, ASecondBindTexturesBindsNothingAndTheSharedValuesHoldInEveryPart) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();

    // Rendering part 16 once binds its asset textures first, so the bindTextures call below is a
    // second one.
    show.renderPart(16, 1.0f, 1.0f);
    const GLuint introImage = assetTextures[62];
    glActiveTexture(GL_TEXTURE0 + introImage);
    // Puts another texture on that unit; if the second bindTextures bound anything, the check
    // below would see the image again instead of render target 3.
    glBindTexture(GL_TEXTURE_2D, rtTextures[3]);
    demoParts[16]->bindTextures(assetTextures);
    GLint bound = 0;
    glActiveTexture(GL_TEXTURE0 + introImage);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), rtTextures[3]);
    // Puts the image back on its unit, since the harness is shared and the later renders read it
    // there.
    glBindTexture(GL_TEXTURE_2D, introImage);

    for (int part = 0; part < partCount; ++part) {
        SCOPED_TRACE(part);
        show.renderPart(part, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(RenderParams.u_dof_threshold, 1.023f);
        EXPECT_FLOAT_EQ(RenderParams.u_coc, 0.03f);
        EXPECT_FALSE(useBloomBrightPass);
    }
}

// The camera form sends the tracks' camera: at 0 the view and its inverse are the identity and
// the camera sits at the origin; another render aspect changes only the projection.
TEST(RayMarchPass, TrackCameraAtZeroIsTheIdentityAndTheAspectOnlyMovesTheProjection) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    TempDir dir;
    // The shader adds every uniform into its output so that none goes unused; the GLSL compiler
    // could drop an unused uniform, and its location would then read as -1.
    std::unique_ptr<Shader> program = programFromSource(
        dir, "raymarch_cam.vs",
        "#version 450 core\nout vec4 FragColor;\nuniform mat4 invView; uniform mat4 invProjection; uniform mat4 projection;\n"
        "uniform mat4 modelView; uniform vec3 cameraPos; uniform float u_clipNear; uniform float u_clipFar;\n"
        "void main() { FragColor = vec4(invView[0][0] + invProjection[0][0] + projection[0][0] + modelView[0][0],"
        " cameraPos.x + u_clipNear + u_clipFar, 0.0, 1.0); }\n");
    auto uniforms = [&](const char* name) {
        // Starts at zero, not the identity, so a read that fails cannot pass the identity checks
        // below; the -1 starts below do the same for the zero camera position.
        glm::mat4 value(0.0f);
        glGetUniformfv(program->program, glGetUniformLocation(program->program, name), glm::value_ptr(value));
        return value;
    };
    auto vec3Uniform = [&](const char* name) {
        glm::vec3 value(-1.0f);
        glGetUniformfv(program->program, glGetUniformLocation(program->program, name), glm::value_ptr(value));
        return value;
    };
    auto floatUniform = [&](const char* name) {
        float value = -1.0f;
        glGetUniformfv(program->program, glGetUniformLocation(program->program, name), &value);
        return value;
    };

    show.clearTracks();
    // trackCamera reads RenderParams, so the zeroed tracks are copied there first.
    copySyncValues(SyncValues, RenderParams);
    beginCameraRayMarch(program.get(), trackCamera(), glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(uniforms("invView"), glm::mat4(1.0f));
    EXPECT_EQ(uniforms("modelView"), glm::mat4(1.0f));
    EXPECT_EQ(vec3Uniform("cameraPos"), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(floatUniform("u_clipNear"), 0.1f);
    EXPECT_FLOAT_EQ(floatUniform("u_clipFar"), 100.0f);
    const glm::mat4 wideProjection = uniforms("projection");

    // With the width at 506, equal to the target's height, the aspect is 1, so the projection
    // scales x and y alike.
    RenderParams.renderWidth = 506;
    beginCameraRayMarch(program.get(), trackCamera(), glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    // The width goes back at once: the uniforms were already sent, and later renders share
    // RenderParams.
    RenderParams.renderWidth = 900;
    EXPECT_EQ(uniforms("invView"), glm::mat4(1.0f));
    EXPECT_NE(uniforms("projection"), wideProjection);
    EXPECT_FLOAT_EQ(uniforms("projection")[0][0], uniforms("projection")[1][1]) << "a square target";
    // In a perspective projection and its inverse the x scales are reciprocal, so their product is
    // 1.
    EXPECT_FLOAT_EQ(uniforms("invProjection")[0][0] * uniforms("projection")[0][0], 1.0f);

    // An offset of (1, 2, -3) must reach cameraPos unchanged, while the inverse view's last column
    // holds its negation, (-1, -2, 3).
    RenderParams.cameraOffset = glm::vec3(1.0f, 2.0f, -3.0f);
    beginCameraRayMarch(program.get(), trackCamera(), glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(vec3Uniform("cameraPos"), glm::vec3(1.0f, 2.0f, -3.0f)) << "the offset itself";
    EXPECT_EQ(uniforms("invView")[3], glm::vec4(-1.0f, -2.0f, 3.0f, 1.0f));
}
