// One scene's post-processing chain (bloom, FXAA, super glitch, chroma blur, final output) at the
// lowest render size, beside a single full-screen copy pass (the floor) measured in the same run.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <vector>

#include "render/postprocess/post_processing.h"
#include "assets/demo_state.h"
#include "render/render_params.h"
#include "render/render_targets.h"

namespace {

constexpr int width = 900, height = 506;

// Hidden window with its context, the render targets and the post-processing module; a picture
// with some structure in target 0.
bool setUpPostProcessing() {
    static const bool ready = [] {
        if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !SDL_GL_CreateContext(window)) return false;
        glewExperimental = GL_TRUE;
        if (glewInit() != GLEW_OK) return false;
        glGetError();
        usePackedResources = true;
        RenderParams.renderWidth = RenderParams.windowWidth = width;
        RenderParams.renderHeight = RenderParams.windowHeight = height;
        RenderParams.u_bloom_bright_factor = 1.0f;
        RenderParams.u_bloom_mix = 0.4f;
        createRenderTargets(width, height);
        initPostProcessing();
        loadPostProcessShaders();
        std::vector<float> picture;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.insert(picture.end(), {x / float(width), y / float(height), ((x ^ y) & 31) / 31.0f, 1.0f});
            }
        }
        glTextureSubImage2D(rtTextures[0], 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, picture.data());
        glViewport(0, 0, width, height);
        return true;
    }();
    return ready;
}

void copyPass() {
    int bufferIterator = 0, textureIterator = 0;
    applyPostEffect(&bufferIterator, &textureIterator, PostEffect::PassThrough, fbos, rtTextures);
    glFinish();
}

void fullChain() {
    int bufferIterator = 0, textureIterator = 0;
    for (PostEffectType type : {PostEffect::Bloom, PostEffect::Fxaa, PostEffect::SuperGlitch, PostEffect::ChromaBlur}) {
        applyPostEffect(&bufferIterator, &textureIterator, type, fbos, rtTextures);
    }
    renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
    glViewport(0, 0, width, height);  // as the next frame's scene would
    glFinish();
}

double copyPassSeconds = 0;

// Seconds per call, over a timed loop after one untimed call that compiles the programs.
template <void (*frame)()>
void runFrames(benchmark::State& state, double* secondsPerFrame) {
    if (!setUpPostProcessing()) return state.SkipWithError("no GL context");
    frame();
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    *secondsPerFrame = total / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CopyPass(benchmark::State& state) { runFrames<copyPass>(state, &copyPassSeconds); }

// Target: the chain costs at most 10 copy passes.
void BM_FullChain(benchmark::State& state) {
    double chainSeconds = 0;
    runFrames<fullChain>(state, &chainSeconds);
    if (copyPassSeconds > 0) state.counters["copy_passes"] = chainSeconds / copyPassSeconds;
}

}  // namespace

BENCHMARK(BM_CopyPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullChain)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
