#pragma once
// A test that begins as if it ran alone in a new process: the engine's globals back to what a
// new process holds, whatever tests before it in this process left.

// The run values (tests/support/run_values.h), the lists a start fills, the programs, GL names,
// window and models of earlier contexts (kept reachable, as until a process's exit) and the sync
// device (forgotten, not deleted: their context has ended, and tests free their devices
// themselves), the audio library (closed, its handles and error as at a start), the random
// sequence (seeded afresh) and the image decoder's flip (off). The environment, working folder
// and signals are put back at each test's end (tests/support/process_put_back.h).
void beginAsNewProcess();
