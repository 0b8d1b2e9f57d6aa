#pragma once
// The 1024-point magnitude spectrum of a stretch of 16-bit stereo samples.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" {
#include <libavutil/tx.h>
}

constexpr int spectrumPoints = 1024;
constexpr int spectrumBands = spectrumPoints / 2;

class SpectrumAnalyzer {
public:
    SpectrumAnalyzer();

    // False when the transform could not be set up; analyse must not be called then.
    bool ready() const { return transform_ != nullptr; }

    // Mixes up to 1024 frames to mono (missing frames count as silence), applies the window and
    // writes 512 magnitudes, index 0 the lowest band.
    void analyse(const std::int16_t* frames, std::size_t frameCount, float* bands);

private:
    struct TransformFreer {
        void operator()(AVTXContext* context) const { av_tx_uninit(&context); }
    };
    std::unique_ptr<AVTXContext, TransformFreer> transform_;
    av_tx_fn run_ = nullptr;
    std::array<float, spectrumPoints> window_{};
    alignas(64) std::array<float, spectrumPoints> input_{};
    alignas(64) std::array<AVComplexFloat, spectrumBands + 1> output_{};
};
