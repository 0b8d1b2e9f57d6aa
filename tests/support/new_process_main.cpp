// The main of the test binary whose tests each run in a process of their own under ctest: every
// test begins as in a new process here too, so that the binary also passes run whole, in any
// order.
#include <gtest/gtest.h>

#include "tests/support/new_process.h"

namespace {
class EachTestAsInANewProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { beginAsNewProcess(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAsInANewProcess);
    return RUN_ALL_TESTS();
}
