/*
 * Implements the BASS-style calls over SDL audio. Each created stream is decoded whole into a
 * Stream in one global table keyed by handle, and the SDL device callback mixes every playing
 * stream into the device buffer. The `library` object is the shared state. Calls that read or
 * change streams while the device can run hold a DeviceLock so that the callback never sees them
 * half-changed. Every call records its outcome in lastError through fail or succeed. BASS_Init
 * must come before any stream exists, and BASS_Free closes the device and drops all streams.
 */
#include "audio/audio_library.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "audio/audio_decoder.h"
#include "audio/audio_spectrum.h"

namespace {
// BASS_GetVersion returns this, and its top 16 bits (0x0204) are what a caller compares against.
constexpr std::uint32_t libraryVersion = 0x02040000;
// The only device number BASS_Init accepts.
constexpr int defaultDevice = -1;
// Any non-zero value reads as success to a plug-in loader.
constexpr std::uint32_t loadedPluginHandle = 1;
// Frames asked for per device fill: 1024 / 44100 ≈ 23 ms, the span that playedFrames interpolates
// across.
constexpr Uint16 deviceBufferFrames = 1024;
// The top bit of a data-read length marks a flag request instead of a byte count.
// BASS_DATA_FFT1024 (0x80000002) has it set, and any other flagged length is refused.
constexpr std::uint32_t dataFlagsMask = 0x80000000;

struct Stream {
    std::vector<std::int16_t> samples;
    // Next frame handed to the device.
    std::size_t cursor = 0;
    // The device plays frames [heardFrom, heardTo) in real time from heardSince on.
    std::size_t heardFrom = 0;
    std::size_t heardTo = 0;
    Uint64 heardSince = 0;
    // Only playing streams are mixed and advanced by fillDevice; a paused stream keeps its cursor.
    bool playing = false;

    // Two samples a frame: 8 samples are 4 frames.
    std::size_t frameCount() const { return samples.size() / decodedChannels; }

    // Stops what the device plays at `frame`: the next fill and every position read start there.
    void holdAt(std::size_t frame) {
        // All three are set equal, so playedFrames returns `frame` whether paused (heardFrom) or
        // playing (capped at heardTo) until the next fill widens the range.
        cursor = heardFrom = heardTo = frame;
        heardSince = SDL_GetPerformanceCounter();
    }

    // Interpolated between two device fills so the clock moves smoothly, never past what was handed over.
    std::size_t playedFrames() const {
        // Paused: the position stays where holdAt left it.
        if (!playing) return heardFrom;
        double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - heardSince) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
        // Example: heardFrom 1000, heardTo 2024, 10 ms elapsed gives 441 frames, so 1441. After 30
        // ms, 1000 + 1323 = 2323 is capped at 2024.
        return std::min(heardTo, heardFrom + static_cast<std::size_t>(elapsed * decodedSampleRate));
    }
};

// device 0 means not initialised. Handles start at 1, so 0 is left free as BASS_StreamCreateFile's
// failure value.
struct AudioLibrary {
    SDL_AudioDeviceID device = 0;
    std::map<HSTREAM, Stream> streams;
    HSTREAM nextHandle = 1;
    int lastError = audioOk;
    std::unique_ptr<SpectrumAnalyzer> analyzer;

    // A program that ends without BASS_Free must not leave the device thread reading freed streams.
    ~AudioLibrary() {
        if (device) SDL_CloseAudioDevice(device);
    }
};
AudioLibrary library;

// Keeps the device thread out while the stream table or a stream changes.
class DeviceLock {
public:
    // The device is read once here. With no device open there is no callback to keep out, so
    // nothing is locked.
    DeviceLock() : device_(library.device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// Sets the error code and passes the result through, so a call can end with `return fail(code,
// value)`.
template <typename Result>
Result fail(AudioError error, Result result) {
    library.lastError = error;
    return result;
}

template <typename Result>
Result succeed(Result result) {
    library.lastError = audioOk;
    return result;
}

Stream* findStream(HSTREAM handle) {
    auto found = library.streams.find(handle);
    if (found != library.streams.end()) return &found->second;
    // An unknown handle reads as a bad handle while the device is open. After BASS_Free every old
    // handle reads as not initialised. Callers return their own failure value and keep this code.
    return fail(library.device ? audioBadHandle : audioNotInitialised, nullptr);
}

// Runs on the device thread with the device locked: mixes every playing stream into the buffer.
void fillDevice(void*, Uint8* buffer, int bytes) {
    // Silence first: streams are summed onto zero, and a fill with no playing stream plays
    // silence.
    std::memset(buffer, 0, static_cast<std::size_t>(bytes));
    auto* output = reinterpret_cast<std::int16_t*>(buffer);
    // Example: 4096 bytes is 1024 frames of 4 bytes.
    std::size_t wanted = static_cast<std::size_t>(bytes) / decodedFrameBytes;
    Uint64 now = SDL_GetPerformanceCounter();
    for (auto& entry : library.streams) {
        Stream& stream = entry.second;
        if (!stream.playing) continue;
        // At the end this is 0. The stream stays playing but adds nothing, and its cursor and
        // position stay at its length. This relies on cursor never exceeding frameCount, which
        // BASS_ChannelSetPosition checks.
        std::size_t count = std::min(wanted, stream.frameCount() - stream.cursor);
        const std::int16_t* input = stream.samples.data() + stream.cursor * decodedChannels;
        for (std::size_t i = 0; i < count * decodedChannels; ++i)
            output[i] = static_cast<std::int16_t>(std::clamp(output[i] + input[i], -32768, 32767));
        // The frames just handed over, stamped with this fill's time, are what playedFrames
        // interpolates across.
        stream.heardFrom = stream.cursor;
        stream.cursor += count;
        stream.heardTo = stream.cursor;
        stream.heardSince = now;
    }
}

bool openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = decodedSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = decodedChannels;
    wanted.samples = deviceBufferFrames;
    wanted.callback = fillDevice;
    // No changes allowed: SDL converts to whatever the hardware takes.
    library.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!library.device) return false;
    // The device starts paused. Unpausing starts the callback at once, and it plays silence until
    // a stream plays.
    SDL_PauseAudioDevice(library.device, 0);
    return true;
}

// A frame count of the stream, as bytes (the only position mode offered).
template <typename FrameCount>
std::uint64_t framesInBytes(HSTREAM handle, std::uint32_t mode, FrameCount frames) {
    // Held while reading because playedFrames reads fields that the callback writes.
    DeviceLock lock;
    const Stream* stream = findStream(handle);
    // findStream has already set the error code.
    if (!stream) return audioPositionFailed;
    if (mode != BASS_POS_BYTE) return fail(audioNotSupported, audioPositionFailed);
    // Example: 44100 frames is 176400 bytes.
    return succeed(std::uint64_t{frames(*stream)} * decodedFrameBytes);
}

std::uint32_t readSamples(const Stream& stream, std::size_t frame, void* buffer, std::uint32_t bytes) {
    const std::size_t first = frame * decodedChannels;
    // A byte count that is not a whole number of samples rounds down. At the end of the stream
    // first equals size and nothing is copied.
    std::size_t count = std::min<std::size_t>(bytes / sizeof(std::int16_t), stream.samples.size() - first);
    std::memcpy(buffer, stream.samples.data() + first, count * sizeof(std::int16_t));
    return static_cast<std::uint32_t>(count * sizeof(std::int16_t));
}
}  // namespace

std::uint32_t BASS_GetVersion() { return succeed(libraryVersion); }

int BASS_ErrorGetCode() { return library.lastError; }

// The analyser is built before SDL starts, so its failure leaves nothing to undo. It is kept only
// once the device is open.
bool BASS_Init(int device, std::uint32_t frequency, std::uint32_t, void*, const void*) {
    if (library.device) return fail(audioAlreadyInitialised, false);
    if (device != defaultDevice) return fail(audioNoDevice, false);
    if (frequency != decodedSampleRate) return fail(audioNotSupported, false);
    auto analyzer = std::make_unique<SpectrumAnalyzer>();
    if (!analyzer->ready()) return fail(audioNoMemory, false);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return fail(audioNoDevice, false);
    if (!openDevice()) {
        // The subsystem is started only here, so it is stopped again when the device cannot open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(audioNoDevice, false);
    }
    library.analyzer = std::move(analyzer);
    return succeed(true);
}

std::uint32_t BASS_PluginLoad(const char*, std::uint32_t) { return succeed(loadedPluginHandle); }

HSTREAM BASS_StreamCreateFile(bool fromMemory, const char* file, std::uint64_t offset, std::uint64_t length,
                              std::uint32_t) {
    if (!library.device) return fail(audioNotInitialised, HSTREAM{0});
    if (fromMemory || offset != 0 || length != 0) return fail(audioNotSupported, HSTREAM{0});
    if (!file) return fail(audioFileNotLoaded, HSTREAM{0});
    // Decoded before the lock is taken, so the device thread is not held up for the length of the
    // decode.
    std::optional<std::vector<std::int16_t>> samples = decodeAudioFile(file);
    if (!samples) return fail(audioFileNotLoaded, HSTREAM{0});
    DeviceLock lock;
    // Handles count up and are not reused until resetAudioLibrary.
    HSTREAM handle = library.nextHandle++;
    // A new Stream is paused at frame 0.
    library.streams[handle].samples = std::move(*samples);
    return succeed(handle);
}

std::uint64_t BASS_ChannelGetLength(HSTREAM handle, std::uint32_t mode) {
    return framesInBytes(handle, mode, [](const Stream& stream) { return stream.frameCount(); });
}

std::uint64_t BASS_ChannelGetPosition(HSTREAM handle, std::uint32_t mode) {
    return framesInBytes(handle, mode, [](const Stream& stream) { return stream.playedFrames(); });
}

bool BASS_ChannelSetPosition(HSTREAM handle, std::uint64_t position, std::uint32_t mode) {
    DeviceLock lock;
    Stream* stream = findStream(handle);
    if (!stream) return false;
    if (mode != BASS_POS_BYTE) return fail(audioNotSupported, false);
    // Rounds down to a whole frame: byte 10 is frame 2. Frame equal to the length is allowed and
    // means the end.
    std::uint64_t frame = position / decodedFrameBytes;
    if (frame > stream->frameCount()) return fail(audioBadPosition, false);
    stream->holdAt(static_cast<std::size_t>(frame));
    return succeed(true);
}

double BASS_ChannelBytes2Seconds(HSTREAM handle, std::uint64_t position) {
    DeviceLock lock;
    if (!findStream(handle)) return -1.0;
    // Only the handle is checked. 176400 bytes make a second, so 352800 bytes give 2.0.
    return succeed(static_cast<double>(position) / (decodedSampleRate * decodedFrameBytes));
}

std::uint64_t BASS_ChannelSeconds2Bytes(HSTREAM handle, double seconds) {
    DeviceLock lock;
    if (!findStream(handle)) return audioPositionFailed;
    // Written this way so that NaN is refused as well as negative values.
    if (!(seconds >= 0.0)) return fail(audioBadPosition, audioPositionFailed);
    // Rounded to the nearest frame: 10.0 s is 441000 frames, which is 1764000 bytes.
    return succeed(static_cast<std::uint64_t>(std::llround(seconds * decodedSampleRate)) * decodedFrameBytes);
}

std::uint32_t BASS_ChannelGetData(HSTREAM handle, void* buffer, std::uint32_t length) {
    DeviceLock lock;
    Stream* stream = findStream(handle);
    if (!stream) return audioDataFailed;
    std::size_t frame = stream->playedFrames();
    if (length == BASS_DATA_FFT1024) {
        const std::int16_t* frames = stream->samples.data() + frame * decodedChannels;
        // The frames left from the play position are passed, and the analyser counts those past
        // the end as silence. The result is 512 floats, 2048 bytes.
        library.analyzer->analyse(frames, stream->frameCount() - frame, static_cast<float*>(buffer));
        return succeed(static_cast<std::uint32_t>(spectrumBands * sizeof(float)));
    }
    if (length & dataFlagsMask) return fail(audioNotSupported, audioDataFailed);
    return succeed(readSamples(*stream, frame, buffer, length));
}

bool BASS_ChannelPlay(HSTREAM handle, bool restart) {
    DeviceLock lock;
    Stream* stream = findStream(handle);
    if (!stream) return false;
    // Restart plays from frame 0. Resuming a paused stream re-anchors its clock at the cursor that
    // Pause left. A stream that is already playing carries on unchanged.
    if (restart) {
        stream->holdAt(0);
    } else if (!stream->playing) {
        stream->holdAt(stream->cursor);
    }
    stream->playing = true;
    return succeed(true);
}

bool BASS_ChannelPause(HSTREAM handle) {
    DeviceLock lock;
    Stream* stream = findStream(handle);
    if (!stream) return false;
    if (!stream->playing) return fail(audioNotPlaying, false);
    // Held at the interpolated frame, so frames already handed to the device but not yet heard are
    // played again on resume.
    stream->holdAt(stream->playedFrames());
    stream->playing = false;
    return succeed(true);
}

bool BASS_Update(std::uint32_t) {
    if (!library.device) return fail(audioNotInitialised, false);
    return succeed(true);
}

bool BASS_Free() {
    if (!library.device) return fail(audioNotInitialised, false);
    // Once the device is closed the callback no longer runs, so the table is cleared without a
    // lock.
    SDL_CloseAudioDevice(library.device);
    library.device = 0;
    library.streams.clear();
    library.analyzer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return succeed(true);
}

void resetAudioLibrary() {
    // Fails harmlessly when the device is not open. The error it sets is cleared just below.
    BASS_Free();
    library.nextHandle = 1;
    library.lastError = audioOk;
}
