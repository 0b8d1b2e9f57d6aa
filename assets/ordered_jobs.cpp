/*
 * Keeps a per-thread worker mark and counts the CPUs this process may run on.
 */
#include "assets/ordered_jobs.h"

#include <sched.h>

namespace {
thread_local bool workerThread = false;
}

bool onWorkerThread() { return workerThread; }

void markWorkerThread() { workerThread = true; }

unsigned workerThreadCount() {
    cpu_set_t allowed;
    // If the affinity query fails, the hardware count is used instead, raised to 1 because it may
    // report 0.
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
}
