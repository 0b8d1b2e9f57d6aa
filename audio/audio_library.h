#pragma once
// The show's own audio library: decoded music streams played through SDL audio, with the calls
// and values the engine was written against. Positions are byte counts of the decoded stream,
// 16-bit stereo at 44.1 kHz (4 bytes a frame).
#include <cstdint>

using HSTREAM = std::uint32_t;

constexpr std::uint32_t BASS_POS_BYTE = 0;
constexpr std::uint32_t BASS_STREAM_AUTOFREE = 0x40000;
constexpr std::uint32_t BASS_MUSIC_POSRESET = 0x8000;
// As the length of a data read: 512 spectrum magnitudes of 1024 samples instead of raw samples.
constexpr std::uint32_t BASS_DATA_FFT1024 = 0x80000002;

// Results that mean the call failed.
constexpr std::uint64_t audioPositionFailed = 0xFFFFFFFFFFFFFFFF;
constexpr std::uint32_t audioDataFailed = 0xFFFFFFFF;

// Codes that BASS_ErrorGetCode reports for the last call.
enum AudioError : int {
    audioOk = 0,
    audioNotInitialised = 1,
    audioAlreadyInitialised = 2,
    audioNoDevice = 3,
    audioFileNotLoaded = 4,
    audioBadHandle = 5,
    audioBadPosition = 6,
    audioNotPlaying = 7,
    audioNotSupported = 8,
    audioNoMemory = 9,
};

// Version 2.4 in the high 16 bits.
std::uint32_t BASS_GetVersion();
// Opens the default output device (-1) at 44100 Hz; flags, window and class id are not used.
bool BASS_Init(int device, std::uint32_t frequency, std::uint32_t flags, void* window, const void* classId);
int BASS_ErrorGetCode();
// Every format FFmpeg reads is built in, AAC among them: loading a plug-in succeeds and changes nothing.
std::uint32_t BASS_PluginLoad(const char* file, std::uint32_t flags);
// Decodes the whole file (offset and length 0) into memory. The handle stays valid until
// BASS_Free even with BASS_STREAM_AUTOFREE: a stream that has ended is kept, its position at its length.
HSTREAM BASS_StreamCreateFile(bool fromMemory, const char* file, std::uint64_t offset, std::uint64_t length,
                              std::uint32_t flags);
std::uint64_t BASS_ChannelGetLength(HSTREAM handle, std::uint32_t mode);
// What has been played: frozen while paused, held at the length once the stream has ended.
std::uint64_t BASS_ChannelGetPosition(HSTREAM handle, std::uint32_t mode);
bool BASS_ChannelSetPosition(HSTREAM handle, std::uint64_t position, std::uint32_t mode);
double BASS_ChannelBytes2Seconds(HSTREAM handle, std::uint64_t position);
std::uint64_t BASS_ChannelSeconds2Bytes(HSTREAM handle, double seconds);
// With a plain byte length: that many bytes of samples at the play position, fewer near the end.
// With BASS_DATA_FFT1024: 512 floats. Returns the bytes written to the buffer.
std::uint32_t BASS_ChannelGetData(HSTREAM handle, void* buffer, std::uint32_t length);
bool BASS_ChannelPlay(HSTREAM handle, bool restart);
bool BASS_ChannelPause(HSTREAM handle);
// The device pulls its samples itself, so there is nothing to push here.
bool BASS_Update(std::uint32_t period);
// Closes the device and releases every stream; their handles are invalid afterwards.
bool BASS_Free();
// As a new process has it: closed, the first handle next and no error. Tests that begin as in a
// new process call this; the show never does.
void resetAudioLibrary();
