// The loading screen as the start draws it: the stand-in pack's loading picture over the window.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "runtime/loading_screen.h"
#include "runtime/window.h"
#include "tests/support/scene_harness.h"

namespace {
// The mean colour of a band across the whole picture, between two heights counted from the top
// as shares of its height.
glm::vec3 band(const Picture& picture, double fromTop, double toTop) {
    const auto row = [&](double share) { return static_cast<int>((1.0 - share) * picture.height); };
    return glm::vec3(picture.mean(0, row(toTop), picture.width, row(fromTop)));
}

float largestChannelApart(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 apart = glm::abs(a - b);
    return glm::max(apart.r, glm::max(apart.g, apart.b));
}
}  // namespace

// The picture is decoded with its rows flipped, bottom row first as GL textures hold them: its top
// shows at the top of the window. The stand-in picture is purple at the top and olive at the
// bottom, inside a pink frame.
TEST(LoadingScreen, ShowsThePictureUpright) {
    SceneHarness& show = SceneHarness::shared();
    ASSERT_TRUE(show.ready()) << show.error();
    const Picture file = readPng(CORVANEL_BINARY_DIR "/media/source/texture/vhs_loading.png");
    ASSERT_FALSE(file.pixels.empty());

    drawLoadingScreen(0, maxLoadingSteps, loadingTexture, loadingShader, loadingQuad, mainWindow);
    const Picture window = show.window();
    show.screenshot(window, "loading_screen", "progress_0");

    const struct {
        const char* where;
        double fromTop, toTop;
    } bands[] = {{"top", 0.05, 0.15}, {"bottom", 0.85, 0.95}};
    const glm::vec3 fileTop = band(file, 0.05, 0.15), fileBottom = band(file, 0.85, 0.95);
    ASSERT_GT(largestChannelApart(fileTop, fileBottom), 0.15f) << "the picture's top and bottom must differ";
    for (const auto& b : bands) {
        SCOPED_TRACE(b.where);
        EXPECT_LT(largestChannelApart(band(window, b.fromTop, b.toTop), band(file, b.fromTop, b.toTop)), 0.03f);
    }
}
