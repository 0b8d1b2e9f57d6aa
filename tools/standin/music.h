#pragma once

#include <vector>

constexpr int musicSampleRate = 44100;

// Two planar channels of samples in [-1, 1].
struct StereoPcm {
    std::vector<float> left;
    std::vector<float> right;
};

// A fixed dance loop at 128 beats a minute: kick on every beat, clap, hi-hats, a bass line
// and an arpeggio over a four-chord cycle, so both waveform and spectrum move.
StereoPcm synthesizeMusic(double seconds);
