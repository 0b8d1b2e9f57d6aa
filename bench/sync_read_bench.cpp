// readSyncTracks over the stand-in show's 148 tracks at rows across the whole song.
// Target: at most 5 microseconds and no allocation per frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "sync/sync_tracks.h"

namespace {

std::atomic<long> allocations{0};

constexpr double songRows = 20.0 * rowsPerSecond;

// Registration prints a few lines per track; keep the benchmark's report readable.
bool registerStandinTracksQuietly() {
    std::fflush(stdout);
    const int savedOut = dup(1);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    const bool ready = chdir(CORVANEL_BINARY_DIR) == 0 && initSync("media/tracks/sync") == 0;
    if (ready) registerSyncTracks();
    std::fflush(stdout);
    dup2(savedOut, 1);
    close(devNull);
    close(savedOut);
    return ready;
}

void BM_ReadSyncTracks(benchmark::State& state) {
    // About 60 frames a second over the song, wrapping around.
    const double rowsPerFrame = rowsPerSecond / 60.0;
    double row = 0;
    const long allocationsBefore = allocations.load();
    for (auto _ : state) {
        readSyncTracks(row);
        benchmark::DoNotOptimize(SyncValues);
        row += rowsPerFrame;
        if (row > songRows) row = 0;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore) / state.iterations());
}
BENCHMARK(BM_ReadSyncTracks);

}  // namespace

// Every allocation of the process is counted.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the free of memory from this malloc-backed operator new for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

int main(int argc, char** argv) {
    if (!registerStandinTracksQuietly()) {
        std::fprintf(stderr, "Cannot open the stand-in tracks under %s/media/tracks\n", CORVANEL_BINARY_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sync_free_device(syncDevice);
    return 0;
}
