#pragma once
// RUN_ALL_TESTS for our mains: a run with no test to run fails. A filter that matches nothing, or a
// shard left without a test, would otherwise pass with nothing checked.
int runTestsFailingWhenNoneRan();
