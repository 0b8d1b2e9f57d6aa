/*
 * Synthesizes a stereo dance loop one sample at a time. For each sample index it works out the
 * time since the last beat, eighth and sixteenth, picks the current bar's chord, and mixes kick,
 * bass, arpeggio, pad, clap and hi-hat, each voice restarting at its own grid step. Each sample
 * depends only on its index and on a noise generator with a fixed seed, so a given length always
 * yields the same samples.
 */
#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr double twoPi = 6.283185307179586;
// At 128 beats a minute a beat lasts 0.46875 s.
constexpr double beatSeconds = 60.0 / 128.0;

// Equal temperament with MIDI note 69 at 440 Hz, so note 57 gives 220 Hz. Notes outside 0..127 are
// clamped.
double noteHz(int midi) {
    static const auto table = [] {
        std::array<double, 128> hz{};
        for (int m = 0; m < 128; ++m)
            hz[m] = 440.0 * std::pow(2.0, (m - 69) / 12.0);
        return hz;
    }();
    return table[static_cast<std::size_t>(std::clamp(midi, 0, 127))];
}

// Deterministic white noise in [-1, 1].
class Noise {
public:
    // A 64-bit linear congruential step. The top 53 bits lie in [0, 2^53); dividing by 2^52 gives
    // [0, 2), and subtracting 1 gives [-1, 1).
    double next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state_ = 0x5EED;
};

// One bar per chord: A minor, F, C, G (root notes two octaves below middle C and up).
constexpr std::array<std::array<int, 3>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};

double kick(double t) {
    // A falling sine: the phase integrates a pitch sweeping from 150 Hz down to 45 Hz.
    const double phase = twoPi * (45.0 * t + (150.0 - 45.0) * (1.0 - std::exp(-t * 30.0)) / 30.0);
    return std::sin(phase) * std::exp(-t * 7.0);
}

double bass(double t, double hz) {
    // The saw comes from the fractional cycle count; t restarts every eighth, so the saw does too.
    const double saw = 2.0 * std::fmod(t * hz, 1.0) - 1.0;
    return (0.6 * saw + 0.4 * std::sin(twoPi * hz * t)) * std::exp(-t * 5.0);
}

double lead(double t, double hz) {
    return (std::sin(twoPi * hz * t) + 0.3 * std::sin(twoPi * 2.0 * hz * t)) * std::exp(-t * 9.0);
}

} // namespace

StereoPcm synthesizeMusic(double seconds) {
    // Truncated to whole samples, so 180 s gives 7,938,000 samples, and a negative length gives
    // none.
    const auto count = static_cast<std::size_t>(std::max(0.0, seconds) * musicSampleRate);
    StereoPcm pcm{std::vector<float>(count), std::vector<float>(count)};
    Noise noise;
    double hatFiltered = 0.0, previousNoise = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / musicSampleRate;
        const double beats = time / beatSeconds;
        const auto beat = static_cast<long>(beats);
        // For example, at time 1.0 s beats is 2.1333, beat is 2 and sinceBeat is 0.1333 * 0.46875
        // = 0.0625 s.
        const double sinceBeat = (beats - beat) * beatSeconds;
        const double sinceEighth = std::fmod(beats * 2.0, 1.0) * beatSeconds / 2.0;
        const double sinceSixteenth = std::fmod(beats * 4.0, 1.0) * beatSeconds / 4.0;
        const auto eighth = static_cast<long>(beats * 2.0);
        const auto sixteenth = static_cast<long>(beats * 4.0);
        // beat / 4 is the bar number, so the four chords repeat every 16 beats, which is 7.5 s.
        const auto& chord = chords[(beat / 4) % chords.size()];

        const double n = noise.next();
        // High-passed noise: the difference of successive samples.
        hatFiltered = n - previousNoise;
        previousNoise = n;
        // Odd eighths are offbeats: the hat sounds there and the bass rises an octave.
        const bool offbeat = eighth % 2 == 1;
        const double hat = offbeat ? 0.5 * hatFiltered * std::exp(-sinceEighth * 60.0) : 0.0;
        // The clap falls on odd beats, which are the second and fourth of each bar.
        const double clap = (beat % 2 == 1) ? n * std::exp(-sinceBeat * 18.0) : 0.0;
        const double bassNote = bass(sinceEighth, noteHz(chord[0] - 24 + (offbeat ? 12 : 0)));
        // sixteenth % 3 picks the chord note, and the octave lift switches between +12 and +24
        // every three sixteenths.
        const double arp = lead(sinceSixteenth, noteHz(chord[sixteenth % 3] + 12 * (1 + (sixteenth / 3) % 2)));
        double pad = 0.0;
        for (int note : chord)
            pad += std::sin(twoPi * noteHz(note) * time);

        // Levels chosen so the loudest moment stays below full scale.
        const double centre = 0.5 * kick(sinceBeat) + 0.2 * bassNote + 0.15 * clap + 0.03 * pad;
        // Left takes 1 - pan and right takes pan, and the hat is mixed louder on the right (0.3
        // against 0.2).
        const double pan = (sixteenth % 2) ? 0.7 : 0.3; // the arpeggio steps from side to side
        pcm.left[i] = static_cast<float>(std::clamp(centre + 0.2 * arp * (1.0 - pan) + 0.2 * hat, -1.0, 1.0));
        pcm.right[i] = static_cast<float>(std::clamp(centre + 0.2 * arp * pan + 0.3 * hat, -1.0, 1.0));
    }
    return pcm;
}
