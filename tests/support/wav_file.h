/*
 * Builds interleaved 16-bit samples and writes them behind a 44-byte RIFF header. The two builders
 * always make two channels at 44100 Hz, which is what WavFormat's defaults say. A caller that
 * passes another rate or channel count to writeWavFile must build its samples some other way.
 */
#pragma once
// Writes small 16-bit PCM WAV files for audio tests and benchmarks.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

struct WavFormat {
    int sampleRate = 44100;
    int channels = 2;
};

inline void writeWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                         WavFormat format = {}) {
    // Each field goes out as the value's raw bytes in the machine's order; WAV header fields are
    // little-endian.
    auto put32 = [](std::ofstream& out, std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [](std::ofstream& out, std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    // For one stereo second, 88200 samples make 176400 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * sizeof(std::int16_t));
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE", the 8-byte fmt header, 16 bytes of
    // fmt body, the 8-byte data header and the data. For one stereo second that is 36 + 176400 =
    // 176436.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(format.channels));
    put32(out, static_cast<std::uint32_t>(format.sampleRate));
    // Byte rate is rate × channels × 2 bytes (44100 × 2 × 2 = 176400); the block align that
    // follows is 4.
    put32(out, static_cast<std::uint32_t>(format.sampleRate * format.channels * 2));
    put16(out, static_cast<std::uint16_t>(format.channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(interleaved.data()), dataBytes);
}

// Stereo frames with the same value in every frame.
inline std::vector<std::int16_t> constantStereo(double seconds, std::int16_t left, std::int16_t right) {
    std::vector<std::int16_t> samples;
    // The frame count is seconds × 44100, rounded, so 0.5 s gives 22050 frames (44100 samples).
    // Zero or negative seconds give an empty vector.
    for (long n = 0; n < std::lround(seconds * 44100); ++n) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return samples;
}

// A sine of the given frequency and amplitude (1.0 = full scale) on both channels at 44.1 kHz.
inline std::vector<std::int16_t> sineStereo(double seconds, double frequency, double amplitude) {
    std::vector<std::int16_t> samples;
    for (long n = 0; n < std::lround(seconds * 44100); ++n) {
        // With amplitude 0.5 the peak is 32767 × 0.5 = 16383.5, which lround makes 16384.
        auto value = static_cast<std::int16_t>(
            std::lround(32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * frequency * n / 44100.0)));
        samples.push_back(value);
        samples.push_back(value);
    }
    return samples;
}
