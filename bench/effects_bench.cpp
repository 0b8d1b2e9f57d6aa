// Cost of each picture-effect pass at the smallest render size, in copy passes measured in the
// same run: a copy pass is the pass-through program, one texture read per pixel.
// Run under a display, e.g. xvfb-run -a build/bench/effects_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"

namespace {
constexpr int width = 900;
constexpr int height = 506;

const char* const programs[] = {
    "chromablur.frag", "pp_glitcher.frag", "artifacts2.glsl", "fxaa3.fs",     "bright.glsl",
    "flipx.glsl",      "flipy.glsl",       "new_dof.fs",      "fastblur.glsl", "bokeh.glsl",
    "none.glsl",       "pixelate.fs",      "mirror.glsl",     "simple_blur.frag", "godblur.glsl",
    "super_glitch.fs", "slicer.glsl",      "facet.glsl",      "fisheye.glsl",
};

// One context, target and input picture for the whole run.
struct Bench {
    GlTestContext gl{64, 64};
    EffectPass pass{width, height};
    std::map<std::string, GLuint> samplers;
    std::unique_ptr<Shader> copy;

    Bench() {
        if (!gl.ready()) return;
        samplers["renderTexture"] = pass.addTexture(randomPicture(width, height, 5, 0.0f, 1.0f));
        samplers["rgbaNoise"] = pass.addTexture(randomPicture(256, 256, 6, 0.0f, 1.0f), GL_REPEAT);
        copy = EffectPass::program("none.glsl");
    }
};

Bench& bench() {
    static Bench instance;
    return instance;
}

// Values that make every effect do its full work.
void effectUniforms(Shader& shader) {
    shader.setFloat("time", 7.85f);  // the glitcher's peak
    shader.setFloat("u_chroma", 1.0f);
    shader.setFloat("glitch_amount", 1.0f);
    shader.setFloat("u_facet_intensity", 0.05f);
    shader.setFloat("u_slice", 8.0f);
    shader.setFloat("u_bloom_bright_threshold", 0.3f);
    shader.setFloat("lightAdd", 0.5f);
}

// Seconds per pass, averaged over a batch of passes that ends when the GPU has finished them.
double secondsPerPass(Shader& shader, int passes) {
    Bench& b = bench();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < passes; ++i) b.pass.draw(shader, b.samplers, effectUniforms);
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / passes;
}

void BM_EffectPass(benchmark::State& state) {
    Bench& b = bench();
    if (!b.gl.ready()) return state.SkipWithError(b.gl.error().c_str());
    const char* file = programs[state.range(0)];
    state.SetLabel(file);
    std::unique_ptr<Shader> shader = EffectPass::program(file);
    secondsPerPass(*shader, 1);  // the first draw compiles the program for the driver
    secondsPerPass(*b.copy, 1);
    // Copy batches alternate with the effect's, so both see the same machine load.
    constexpr int batch = 4;
    double effectSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        copySeconds += secondsPerPass(*b.copy, batch);
        double seconds = secondsPerPass(*shader, batch);
        state.SetIterationTime(seconds);
        effectSeconds += seconds;
    }
    state.counters["copy_passes"] = effectSeconds / copySeconds;
}
BENCHMARK(BM_EffectPass)->DenseRange(0, std::size(programs) - 1)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
