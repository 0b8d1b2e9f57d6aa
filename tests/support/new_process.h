#pragma once
// A test that begins as if it ran alone in a new process: the engine's globals back to what a
// new process holds, whatever tests before it in this process left.

// The run values (tests/support/run_values.h), the lists a start fills, the programs, GL names,
// window and models of earlier contexts (kept reachable, as until a process's exit) and the sync device (forgotten, not deleted: their
// context has ended, and tests free their devices themselves), and the audio device (closed).
void beginAsNewProcess();
