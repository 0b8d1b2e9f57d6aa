// The main of the test binaries whose tests share one started show or engine
// (SceneHarness::shared()): what a test changes in its process beyond the show is put back at its
// end, whichever test runs next.
#include <gtest/gtest.h>

#include "tests/support/process_put_back.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestLeavesTheProcessAsItFoundIt);
    return RUN_ALL_TESTS();
}
