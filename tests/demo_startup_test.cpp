#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

#include "runtime/demo_startup.h"
#include "runtime/loading_screen.h"
#include "runtime/scene_list.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"

TEST(Banner, IsSixLinesOfSeventyThreeCharactersAndOneEmptyLine) {
    OutputCapture capture;
    printBanner();
    std::istringstream text(capture.out());
    std::string line;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(std::getline(text, line)) << i;
        EXPECT_EQ(line.size(), 73u) << i << ": " << line;
    }
    ASSERT_TRUE(std::getline(text, line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(std::getline(text, line)) << "nothing after the empty line";
    EXPECT_NE(capture.out().find("QM06 :: Corvanel"), std::string::npos);
}

// Mended fault: a quit request while loading waited until everything had loaded. SDL turns
// SIGTERM into a quit event; the next loading step sees it and stops, drawing nothing.
TEST(LoadingStep, AQuitRequestStopsTheLoadingAtTheNextStep) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    loadingStep = 5;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_FALSE(loadingProgressStep());
    EXPECT_EQ(loadingStep, 5);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_FALSE(addScene(nullptr));
    EXPECT_TRUE(demoParts.empty());
}
