// Per-frame audio analysis cost and decoding speed of music like the show's (AAC-LC 320 kb/s stereo).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/audio_decoder.h"
#include "audio/music.h"

namespace {
// 60 s of stereo 16-bit at 44.1 kHz is 10.584 MB decoded.
constexpr int musicSeconds = 60;

// Made once with the ffmpeg tool and kept in the build tree.
const std::string& standInMusic() {
    // Built once per process: every benchmark shares one file and one result.
    static const std::string path = [] {
        std::filesystem::path file = std::filesystem::path(CORVANEL_BINARY_DIR) / "bench_media" / "music_60s.m4a";
        if (!std::filesystem::exists(file)) {
            std::filesystem::create_directories(file.parent_path());
            std::string command = "ffmpeg -loglevel error -y -f lavfi -i anoisesrc=d=" + std::to_string(musicSeconds) +
                                  ":c=pink:a=0.3 -f lavfi -i sine=f=220:d=" + std::to_string(musicSeconds) +
                                  " -filter_complex amix=inputs=2 -ac 2 -ar 44100 -c:a aac -b:a 320k '" +
                                  file.string() + "'";
            // An empty path means ffmpeg failed. It is cached, so each benchmark then skips.
            if (std::system(command.c_str()) != 0) return std::string();
        }
        return file.string();
    }();
    return path;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // getrusage reports ru_maxrss in kilobytes on Linux, so this divides by 1024 to get megabytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_DecodeMusic(benchmark::State& state) {
    if (standInMusic().empty()) return state.SkipWithError("could not make the stand-in music with ffmpeg");
    double residentBefore = peakResidentMegabytes();
    double decodedSeconds = 0;
    double streamMegabytes = 0;
    for (auto _ : state) {
        auto samples = decodeAudioFile(standInMusic());
        if (!samples) return state.SkipWithError("decoding failed");
        // Samples over 2 channels over 44100: one decode of this file adds 60 s.
        decodedSeconds += static_cast<double>(samples->size() / decodedChannels) / decodedSampleRate;
        streamMegabytes = static_cast<double>(samples->size() * sizeof(std::int16_t)) / 1e6;
    }
    state.counters["audio_seconds_per_second"] = benchmark::Counter(decodedSeconds, benchmark::Counter::kIsRate);
    // Scaled to a minute of music. For this 60 s file it is the stream size itself.
    state.counters["stream_MB_per_minute"] = streamMegabytes * 60.0 / musicSeconds;
    // Held once: the peak grows by about the stream itself, not by a second copy.
    state.counters["peak_resident_growth_MB"] = peakResidentMegabytes() - residentBefore;
}
// Three decodes keep the run short.
BENCHMARK(BM_DecodeMusic)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame's analysis while the music plays through the silent real-time driver.
void BM_AnalyzeAudio(benchmark::State& state) {
    if (standInMusic().empty()) return state.SkipWithError("could not make the stand-in music with ffmpeg");
    // The last argument 0 keeps any driver the caller already chose.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Opens the device and decodes the file. It fails if the device is already open, so BASS_Free
    // must end each run.
    if (!initMusicFromFile(standInMusic())) return state.SkipWithError("initMusic failed");
    // Ten seconds in, both reads fall well inside the music.
    seekMusic(10.0f);
    BASS_ChannelPlay(musicStream, false);
    for (auto _ : state) {
        analyzeAudio();
        benchmark::DoNotOptimize(spectrum.data());
        benchmark::DoNotOptimize(waveform.data());
    }
    // Closes the device and drops the stream, so initMusicFromFile can open the device again on a
    // later run.
    BASS_Free();
}
BENCHMARK(BM_AnalyzeAudio)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
