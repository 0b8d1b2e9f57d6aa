/*
 * Checks the music module against short WAV files written into each test's folder.
 * initMusicFromFile opens a stream and sets musicStream and songLength; seekMusic and
 * updateMusicTime move musicTime; musicRow turns the stream position into rows; analyzeAudio fills
 * the 512-band spectrum and the interleaved waveform. MusicTest::SetUp zeroes those shared globals
 * before every test, so no test sees what an earlier one left. Loading has to come before any
 * seek, play or analysis. A parameterised suite covers files that cannot be opened, and another
 * places sines in chosen spectrum bands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "audio/music.h"
#include "tests/support/audio_test_fixture.h"
#include "tests/support/output_capture.h"
#include "tests/support/wav_file.h"

namespace {
// Lets a playing stream advance in real time.
void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class MusicTest : public AudioTest {
protected:
    // musicStream 0 is the "no stream" value that a failed initMusicFromFile also leaves behind.
    void SetUp() override {
        AudioTest::SetUp();
        musicStream = 0;
        musicTime = 0.0f;
        songLength = 0.0f;
        spectrum.fill(0.0f);
        waveform.fill(0.0f);
    }

    // A failing ASSERT here returns only from this helper, not from the test. The captured output
    // is shown with the failure.
    void loadMusic(const std::vector<std::int16_t>& samples) {
        writeWavFile(file("music.wav"), samples);
        OutputCapture capture;
        ASSERT_TRUE(initMusicFromFile(file("music.wav"))) << capture.out() << capture.err();
    }
};

// A sine whose frequency sits in the middle of the given band of the 1024-point spectrum.
std::vector<std::int16_t> sineInBand(int band, double amplitude) { return sineStereo(1.0, band * 44100.0 / 1024, amplitude); }
}  // namespace

TEST_F(MusicTest, InitMusicOpensTheFileAndReportsItsLength) {
    writeWavFile(file("music.wav"), constantStereo(2.5, 0, 0));
    OutputCapture capture;
    ASSERT_TRUE(initMusicFromFile(file("music.wav")));
    EXPECT_EQ(capture.out(), "Music loaded ok\nsongLength: 2.5\n");
    EXPECT_EQ(capture.err(), "");
    EXPECT_NE(musicStream, 0u);
    EXPECT_FLOAT_EQ(songLength, 2.5f);
}

TEST_F(MusicTest, InitMusicReportsAMissingAudioDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    writeWavFile(file("music.wav"), constantStereo(1.0, 0, 0));
    OutputCapture capture;
    EXPECT_FALSE(initMusicFromFile(file("music.wav")));
    EXPECT_EQ(capture.err(), "Can't initialize device\n" + std::to_string(audioNoDevice) + "\n");
    EXPECT_EQ(capture.out(), "");
}

struct BadMusicFile {
    std::string name;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const BadMusicFile& file, std::ostream* out) { *out << file.name; }

// An AAC file like the show's music, cut off after its first half.
void writeTruncatedAac(const std::string& path) {
    std::string full = path + ".full.m4a";
    std::string command = "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=3 -c:a aac -b:a 320k '" +
                          full + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(full, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
}

class BadMusicTest : public MusicTest, public ::testing::WithParamInterface<BadMusicFile> {};

TEST_P(BadMusicTest, InitMusicNamesTheFileAndFails) {
    // The failure message joins "Could not load file:" and the path with no space between them.
    std::string path = file("qm06-final-audio-master-aac320.m4a");
    GetParam().make(path);
    OutputCapture capture;
    EXPECT_FALSE(initMusicFromFile(path));
    EXPECT_EQ(capture.out(), "Could not load file:" + path + "\n");
    EXPECT_EQ(musicStream, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadMusicTest,
    ::testing::Values(BadMusicFile{"Missing", [](const std::string&) {}},
                      BadMusicFile{"Empty", [](const std::string& path) { std::ofstream{path}; }},
                      BadMusicFile{"Text", [](const std::string& path) { std::ofstream{path} << "not music\n"; }},
                      BadMusicFile{"TruncatedAac", writeTruncatedAac}),
    [](const auto& info) { return info.param.name; });

// A 10 s seek gives 177.333… rows, so one second is 17.7333… rows. At the start the row is 0.
TEST_F(MusicTest, MusicRowIsThePositionInSecondsTimesTheRowRate) {
    loadMusic(constantStereo(11.0, 0, 0));
    EXPECT_DOUBLE_EQ(musicRow(musicStream), 0.0);
    seekMusic(10.0f);
    EXPECT_DOUBLE_EQ(musicRow(musicStream), 177.33333333333334);
}

// Stereo 16-bit audio is 4 bytes per frame, so 2 s is 2 × 44100 × 4 = 352800 bytes. A paused
// stream keeps musicTime at 2. After about 0.2 s of play it must land between 2.05 and 2.6; the
// wide bounds allow for scheduling.
TEST_F(MusicTest, SeekMusicMovesThePositionAndMusicTime) {
    loadMusic(constantStereo(5.0, 0, 0));
    seekMusic(2.0f);
    EXPECT_FLOAT_EQ(musicTime, 2.0f);
    EXPECT_EQ(BASS_ChannelGetPosition(musicStream, BASS_POS_BYTE), 2u * 44100 * 4);
    updateMusicTime();
    EXPECT_FLOAT_EQ(musicTime, 2.0f);

    ASSERT_TRUE(BASS_ChannelPlay(musicStream, false));
    sleepSeconds(0.2);
    updateMusicTime();
    EXPECT_GT(musicTime, 2.05f);
    EXPECT_LT(musicTime, 2.6f);
}

// The 0.4 s song ends well within the 0.9 s wait. musicTime then holds at songLength, the row is
// 0.4 × 17.73 ≈ 7.09, and analyzeAudio at the end prints nothing.
TEST_F(MusicTest, AtTheEndMusicTimeHoldsAtTheSongLength) {
    loadMusic(constantStereo(0.4, 0, 0));
    ASSERT_TRUE(BASS_ChannelPlay(musicStream, false));
    sleepSeconds(0.9);
    updateMusicTime();
    EXPECT_FLOAT_EQ(musicTime, songLength);
    EXPECT_DOUBLE_EQ(musicRow(musicStream), 0.4 * rowsPerSecond);
    OutputCapture capture;
    analyzeAudio();
    EXPECT_EQ(capture.out(), "");
}

struct SineCase {
    int band;
    double amplitude;
};

class SpectrumTest : public MusicTest, public ::testing::WithParamInterface<SineCase> {};

// Seeking to 0.5 s puts the analysis inside the 1 s sine. The peak must sit at the sine's band
// within 1% of its amplitude. Bands more than 3 away must stay below 1% of it, which leaves room
// for spread into neighbouring bands.
TEST_P(SpectrumTest, SinePeakLandsInItsBandAtItsAmplitude) {
    const SineCase sine = GetParam();
    loadMusic(sineInBand(sine.band, sine.amplitude));
    seekMusic(0.5f);
    analyzeAudio();
    auto peak = std::max_element(spectrum.begin(), spectrum.end());
    EXPECT_EQ(peak - spectrum.begin(), sine.band);
    EXPECT_NEAR(*peak, sine.amplitude, 0.01 * sine.amplitude);
    for (int band = 0; band < 512; ++band) {
        if (std::abs(band - sine.band) > 3) {
            ASSERT_LT(spectrum[band], 0.01 * sine.amplitude) << band;
        }
    }
}

// For example, band 40 is a sine of 40 × 44100 / 1024 ≈ 1722.7 Hz.
INSTANTIATE_TEST_SUITE_P(Sines, SpectrumTest,
                         ::testing::Values(SineCase{10, 1.0}, SineCase{40, 1.0}, SineCase{200, 0.5},
                                           SineCase{450, 0.25}));

// Silence reads as 0.5 in the waveform, since each sample s becomes s / 32768 + 0.5.
TEST_F(MusicTest, BeforeTheFirstReadBothArraysAreZeroAndSilenceGivesHalf) {
    loadMusic(constantStereo(1.0, 0, 0));
    EXPECT_TRUE(std::all_of(spectrum.begin(), spectrum.end(), [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(std::all_of(waveform.begin(), waveform.end(), [](float v) { return v == 0.0f; }));
    analyzeAudio();
    EXPECT_TRUE(std::all_of(waveform.begin(), waveform.end(), [](float v) { return v == 0.5f; }));
    EXPECT_TRUE(std::all_of(spectrum.begin(), spectrum.end(), [](float v) { return v == 0.0f; }));
}

// Left 16384 gives 0.5 + 0.5 = 1.0, and right −32768 gives −1 + 0.5 = −0.5, alternating through
// the interleaved array.
TEST_F(MusicTest, WaveformMapsEachInterleavedSample) {
    loadMusic(constantStereo(1.0, 16384, -32768));
    seekMusic(0.5f);
    analyzeAudio();
    for (size_t i = 0; i < waveform.size(); i += 2) {
        ASSERT_FLOAT_EQ(waveform[i], 1.0f) << i;
        ASSERT_FLOAT_EQ(waveform[i + 1], -0.5f) << i;
    }
}

TEST_F(MusicTest, ShortSampleReadFillsTheRestWithHalf) {
    loadMusic(constantStereo(1.0, 16384, -16384));
    ASSERT_TRUE(BASS_ChannelSetPosition(musicStream, BASS_ChannelGetLength(musicStream, BASS_POS_BYTE) - 100 * 4,
                                        BASS_POS_BYTE));
    analyzeAudio();
    for (size_t i = 0; i < 200; i += 2) {
        ASSERT_FLOAT_EQ(waveform[i], 1.0f) << i;
        ASSERT_FLOAT_EQ(waveform[i + 1], 0.0f) << i;
    }
    for (size_t i = 200; i < waveform.size(); ++i) ASSERT_FLOAT_EQ(waveform[i], 0.5f) << i;
}

// BASS_Free makes the next data read fail. The spectrum keeps the values of the last good read,
// while the waveform is filled with 0.5 as for silence.
TEST_F(MusicTest, FailedSpectrumReadKeepsTheLastSpectrum) {
    loadMusic(sineInBand(40, 1.0));
    seekMusic(0.5f);
    analyzeAudio();
    const std::array<float, 512> last = spectrum;
    ASSERT_GT(last[40], 0.9f);

    BASS_Free();
    OutputCapture capture;
    analyzeAudio();
    EXPECT_EQ(capture.out(), "Unable to read channel data\n");
    EXPECT_EQ(spectrum, last);
    EXPECT_TRUE(std::all_of(waveform.begin(), waveform.end(), [](float v) { return v == 0.5f; }));
}
