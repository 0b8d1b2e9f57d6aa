// The main of the test binary whose tests would each want a process of their own: every test
// begins as in a new process instead, so that many run in one process, in any order.
#include <gtest/gtest.h>

#include "runtime/library_hold.h"
#include "tests/support/new_process.h"
#include "tests/support/process_put_back.h"
#include "tests/support/run_tests.h"

namespace {
class EachTestAsInANewProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { beginAsNewProcess(); }
    // A library a test loaded stays, as in its process until exit, for the leak check.
    void OnTestEnd(const testing::TestInfo&) override { holdLibrariesUntilExit(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAsInANewProcess);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestLeavesTheProcessAsItFoundIt);
    return runTestsFailingWhenNoneRan();
}
