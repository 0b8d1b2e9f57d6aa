/*
 * Decodes a whole audio file with FFmpeg into interleaved 16-bit stereo samples at
 * decodedSampleRate. decodeAudioFile installs an escaping log callback once, then a FileDecoder
 * opens the container, picks the best audio stream, opens its codec and a resampler, and reserves
 * room for the stated duration. decodeAll reads packets, decodes those of the chosen stream,
 * converts each frame onto the end of samples_, and finally drains the decoder and then the
 * resampler. A file is refused when its stated length or its actual sample count goes over
 * longestSeconds.
 */
#include "audio/audio_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <numbers>
#include <string_view>

#include "assets/printable_text.h"

namespace {
// The FFmpeg free functions take the address of the pointer; the by-value parameter gives them one
// to clear.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// FFmpeg's messages can quote bytes of the file: they are escaped on their way to the terminal.
void logEscaped(void* context, int level, const char* format, va_list arguments) {
    // Keeps FFmpeg's log level in force: messages more verbose than it are dropped.
    if (level > av_log_get_level()) return;
    // Carried between calls so av_log_format_line2 knows whether the next piece starts a line and
    // needs its prefix.
    static int printPrefix = 1;
    char line[1024] = "";
    // Longer messages are cut to fit the 1024-byte line.
    av_log_format_line2(context, level, format, arguments, line, sizeof line, &printPrefix);
    std::string_view text(line);
    // The final newline is kept out of printable(), which would turn it into "\x0a", and is
    // printed as is.
    const bool endsLine = text.ends_with('\n');
    if (endsLine) text.remove_suffix(1);
    std::fprintf(stderr, "%s%s", printable(text).c_str(), endsLine ? "\n" : "");
}

class FileDecoder {
public:
    FileDecoder(const std::string& path, double longestSeconds)
        : path_(path),
          longestSeconds_(longestSeconds),
          longestSamples_(static_cast<std::size_t>(longestSeconds * decodedSampleRate) * decodedChannels) {}
    bool open();
    bool decodeAll();
    // Moves the samples out, so only the first call returns them.
    std::vector<std::int16_t> takeSamples() { return std::move(samples_); }

private:
    bool openCodec();
    bool openResampler();
    bool decodePacket(const AVPacket* packet);
    bool flushResampler();
    bool appendConverted(std::uint8_t* const* input, int inputFrames);
    void reserveForDuration();
    bool refuseAsTooLong() const;

    std::string path_;
    double longestSeconds_;
    std::size_t longestSamples_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler_;
    // Allocated here; open() fails if this allocation failed.
    std::unique_ptr<AVFrame, FrameFreer> frame_{av_frame_alloc()};
    int streamIndex_ = -1;
    std::vector<std::int16_t> samples_;
};

bool FileDecoder::open() {
    AVFormatContext* raw = nullptr;
    // The context is owned only after a successful open.
    if (avformat_open_input(&raw, path_.c_str(), nullptr, nullptr) < 0) return false;
    format_.reset(raw);
    if (avformat_find_stream_info(format_.get(), nullptr) < 0) return false;
    // duration is in AV_TIME_BASE units; an unknown duration is negative, passes this check, and
    // is left to the sample count in appendConverted.
    if (static_cast<double>(format_->duration) / AV_TIME_BASE > longestSeconds_) return refuseAsTooLong();
    streamIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (streamIndex_ < 0) return false;
    // Order matters: the resampler is set up from the codec context that openCodec fills in.
    if (!frame_ || !openCodec() || !openResampler()) return false;
    reserveForDuration();
    return true;
}

bool FileDecoder::openCodec() {
    const AVCodecParameters* parameters = format_->streams[streamIndex_]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) return false;
    codec_.reset(avcodec_alloc_context3(codec));
    return codec_ && avcodec_parameters_to_context(codec_.get(), parameters) >= 0 &&
           avcodec_open2(codec_.get(), codec, nullptr) >= 0;
}

bool FileDecoder::openResampler() {
    AVChannelLayout input{};
    // A source without a channel order gets the default layout for its channel count, so the
    // resampler can map it.
    if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, codec_->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&input, &codec_->ch_layout) < 0)
        return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    int result = swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, decodedSampleRate, &input,
                                     codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
    // Taken before the uninit below, which clears input.
    bool mono = input.nb_channels == 1;
    av_channel_layout_uninit(&input);
    // Owned before result is checked, so whatever was allocated is freed on every return.
    resampler_.reset(raw);
    if (result < 0) return false;
    // The resampler spreads a mono source over both sides 3 dB down; it plays at its own level instead.
    if (mono && av_opt_set_double(resampler_.get(), "rematrix_volume", std::numbers::sqrt2, 0) < 0) return false;
    return swr_init(resampler_.get()) >= 0;
}

bool FileDecoder::decodeAll() {
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) return false;
    int result;
    // Packets from other streams are skipped, and each packet is unreferenced before the next
    // read.
    while ((result = av_read_frame(format_.get(), packet.get())) >= 0) {
        bool decoded = packet->stream_index != streamIndex_ || decodePacket(packet.get());
        av_packet_unref(packet.get());
        if (!decoded) return false;
    }
    // Only a clean end of file counts as success. The null packet drains the decoder first,
    // because those last frames still go through the resampler before it is flushed.
    return result == AVERROR_EOF && decodePacket(nullptr) && flushResampler();
}

// A null packet drains the decoder.
bool FileDecoder::decodePacket(const AVPacket* packet) {
    if (avcodec_send_packet(codec_.get(), packet) < 0) return false;
    while (true) {
        int result = avcodec_receive_frame(codec_.get(), frame_.get());
        // EAGAIN means the decoder wants more input; EOF means it is fully drained. Either way
        // this packet is done.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        bool converted = appendConverted(frame_->extended_data, frame_->nb_samples);
        // Unreferenced before the next receive, which needs an empty frame.
        av_frame_unref(frame_.get());
        if (!converted) return false;
    }
}

// Without input the resampler hands out what it still holds.
bool FileDecoder::flushResampler() {
    size_t before;
    // Repeats until a call adds nothing, so every sample the resampler still holds is taken.
    do {
        before = samples_.size();
        if (!appendConverted(nullptr, 0)) return false;
    } while (samples_.size() != before);
    return true;
}

bool FileDecoder::appendConverted(std::uint8_t* const* input, int inputFrames) {
    // The most frames this input can produce, including what the resampler still buffers.
    int capacity = swr_get_out_samples(resampler_.get(), inputFrames);
    if (capacity < 0) return false;
    size_t used = samples_.size();
    // Grows by frames times channels because the samples are interleaved: 1024 frames of 2
    // channels add 2048 values.
    samples_.resize(used + static_cast<size_t>(capacity) * decodedChannels);
    // Taken after the resize, since the resize may move the storage.
    auto* output = reinterpret_cast<std::uint8_t*>(samples_.data() + used);
    int written = swr_convert(resampler_.get(), &output, capacity, const_cast<const std::uint8_t**>(input), inputFrames);
    // Trimmed to what was written; a negative result keeps nothing new and fails below.
    samples_.resize(used + static_cast<size_t>(std::max(written, 0)) * decodedChannels);
    // A file may state a shorter length than it holds: the samples themselves are counted too.
    if (samples_.size() > longestSamples_) return refuseAsTooLong();
    return written >= 0;
}

bool FileDecoder::refuseAsTooLong() const {
    // %g prints a whole number of seconds without decimals: 600 prints as "600".
    std::printf("Refusing the music file %s: it lasts longer than %g s\n", path_.c_str(), longestSeconds_);
    return false;
}

// The stream is held once: room for the stated length up front spares the copies of growing.
void FileDecoder::reserveForDuration() {
    // Unknown or zero durations reserve nothing, and the vector grows as it goes.
    if (format_->duration <= 0) return;
    double seconds = static_cast<double>(format_->duration) / AV_TIME_BASE + 1.0;
    // open() has already checked the duration, so this is at most one second past the longest
    // allowed.
    samples_.reserve(static_cast<size_t>(seconds * decodedSampleRate) * decodedChannels);
}
}  // namespace

std::optional<std::vector<std::int16_t>> decodeAudioFile(const std::string& path, double longestSeconds) {
    static std::once_flag logInstalled;
    // call_once installs the callback only once, even if several threads decode at the same time.
    std::call_once(logInstalled, [] { av_log_set_callback(logEscaped); });
    FileDecoder decoder(path, longestSeconds);
    // Any failure gives nullopt; only a file refused as too long prints a message here.
    if (!decoder.open() || !decoder.decodeAll()) return std::nullopt;
    return decoder.takeSamples();
}
