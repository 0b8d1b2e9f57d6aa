/*
 * Runs every test, then turns a run in which GoogleTest selected no test into a failure, printing
 * the active filter.
 */
#include "tests/support/run_tests.h"

#include <gtest/gtest.h>

#include <cstdio>

int runTestsFailingWhenNoneRan() {
    const int status = RUN_ALL_TESTS();
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 0) return status;
    std::fprintf(stderr, "No test ran (filter \"%s\"): a run that checks nothing fails.\n",
                 testing::GTEST_FLAG(filter).c_str());
    return 1;
}
