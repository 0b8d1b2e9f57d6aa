#include "audio/audio_spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Periodic Hann window: its sum is exactly N/2, so a sine of amplitude A in the middle of bin k
// gives |X[k]| = A * N/4. Scaling the transform by 2 / sum(window) = 4/N makes a full-scale sine
// read about 1.0 in its bin (the DC bin of a constant reads twice its level).
constexpr float transformScale = 4.0f / spectrumPoints;

SpectrumAnalyzer::SpectrumAnalyzer() {
    for (int n = 0; n < spectrumPoints; ++n)
        window_[n] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / spectrumPoints));
    AVTXContext* context = nullptr;
    float scale = transformScale;
    if (av_tx_init(&context, &run_, AV_TX_FLOAT_RDFT, 0, spectrumPoints, &scale, 0) >= 0) transform_.reset(context);
}

void SpectrumAnalyzer::analyse(const std::int16_t* frames, std::size_t frameCount, float* bands) {
    std::size_t used = std::min<std::size_t>(frameCount, spectrumPoints);
    for (std::size_t n = 0; n < used; ++n) {
        float mono = (static_cast<float>(frames[2 * n]) + static_cast<float>(frames[2 * n + 1])) / (2.0f * 32768.0f);
        input_[n] = mono * window_[n];
    }
    std::fill(input_.begin() + static_cast<std::ptrdiff_t>(used), input_.end(), 0.0f);
    run_(transform_.get(), output_.data(), input_.data(), sizeof(float));
    for (int k = 0; k < spectrumBands; ++k) bands[k] = std::hypot(output_[k].re, output_[k].im);
}
