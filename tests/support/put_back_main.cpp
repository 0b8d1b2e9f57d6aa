// The main of the test binaries whose tests do not each begin as in a new process (those sharing
// one started show or engine, SceneHarness::shared(), and the runs of the real program): what a
// test changes in its process beyond the show is put back at its end, whichever test runs next.
#include <gtest/gtest.h>

#include "tests/support/process_put_back.h"
#include "tests/support/run_tests.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestLeavesTheProcessAsItFoundIt);
    return runTestsFailingWhenNoneRan();
}
