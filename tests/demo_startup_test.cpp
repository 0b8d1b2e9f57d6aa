#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runtime/demo_startup.h"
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
