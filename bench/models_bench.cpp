// Loading the 18 shared models from the stand-in pack, beside the rest of the load it sits in:
// unpacking the pack and decoding the asset textures, measured in the same run. The "share"
// counter is the model import's part of the three together.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "assets/data_pack.h"
#include "render/asset_textures.h"
#include "render/model_registry.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"

namespace fs = std::filesystem;

namespace {

double secondsOf(void (*step)()) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void unpackPack() {
    if (!DataPack().unpack(CORVANEL_BINARY_DIR "/media/korrel.qm", true)) std::abort();
    decompressedPackPath = DataPack().packPath();
}

void loadTextures() {
    std::vector<GLuint> textures;
    loadAssetTextures(&textures);
}

void importModels() {
    loadModels(+[] { return true; });
}

void BM_LoadModels(benchmark::State& state) {
    GlTestContext gl;
    if (!gl.ready()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    double unpackSeconds = 0, textureSeconds = 0, modelSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        unpackSeconds += secondsOf(unpackPack);
        textureSeconds += secondsOf(loadTextures);
        state.ResumeTiming();
        modelSeconds += secondsOf(importModels);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["models_s"] = modelSeconds / runs;
    state.counters["unpack_s"] = unpackSeconds / runs;
    state.counters["textures_s"] = textureSeconds / runs;
    state.counters["share"] = modelSeconds / (modelSeconds + unpackSeconds + textureSeconds);
}

}  // namespace

BENCHMARK(BM_LoadModels)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "corvanel-models-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    ::setenv("TMPDIR", pattern.c_str(), 1);
    useDataPack = true;
    usePackedResources = true;
    benchmark::Initialize(&argc, argv);
    // The load prints a line per model and texture: the table goes to standard error instead.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return 0;
}
