#pragma once
// Decodes a whole audio file into the one sample format the audio layer plays and analyses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int decodedSampleRate = 44100;
constexpr int decodedChannels = 2;
constexpr int decodedFrameBytes = decodedChannels * static_cast<int>(sizeof(std::int16_t));

// The longest music the show takes: an hour of samples is 635 MB already.
constexpr double longestMusicSeconds = 3600.0;

// Every sample of the file as interleaved 16-bit stereo at 44.1 kHz, or nothing when the file
// is missing, not audio or damaged (a cut-off file fails on its broken last packet or index),
// or longer than longestSeconds: refused, with a message, as soon as its stated length or its
// decoded samples say so. FFmpeg's own messages reach standard error escaped.
std::optional<std::vector<std::int16_t>> decodeAudioFile(const std::string& path,
                                                         double longestSeconds = longestMusicSeconds);
