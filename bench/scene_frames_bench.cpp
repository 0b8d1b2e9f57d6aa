// The whole stand-in show frame by frame at the low render size, 900 x 506: every sync row of every
// part with the part's own tracks, through the frame driver (pre-renders, scene passes, post chain,
// final output into the 1280 x 720 window; no buffer swap). Per part the median and 95th-percentile
// frame time and frames per second, beside one full-screen copy pass measured just before the part
// in the same run, so a busy machine shows as a slower copy pass rather than as slower parts.
//   LP_NUM_THREADS=8 xvfb-run -a build/bench/scene_frames_bench [--benchmark_filter='CopyPass|Part/16$']
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "sync/part_selection.h"
#include "tests/support/scene_harness.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sweeps over the part's rows that are timed; one more before them compiles what the frames draw.
constexpr int timedSweeps = 3;
constexpr int copyPassSamples = 31;

SceneHarness& show() {
    static std::unique_ptr<SceneHarness> harness = std::make_unique<SceneHarness>();
    return *harness;
}

template <typename Draw>
double secondsOf(Draw draw) {
    const Clock::time_point start = Clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The value below which that share of the sorted samples lies (nearest rank).
double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::max<std::size_t>(rank, 1) - 1];
}

void copyPass() {
    int bufferIterator = 0, textureIterator = 0;
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::PassThrough, fbos, rtTextures);
}

double copyPassMedian() {
    std::vector<double> samples;
    for (int i = 0; i < copyPassSamples; ++i) samples.push_back(secondsOf(copyPass));
    return percentile(samples, 0.5);
}

void CopyPass(benchmark::State& state) {
    if (!show().ready()) return state.SkipWithError(show().error().c_str());
    show().renderStandinShow(16, 0.5);
    for (auto _ : state) state.SetIterationTime(secondsOf(copyPass));
}
BENCHMARK(CopyPass)->UseManualTime()->Unit(benchmark::kMillisecond);

void Part(benchmark::State& state) {
    if (!show().ready()) return state.SkipWithError(show().error().c_str());
    const int part = static_cast<int>(state.range(0));
    const int rows = SceneHarness::standinShowRows(part);
    auto frameAt = [part, rows](int row) {
        return secondsOf([&] { show().renderStandinShow(part, row / static_cast<double>(rows - 1)); });
    };
    for (int row = 0; row < rows; ++row) frameAt(row);
    for (auto _ : state) {
        const double copy = copyPassMedian();
        std::vector<double> frames;
        for (int sweep = 0; sweep < timedSweeps; ++sweep) {
            for (int row = 0; row < rows; ++row) frames.push_back(frameAt(row));
        }
        const double median = percentile(frames, 0.5);
        const double p95 = percentile(frames, 0.95);
        state.SetIterationTime(median);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = median * 1e3;
        state.counters["p95_ms"] = p95 * 1e3;
        state.counters["fps"] = 1.0 / median;
        state.counters["copy_ms"] = copy * 1e3;
        state.counters["median_copies"] = median / copy;
        state.counters["p95_copies"] = p95 / copy;
    }
}
BENCHMARK(Part)->DenseRange(0, partCount - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
