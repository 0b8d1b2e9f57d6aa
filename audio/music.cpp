/*
 * Drives the show's music through the audio library. initMusicFromFile checks the version, opens
 * the device, loads the stream into musicStream and records songLength. updateMusicTime and
 * musicRow turn the stream's byte position into seconds and sync rows, seekMusic moves it, and
 * analyzeAudio refreshes the spectrum and waveform once a frame. Each of these uses the handle
 * that initMusicFromFile stored, so they need a successful initMusic first.
 */
#include "audio/music.h"

#include <cstdint>
#include <iostream>

#include "assets/data_pack.h"
#include "assets/demo_state.h"

HSTREAM musicStream = 0;
float musicTime = 0.0f;
float songLength = 0.0f;
std::array<float, 512> spectrum{};
std::array<float, 512> waveform{};

namespace {
// Compared with the top 16 bits of BASS_GetVersion.
constexpr std::uint32_t requiredVersion = 0x0204;
// 512 samples of 2 bytes is 1024 bytes, 256 stereo frames.
constexpr std::uint32_t waveformReadBytes = sizeof(std::int16_t) * 512;

// The file the pack extraction wrote into its music folder, or the loose file in development runs.
std::string musicFilePath() {
    if (!useDataPack) return "./music/qm06-final-audio-master-aac320.m4a";
    return DataPack().assetPath("qm06-final-audio-master-aac320.m4a", "music");
}
}  // namespace

bool initMusic() { return initMusicFromFile(musicFilePath()); }

bool initMusicFromFile(const std::string& musicFile) {
    if (BASS_GetVersion() >> 16 != requiredVersion) {
        std::cerr << "An incorrect version of BASS was loaded\n" << BASS_ErrorGetCode() << "\n";
        return false;
    }
    if (!BASS_Init(-1, 44100, 0, nullptr, nullptr)) {
        std::cerr << "Can't initialize device\n" << BASS_ErrorGetCode() << "\n";
        return false;
    }
    // Its result is not checked.
    BASS_PluginLoad("bass_aac.dll", 0);
    musicStream = BASS_StreamCreateFile(false, musicFile.c_str(), 0, 0, BASS_STREAM_AUTOFREE | BASS_MUSIC_POSRESET);
    if (!musicStream) {
        std::cout << "Could not load file:" << musicFile << "\n";
        return false;
    }
    std::cout << "Music loaded ok" << "\n";
    // Bytes to seconds: the 60-second music is 10584000 bytes, which gives 60.0.
    songLength = static_cast<float>(
        BASS_ChannelBytes2Seconds(musicStream, BASS_ChannelGetLength(musicStream, BASS_POS_BYTE)));
    std::cout << "songLength: " << songLength << "\n";
    return true;
}

void updateMusicTime() {
    musicTime = static_cast<float>(
        BASS_ChannelBytes2Seconds(musicStream, BASS_ChannelGetPosition(musicStream, BASS_POS_BYTE)));
}

double musicRow(HSTREAM channel) {
    return BASS_ChannelBytes2Seconds(channel, BASS_ChannelGetPosition(channel, BASS_POS_BYTE)) * rowsPerSecond;
}

void seekMusic(float seconds) {
    BASS_ChannelSetPosition(musicStream, BASS_ChannelSeconds2Bytes(musicStream, seconds), BASS_POS_BYTE);
    // Set to the request itself, not to the frame-rounded position, and set even when the seek
    // fails.
    musicTime = seconds;
}

void analyzeAudio() {
    // A read that fails leaves the last good spectrum.
    if (BASS_ChannelGetData(musicStream, spectrum.data(), BASS_DATA_FFT1024) == audioDataFailed)
        std::cout << "Unable to read channel data\n";
    // Samples the read does not deliver count as silence.
    std::array<std::int16_t, 512> wfd{};
    BASS_ChannelGetData(musicStream, wfd.data(), waveformReadBytes);
    // 0 maps to 0.5 and 16384 maps to 1.0. Samples the read leaves out stay 0 and so give 0.5.
    for (std::size_t i = 0; i < wfd.size(); ++i) waveform[i] = (static_cast<float>(wfd[i]) + 16384.0f) / 32768.0f;
}
