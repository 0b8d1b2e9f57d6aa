/*
 * Runs the demo's startup loading in a 200 by 100 test window and checks what it leaves behind.
 * loadScenes and then loadPostProcessingAndTextures advance the shared loadingStep counter, fill
 * demoParts in part order, and create the scene framebuffer and the fbos list. Between them they
 * also leave the loading bar drawn in the back buffer. mainWindow, the start values, the
 * RenderParams sizes and the loading texture must all be set before loadScenes runs.
 */
#include <gtest/gtest.h>

#include "render/model.h"
#include "render/model_registry.h"
#include "render/shader.h"
#include "runtime/demo_startup.h"
#include "assets/demo_state.h"
#include "runtime/loading_screen.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/scene_list.h"
#include "runtime/window.h"
#include "scenes/corvanel_dancer_room_scene2.h"
#include "scenes/korrel_intro_screen.h"
#include "scenes/corvanel_title.h"
#include "tests/support/gl_test_context.h"

namespace {
constexpr int width = 200;
constexpr int height = 100;

// Counts the pixels in row y whose three channels are equal and 178 or 179. Because the picture
// behind the bar is black, only bar pixels can match. readPixelsRgba8 returns 4 bytes per pixel,
// so pixel x starts at x * 4.
int greyWidthOfRow(int y) {
    std::vector<unsigned char> row = readPixelsRgba8(0, y, width, 1);
    int count = 0;
    for (int x = 0; x < width; ++x) {
        int r = row[x * 4], g = row[x * 4 + 1], b = row[x * 4 + 2];
        count += r == g && g == b && (r == 178 || r == 179);
    }
    return count;
}
}  // namespace

// The whole loading sequence in a test window: the bar's steps, the scene order and the bar drawn.
TEST(SceneLoading, TakesThirtyNineStepsAndAddsTheScenesInPartOrder) {
    GlTestContext gl(width, height);
    ASSERT_TRUE(gl.ready()) << gl.error();
    mainWindow = gl.window();
    setStartValues();
    RenderParams.windowWidth = width;
    RenderParams.windowHeight = height;
    RenderParams.renderWidth = 90;
    RenderParams.renderHeight = 50;
    EXPECT_EQ(maxLoadingSteps, 42);

    // A black picture: the bar is the only grey.
    glGenTextures(1, &loadingTexture);
    glActiveTexture(GL_TEXTURE0 + loadingTexture);
    glBindTexture(GL_TEXTURE_2D, loadingTexture);
    const unsigned char black[4] = {0, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
    // The default minification filter expects mipmaps, so a texture with only level 0 would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    loadScenes();
    EXPECT_EQ(loadingStep, 36);
    ASSERT_EQ(demoParts.size(), 18u);
    EXPECT_EQ(demoParts[0], &titleScene);
    EXPECT_EQ(demoParts[13], &dancerRoomScene);
    EXPECT_EQ(demoParts[16], &korrelIntroScreen);
    EXPECT_NE(sceneFramebuffer, 0u);
    EXPECT_FLOAT_EQ(RenderParams.u_dof_threshold, 1.023f) << "part 15's value holds for the show";

    loadPostProcessingAndTextures();
    EXPECT_EQ(loadingStep, 39);
    EXPECT_EQ(fbos.size(), 19u);

    glReadBuffer(GL_BACK);
    int expected = 0;
    // The bar is centred, with a half-width of 0.47 of the window times 39 of 41. For a 200-pixel
    // window, 0.47 * 39 / 41 * 200 is about 89.4, so the pixel centres 11.5 to 188.5 fall inside
    // and 178 pixels are expected.
    double halfWidth = 0.47 * 39 / 41.0 * width;
    for (int x = 0; x < width; ++x) expected += std::abs(x + 0.5 - width / 2.0) < halfWidth;
    // Rows count up from the bottom of the back buffer, so row 21 lies in the lower part of the
    // window. The middle row 50 must hold no grey at all.
    EXPECT_EQ(greyWidthOfRow(21), expected) << "the bar ends at 39 of 41";
    EXPECT_EQ(greyWidthOfRow(50), 0);
    // Clears both resource flags so that later tests in the same process start with them off.
    usePackedResources = useDataPack = false;
    // The show keeps its models for the whole run; a test hands them back.
    for (auto& [key, model] : modelRegistry) delete model;
    modelRegistry.clear();
}
