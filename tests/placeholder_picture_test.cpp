#include <gtest/gtest.h>

#include "render/render_targets.h"
#include "scenes/placeholder_picture.h"
#include "tests/support/post_processing_fixture.h"

namespace {
constexpr int size = 128;
}  // namespace

// Part 1's colour is (0.1, 0.8, 0.1); the window is left alone.
TEST(PlaceholderPicture, FillsTheTargetWithThePartColour) {
    PostProcessingFixture post(size, size, size, size);
    ASSERT_TRUE(post.ready());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    drawPlaceholderPicture(1, fbos[3]);

    glm::vec4 drawn = post.target(3).at(size / 2, size / 2);
    EXPECT_NEAR(drawn.r, 0.1f, 0.001f);
    EXPECT_NEAR(drawn.g, 0.8f, 0.001f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<unsigned char> window = readPixelsRgba8(size / 2, size / 2, 1, 1);
    EXPECT_EQ(window[1], 0) << "nothing reaches the window";
}
