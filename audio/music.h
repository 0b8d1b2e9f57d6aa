#pragma once
// The music stream as the show's only clock, and the per-frame spectrum and waveform read from it.
#include <array>
#include <string>

#include "audio/audio_library.h"
#include "sync/sync_grid.h"

extern HSTREAM musicStream;
extern float musicTime;
extern float songLength;
// Raw magnitudes of the last successful spectrum read, index 0 the lowest band.
extern std::array<float, 512> spectrum;
// The last 512 interleaved samples, each mapped to sample / 32768 + 0.5.
extern std::array<float, 512> waveform;

// Opens the device and the show's music and sets songLength; false (with the reason printed) on failure.
bool initMusic();
// The same with the music file given.
bool initMusicFromFile(const std::string& musicFile);
void updateMusicTime();
double musicRow(HSTREAM channel);
void seekMusic(float seconds);
void analyzeAudio();
