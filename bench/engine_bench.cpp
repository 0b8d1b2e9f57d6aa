// Start-up to the first show frame at mode=low, stage by stage, and the engine's own work per frame
// (track reads, music clock, audio analysis, render parameters, audio texture upload) with scenes
// that draw nothing. Runs in a private folder with the stand-in pack and tracks. Once per llvmpipe
// thread count:
//   LP_NUM_THREADS=8 xvfb-run -a build/bench/engine_bench
//   LP_NUM_THREADS=2 xvfb-run -a build/bench/engine_bench
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <cstdlib>
#include <unistd.h>

#include "runtime/demo_settings.h"
#include "runtime/demo_startup.h"
#include "runtime/frame_driver.h"
#include "runtime/loading_screen.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/scene_list.h"
#include "sync/sync_tracks.h"
#include "runtime/window.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool loaded = false;

void prepareFolder() {
    fs::path folder = fs::temp_directory_path() / ("corvanel_engine_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::path media = fs::path(CORVANEL_BINARY_DIR) / "media";
    fs::copy_file(media / "korrel.qm", folder / "korrel.qm", fs::copy_options::overwrite_existing);
    fs::copy(media / "tracks", folder / "tracks",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(folder / "tmp");
    setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    fs::current_path(folder);
}

// Program objects that exist: GL hands their names out from 1 upward.
int programCount() {
    int count = 0;
    for (GLuint name = 1; name < 4096; ++name) count += glIsProgram(name) ? 1 : 0;
    return count;
}

// Once per process: the loading is global state that is made once. The stages are runDemo's, in
// its order; llvmpipe reads LP_NUM_THREADS when the context is made, so a figure for another
// thread count needs a run of its own.
void LoadToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        prepareFolder();
        Clock::time_point start = Clock::now();
        Clock::time_point stage = start;
        auto lap = [&](const char* name) {
            state.counters[name] = since(stage);
            stage = Clock::now();
        };
        char program[] = "corvanel", windowed[] = "windowed", low[] = "mode=low";
        char* argv[] = {program, windowed, low};
        setStartValues();
        settleSettings(3, argv);
        if (!initWindow()) {
            state.SkipWithError("no window");
            return;
        }
        lap("1_window_s");
        if (!unpackDataPack()) {
            state.SkipWithError("no pack");
            return;
        }
        lap("2_unpacking_s");
        loadLoadingTexture();
        loadLoadingScreenAndModels();
        lap("3_models_s");
        initScenes();
        lap("4_scenes_s");
        loadPostProcessing();
        lap("5_postprocess_shaders_s");
        loadTexturesAndTargets();
        lap("6_textures_targets_s");
        if (!openMusicAndSync()) {
            state.SkipWithError("no music or tracks");
            return;
        }
        enterDisplayMode();
        BASS_ChannelPlay(musicStream, false);
        lap("7_music_sync_s");
        readSyncTracks(musicRow(musicStream));
        updateMusicTime();
        renderFrame();
        SDL_GL_SwapWindow(mainWindow);
        glFinish();
        lap("8_first_frame_s");
        state.SetIterationTime(since(start));
        state.counters["programs"] = programCount();
        const char* llvmpipeThreads = std::getenv("LP_NUM_THREADS");
        state.counters["llvmpipe_threads"] = llvmpipeThreads ? std::atoi(llvmpipeThreads) : 0;
        loaded = true;
    }
}
BENCHMARK(LoadToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

class QuietScene : public BaseDemoScreen {};

// Everything a frame does besides the scene's own drawing and the buffer swap.
void EngineFrameWork(benchmark::State& state) {
    if (!loaded) {
        state.SkipWithError("the loading benchmark did not run");
        return;
    }
    std::vector<std::unique_ptr<QuietScene>> quiet;
    std::vector<BaseDemoScreen*> show = demoParts;
    demoParts.clear();
    for (int i = 0; i < 18; ++i) {
        quiet.push_back(std::make_unique<QuietScene>());
        demoParts.push_back(quiet.back().get());
    }
    for (auto _ : state) {
        readSyncTracks(musicRow(musicStream));
        updateMusicTime();
        activePart = activePartFrom(SyncValues);
        partTime = partTimeFrom(SyncValues);
        renderFrame();
    }
    glFinish();
    demoParts = show;
}
BENCHMARK(EngineFrameWork)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
