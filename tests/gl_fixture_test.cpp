/*
 * Checks the test GL fixture: that its context is a core profile of at least 4.5, and that a clear
 * colour reads back the same in every pixel. It also checks that `OutputCapture` keeps standard
 * output and standard error apart, with `printf` and `cout` sharing the first.
 */
#include <gtest/gtest.h>

#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"

#include <iostream>

TEST(GlFixture, ContextIsCoreFourFiveOnLlvmpipe) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    GLint major = 0, minor = 0, profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Packs the version as a two-digit number, so 4.5 becomes 45; this holds while the minor
    // number stays below 10.
    EXPECT_GE(major * 10 + minor, 45);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
}

TEST(GlFixture, ClearColourReadsBackEverywhere) {
    GlTestContext gl(32, 16);
    ASSERT_TRUE(gl.ready()) << gl.error();
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels = readPixelsRgba8(0, 0, 32, 16);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        ASSERT_EQ(pixels[i], 255);
        // A green of 0.5 is 127.5 in 8 bits, so either 127 or 128 passes.
        ASSERT_NEAR(pixels[i + 1], 128, 1);
        ASSERT_EQ(pixels[i + 2], 0);
        ASSERT_EQ(pixels[i + 3], 255);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(OutputCaptureTest, SeparatesStandardOutputAndError) {
    OutputCapture capture;
    std::printf("to out\n");
    std::fprintf(stderr, "to err\n");
    std::cout << "stream out" << std::endl;
    // The `printf` and `cout` text appear in the order written.
    EXPECT_EQ(capture.out(), "to out\nstream out\n");
    EXPECT_EQ(capture.err(), "to err\n");
}
