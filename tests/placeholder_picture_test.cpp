/*
 * Checks that drawPlaceholderPicture for part 1 shows that part's colour in the window. It also
 * checks that, with renderTargetOverride set to the pre-render target, the colour lands in that
 * target and a window cleared to black stays black.
 */
#include <gtest/gtest.h>

#include "render/render_targets.h"
#include "scenes/placeholder_picture.h"
#include "tests/support/post_processing_fixture.h"

namespace {
constexpr int size = 128;

glm::vec4 windowPixel() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reads the window's centre pixel as 8-bit RGBA and scales it to 0..1.
    std::vector<unsigned char> pixel = readPixelsRgba8(size / 2, size / 2, 1, 1);
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}
}  // namespace

// part 1's colour is (0.1, 0.8, 0.1).
TEST(PlaceholderPicture, ShowsThePartColourInTheWindow) {
    PostProcessingFixture post(size, size, size, size);
    ASSERT_TRUE(post.ready());
    drawPlaceholderPicture(1, fbos, rtTextures);
    glm::vec4 shown = windowPixel();
    // The window is 8-bit, so this check allows 0.01; the float target below is held to 0.001.
    EXPECT_NEAR(shown.r, 0.1f, 0.01f);
    EXPECT_NEAR(shown.g, 0.8f, 0.01f);
}

TEST(PlaceholderPicture, PreRenderLeavesItsPictureInTheTargetAndNotInTheWindow) {
    PostProcessingFixture post(size, size, size, size);
    ASSERT_TRUE(post.ready());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    renderTargetOverride = preRenderTarget;
    drawPlaceholderPicture(1, fbos, rtTextures);
    renderTargetOverride = 0;

    glm::vec4 preRendered = post.target(preRenderTarget).at(size / 2, size / 2);
    EXPECT_NEAR(preRendered.r, 0.1f, 0.001f);
    EXPECT_NEAR(preRendered.g, 0.8f, 0.001f);
    EXPECT_EQ(windowPixel(), glm::vec4(0, 0, 0, 1));
}
