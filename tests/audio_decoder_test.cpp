// The decoder's limits on what a music file may make it do.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "audio/audio_decoder.h"
#include "tests/support/audio_test_fixture.h"
#include "tests/support/output_capture.h"
#include "tests/support/wav_file.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the big-endian 32-bit value at the box's offset (past its size and type).
void patchBox(std::string& bytes, const char* type, std::size_t offset, std::uint32_t value) {
    const std::size_t box = bytes.find(type);
    ASSERT_NE(box, std::string::npos) << type;
    for (int i = 0; i < 4; ++i) bytes[box + offset + i] = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
}

// Three seconds of AAC whose movie and track headers state another length.
void writeAacStating(const std::string& path, double statedSeconds) {
    const std::string full = path + ".full.m4a";
    const std::string command =
        "ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=3 -c:a aac -b:a 320k '" + full + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string bytes = readAll(full);
    const auto inUnits = [statedSeconds](double unitsPerSecond) {
        return static_cast<std::uint32_t>(statedSeconds * unitsPerSecond);
    };
    patchBox(bytes, "mvhd", 20, inUnits(1000));   // the movie's time scale
    patchBox(bytes, "mdhd", 20, inUnits(44100));  // the sound track's
    patchBox(bytes, "tkhd", 24, inUnits(1000));
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

using AudioDecoderTest = AudioTest;

// Mended fault: music that decodes to hours filled gigabytes before anything was said.
TEST_F(AudioDecoderTest, MusicThatStatesMoreThanAnHourIsRefusedBeforeDecoding) {
    writeAacStating(file("long.m4a"), 2 * 3600.0);
    OutputCapture capture;
    EXPECT_FALSE(decodeAudioFile(file("long.m4a")));
    EXPECT_EQ(capture.out(), "Refusing the music file " + file("long.m4a") + ": it lasts longer than 3600 s\n");
}

TEST_F(AudioDecoderTest, MusicThatHoldsMoreThanItStatesIsRefusedByItsSamples) {
    writeAacStating(file("understated.m4a"), 0.1);
    {
        OutputCapture capture;
        EXPECT_TRUE(decodeAudioFile(file("understated.m4a"), 10.0));
        EXPECT_EQ(capture.out(), "");
    }
    OutputCapture capture;
    EXPECT_FALSE(decodeAudioFile(file("understated.m4a"), 1.0));
    EXPECT_EQ(capture.out(), "Refusing the music file " + file("understated.m4a") + ": it lasts longer than 1 s\n");
}

// Mended fault: FFmpeg's messages, which can quote bytes of the file, reached the terminal raw.
TEST_F(AudioDecoderTest, FfmpegMessagesReachTheTerminalEscaped) {
    writeWavFile(file("short.wav"), constantStereo(0.1, 0, 0));
    ASSERT_TRUE(decodeAudioFile(file("short.wav")));
    OutputCapture capture;
    av_log(nullptr, AV_LOG_ERROR, "tag %s\n", "\x1b[2J\rbell\a\\");
    av_log(nullptr, AV_LOG_DEBUG, "below the log level\n");
    EXPECT_EQ(capture.err(), "tag \\x1b[2J\\x0dbell\\x07\\x5c\n");
}
