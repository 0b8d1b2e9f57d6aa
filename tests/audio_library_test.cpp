/*
 * Tests decodeAudioFile's conversion to 44100 Hz stereo and the BASS-style calls declared by
 * audio/audio_library.h. These cover device start-up and shutdown, conversion between seconds and
 * bytes, and the error codes for bad handles, bad positions and wrong call order. They also cover
 * how playback, pause, the end of a stream and reads near its end behave. The timing tests sleep
 * on the wall clock and check positions within loose bounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_decoder.h"
#include "audio/audio_library.h"
#include "tests/support/audio_test_fixture.h"
#include "tests/support/wav_file.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::uint32_t streamFlags = BASS_STREAM_AUTOFREE | BASS_MUSIC_POSRESET;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double positionSeconds(HSTREAM stream) {
    return BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetPosition(stream, BASS_POS_BYTE));
}

class AudioLibraryTest : public AudioTest {
protected:
    // Writes the samples as stream.wav, starts the default output at 44100 Hz and opens the file.
    // EXPECT rather than ASSERT lets the test go on, so a failure can return handle 0. Each call
    // starts the device, which a later BASS_Init then finds already running.
    HSTREAM openStream(const std::vector<std::int16_t>& samples) {
        writeWavFile(file("stream.wav"), samples);
        EXPECT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
        HSTREAM stream = BASS_StreamCreateFile(false, file("stream.wav").c_str(), 0, 0, streamFlags);
        EXPECT_NE(stream, 0u) << BASS_ErrorGetCode();
        return stream;
    }
};
}  // namespace

struct SourceFormat {
    int sampleRate;
    int channels;
};

class DecodingTest : public AudioTest, public ::testing::WithParamInterface<SourceFormat> {};

TEST_P(DecodingTest, ConvertsToStereoAt44100AndKeepsLengthAndLevel) {
    const SourceFormat format = GetParam();
    // One second of audio: sampleRate frames of `channels` values each, all 12000.
    std::vector<std::int16_t> source(static_cast<size_t>(format.sampleRate * format.channels), 12000);
    writeWavFile(file("source.wav"), source, {format.sampleRate, format.channels});

    auto decoded = decodeAudioFile(file("source.wav"));
    ASSERT_TRUE(decoded);
    // The result is interleaved stereo, so size / 2 is the frame count. Resampling may shift it
    // slightly, hence the 50-frame tolerance.
    ASSERT_NEAR(static_cast<double>(decoded->size()) / 2, 44100.0, 50.0);
    // Checks frames 1000 up to 40000 in steps of 997, keeping inside the 44100 frames.
    for (size_t frame = 1000; frame < 40000; frame += 997) {
        ASSERT_NEAR((*decoded)[2 * frame], 12000, 60) << frame;
        ASSERT_NEAR((*decoded)[2 * frame + 1], 12000, 60) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodingTest,
                         ::testing::Values(SourceFormat{8000, 1}, SourceFormat{22050, 1}, SourceFormat{44100, 2},
                                           SourceFormat{48000, 2}));

TEST_F(AudioLibraryTest, ReportsVersion24AndPluginLoadSucceeds) {
    // The high 16 bits carry the major and minor version, 0x0204 for 2.4.
    EXPECT_EQ(BASS_GetVersion() >> 16, 0x0204u);
    EXPECT_NE(BASS_PluginLoad("bass_aac.dll", 0), 0u);
}

TEST_F(AudioLibraryTest, ConvertsSecondsAndBytesBothWays) {
    HSTREAM stream = openStream(constantStereo(11.0, 0, 0));
    // At 44100 Hz 16-bit stereo each frame is 4 bytes, so 11 s is 11 × 44100 × 4 = 1940400 bytes
    // and 10 s is 1764000.
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), 11u * 44100 * 4);
    EXPECT_EQ(BASS_ChannelSeconds2Bytes(stream, 10.0), 1764000u);
    EXPECT_DOUBLE_EQ(BASS_ChannelBytes2Seconds(stream, 1764000), 10.0);
    for (double seconds : {0.0, 0.3, 1.7, 2.5, 9.99}) {
        std::uint64_t bytes = BASS_ChannelSeconds2Bytes(stream, seconds);
        // Byte positions fall on whole frames, and converting to seconds and back returns the same
        // byte count.
        EXPECT_EQ(bytes % 4, 0u) << seconds;
        EXPECT_EQ(BASS_ChannelSeconds2Bytes(stream, BASS_ChannelBytes2Seconds(stream, bytes)), bytes) << seconds;
    }
}

TEST_F(AudioLibraryTest, RejectsBadHandlesPositionsAndCallsBeforeInit) {
    // Runs before BASS_Init, so the error is audioNotInitialised whatever the file.
    EXPECT_EQ(BASS_StreamCreateFile(false, "x.wav", 0, 0, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), audioNotInitialised);

    HSTREAM stream = openStream(constantStereo(1.0, 0, 0));
    // Two seconds' worth of bytes lies beyond this one-second stream.
    EXPECT_FALSE(BASS_ChannelSetPosition(stream, 2 * 44100 * 4, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ErrorGetCode(), audioBadPosition);
    EXPECT_EQ(BASS_ChannelSeconds2Bytes(stream, -1.0), audioPositionFailed);
    // stream + 1 is a handle that was never issued.
    EXPECT_EQ(BASS_ChannelGetPosition(stream + 1, BASS_POS_BYTE), audioPositionFailed);
    EXPECT_EQ(BASS_ErrorGetCode(), audioBadHandle);
    float bands[512];
    EXPECT_EQ(BASS_ChannelGetData(stream + 1, bands, BASS_DATA_FFT1024), audioDataFailed);
    // openStream has already started the device.
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), audioAlreadyInitialised);

    EXPECT_TRUE(BASS_Free());
    // After BASS_Free, even a handle that was valid reports not initialised.
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), audioPositionFailed);
    EXPECT_EQ(BASS_ErrorGetCode(), audioNotInitialised);
}

TEST_F(AudioLibraryTest, FailsWithoutAnAudioDevice) {
    // Points SDL at a driver that does not exist, so no output device can open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), audioNoDevice);
}

TEST_F(AudioLibraryTest, PlaybackAdvancesAtAboutRealTimeAndNeverGoesBack) {
    HSTREAM stream = openStream(constantStereo(5.0, 0, 0));
    EXPECT_DOUBLE_EQ(positionSeconds(stream), 0.0);
    auto start = Clock::now();
    ASSERT_TRUE(BASS_ChannelPlay(stream, false));
    double previous = 0.0;
    // Polls every 5 ms for a second, and the position must never drop. The final bounds of 0.5 and
    // 1.2 times the wall time allow for buffering and scheduling delay.
    while (secondsSince(start) < 1.0) {
        double position = positionSeconds(stream);
        ASSERT_GE(position, previous);
        previous = position;
        sleepSeconds(0.005);
    }
    double wall = secondsSince(start);
    double played = positionSeconds(stream);
    EXPECT_GT(played, 0.5 * wall);
    EXPECT_LT(played, 1.2 * wall);
}

TEST_F(AudioLibraryTest, PauseFreezesThePositionAndPlayGoesOnFromThere) {
    HSTREAM stream = openStream(constantStereo(5.0, 0, 0));
    ASSERT_TRUE(BASS_ChannelPlay(stream, false));
    sleepSeconds(0.3);
    ASSERT_TRUE(BASS_ChannelPause(stream));
    std::uint64_t paused = BASS_ChannelGetPosition(stream, BASS_POS_BYTE);
    EXPECT_GT(paused, 0u);
    sleepSeconds(0.3);
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), paused);
    // Pausing a stream that is already paused fails.
    EXPECT_FALSE(BASS_ChannelPause(stream));

    ASSERT_TRUE(BASS_ChannelPlay(stream, false));
    sleepSeconds(0.2);
    double resumed = positionSeconds(stream);
    double pausedSeconds = BASS_ChannelBytes2Seconds(stream, paused);
    // After 0.2 s of play, the position must be between 0.05 s and 0.5 s past the pause point.
    EXPECT_GT(resumed, pausedSeconds + 0.05);
    EXPECT_LT(resumed, pausedSeconds + 0.5);
}

TEST_F(AudioLibraryTest, AnEndedStreamHoldsItsLengthAndItsHandleStaysValid) {
    HSTREAM stream = openStream(constantStereo(0.3, 1000, 1000));
    std::uint64_t length = BASS_ChannelGetLength(stream, BASS_POS_BYTE);
    ASSERT_TRUE(BASS_ChannelPlay(stream, false));
    // 0.8 s is well past the 0.3 s of audio, so the stream has ended. Despite
    // BASS_STREAM_AUTOFREE, its handle must still answer for length, position, data and pause.
    sleepSeconds(0.8);
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), length);
    sleepSeconds(0.2);
    EXPECT_EQ(BASS_ChannelGetPosition(stream, BASS_POS_BYTE), length);
    EXPECT_EQ(BASS_ChannelGetLength(stream, BASS_POS_BYTE), length);
    float bands[512];
    EXPECT_NE(BASS_ChannelGetData(stream, bands, BASS_DATA_FFT1024), audioDataFailed);
    EXPECT_TRUE(BASS_ChannelPause(stream));
    EXPECT_TRUE(BASS_Update(0));
}

TEST_F(AudioLibraryTest, SampleReadNearTheEndDeliversOnlyWhatIsLeft) {
    HSTREAM stream = openStream(constantStereo(1.0, 100, -100));
    std::uint64_t length = BASS_ChannelGetLength(stream, BASS_POS_BYTE);
    // 100 frames before the end: 400 bytes, or 200 samples alternating between 100 and -100.
    ASSERT_TRUE(BASS_ChannelSetPosition(stream, length - 100 * 4, BASS_POS_BYTE));
    std::int16_t samples[512] = {};
    // A 1024-byte request yields only those 400 bytes. samples[199] is the last right-channel
    // sample, and samples[200] keeps its initial zero.
    EXPECT_EQ(BASS_ChannelGetData(stream, samples, 1024), 400u);
    EXPECT_EQ(samples[0], 100);
    EXPECT_EQ(samples[199], -100);
    EXPECT_EQ(samples[200], 0);
    ASSERT_TRUE(BASS_ChannelSetPosition(stream, length, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ChannelGetData(stream, samples, 1024), 0u);
}
