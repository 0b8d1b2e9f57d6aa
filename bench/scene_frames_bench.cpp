// Every part's whole frame (frame driver, scene passes, post chain, final output) at the low
// render size, 900 x 506, with the stand-in show's tracks at the middle of the part, beside a
// single full-screen copy pass measured in the same run. Frames per second = 1 / time per frame.
//   LP_NUM_THREADS=8 xvfb-run -a build/bench/scene_frames_bench [--benchmark_filter=Part/16]
#include <benchmark/benchmark.h>

#include <memory>

#include "render/postprocess/post_processing.h"
#include "render/render_targets.h"
#include "sync/part_selection.h"
#include "tests/support/scene_harness.h"

namespace {

SceneHarness& show() {
    static std::unique_ptr<SceneHarness> harness = std::make_unique<SceneHarness>();
    return *harness;
}

void CopyPass(benchmark::State& state) {
    if (!show().ready()) return state.SkipWithError(show().error().c_str());
    show().renderStandinShow(16, 0.5);
    for (auto _ : state) {
        int bufferIterator = 0, textureIterator = 0;
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::PassThrough, fbos, rtTextures);
        glFinish();
    }
}
BENCHMARK(CopyPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void Part(benchmark::State& state) {
    if (!show().ready()) return state.SkipWithError(show().error().c_str());
    const int part = static_cast<int>(state.range(0));
    // The first frame compiles the part's programs.
    show().renderStandinShow(part, 0.5);
    glFinish();
    for (auto _ : state) {
        show().renderStandinShow(part, 0.5);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Part)->DenseRange(0, partCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
