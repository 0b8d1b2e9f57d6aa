// One scene's post-processing chain (bloom, FXAA, super glitch, chroma blur, final output) at the
// lowest render size, beside a single full-screen copy pass (the floor) measured in the same run,
// and the chain step by step: where its time goes. The track values are the stand-in show's
// resting ones (bloom type 1, mix 0.4, lens dirt 0.3, TV noise 0.05; chroma and glitch unkeyed).
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/postprocess/bloom_passes.h"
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
        RenderParams.u_bloom_type = 1;
        RenderParams.u_lens_dirt_intensity = 0.3f;
        RenderParams.u_use_lens_dirt = true;
        RenderParams.u_tv_noise = 0.05f;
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
        // A lens-dirt image the size of the show's.
        glCreateTextures(GL_TEXTURE_2D, 1, &lensDirtTexture);
        glTextureStorage2D(lensDirtTexture, 1, GL_RGBA8, 1920, 1080);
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

using Step = std::pair<const char*, std::function<void()>>;

// The chain's steps, each timed alone; every step reads what the one before it left.
std::vector<Step> chainSteps() {
    static int bufferIterator = 0, textureIterator = 0;
    auto effect = [](PostEffectType type) {
        return [type] { applyPostEffect(&bufferIterator, &textureIterator, type, fbos, rtTextures); };
    };
    std::vector<Step> steps;
    for (unsigned k = 1; k <= 6; ++k) {
        static const char* const names[] = {"bloom_level1", "bloom_level2", "bloom_level3",
                                            "bloom_level4", "bloom_level5", "bloom_level6"};
        const int level = 5 + static_cast<int>(k);
        steps.emplace_back(names[k - 1], [k, level] { bloomBlurPass(level, k == 1 ? 0 : level - 1, 11 + k, 1u << k, fbos, rtTextures); });
    }
    steps.emplace_back("bloom_whole", [] {
        bufferIterator = textureIterator = 0;
        applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    });
    steps.emplace_back("fxaa", effect(PostEffect::Fxaa));
    steps.emplace_back("super_glitch", effect(PostEffect::SuperGlitch));
    steps.emplace_back("chroma_blur", effect(PostEffect::ChromaBlur));
    steps.emplace_back("final_output", [] {
        renderFinalOutput(bufferIterator, textureIterator, fbos, rtTextures, 0);
        glViewport(0, 0, width, height);
    });
    return steps;
}

// Each step in milliseconds and in copy passes; the bloom levels are part of bloom_whole, which
// adds the composition (bloom_composition: bloom_whole less the levels).
void BM_ChainSteps(benchmark::State& state) {
    if (!setUpPostProcessing()) return state.SkipWithError("no GL context");
    const std::vector<Step> steps = chainSteps();
    std::vector<double> totals(steps.size(), 0.0);
    for (const Step& step : steps) step.second();
    glFinish();
    for (auto _ : state) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto start = std::chrono::steady_clock::now();
            steps[i].second();
            glFinish();
            totals[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    auto report = [&](const std::string& name, double seconds) {
        state.counters[name + "_ms"] = seconds / iterations * 1e3;
        if (copyPassSeconds > 0) state.counters[name + "_copies"] = seconds / iterations / copyPassSeconds;
    };
    double levels = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        report(steps[i].first, totals[i]);
        if (i < 6) levels += totals[i];
    }
    // The bloom's composition pass, and what else the bloom spends beside its levels.
    report("bloom_composition", totals[6] - levels);
}

}  // namespace

BENCHMARK(BM_CopyPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullChain)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainSteps)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
