/*
 * Encodes stereo float samples as AAC-LC at 320 kbit/s into an MP4 file at the given path. The
 * M4aEncoder constructor sets up the muxer, the encoder and one audio stream, opens the file and
 * writes the header. encode then feeds the samples in encoder-sized frames, moves each finished
 * packet into the muxer, flushes, writes the trailer and closes the file. The deleters let
 * unique_ptr release each libav object if any step throws, and the bit-exact flags keep the bytes
 * the same for the same samples.
 */
#include "m4a_writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

struct CodecContextDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FormatContextDeleter {
    void operator()(AVFormatContext* f) const {
        // pb is set only after avio_open succeeds, and avio_closep in encode nulls it, so this
        // closes the file only when construction or encoding stopped partway.
        if (f->pb)
            avio_closep(&f->pb);
        avformat_free_context(f);
    }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Zero and positive results pass; a negative libav code becomes an exception naming the step and
// carrying libav's own message.
void check(int result, const std::string& what) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(std::string("AAC/MP4: ") + what + ": " + text);
    }
}

class M4aEncoder {
public:
    explicit M4aEncoder(const std::filesystem::path& path) {
        av_log_set_level(AV_LOG_WARNING); // the encoder's closing statistics are noise here
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!codec)
            throw std::runtime_error("AAC/MP4: no AAC encoder in libavcodec");
        AVFormatContext* format = nullptr;
        check(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()), "open muxer");
        format_.reset(format);
        format_->flags |= AVFMT_FLAG_BITEXACT;

        codec_.reset(avcodec_alloc_context3(codec));
        codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec_->sample_rate = musicSampleRate;
        const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        check(av_channel_layout_copy(&codec_->ch_layout, &stereo), "channel layout");
        codec_->bit_rate = 320000;
        codec_->profile = FF_PROFILE_AAC_LOW;
        codec_->time_base = {1, musicSampleRate};
        // The global-header flag puts the AAC setup into the codec's extradata, where the MP4
        // muxer stores it once for the whole stream.
        codec_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
        // The fast coder is three times quicker than the default and plenty at this rate.
        check(av_opt_set(codec_->priv_data, "aac_coder", "fast", 0), "choose coder");
        check(avcodec_open2(codec_.get(), codec, nullptr), "open encoder");

        stream_ = avformat_new_stream(format_.get(), nullptr);
        if (!stream_)
            throw std::runtime_error("AAC/MP4: cannot add a stream");
        // Copied only after avcodec_open2, which fills in the frame size and extradata that the
        // stream parameters need.
        check(avcodec_parameters_from_context(stream_->codecpar, codec_.get()), "stream parameters");
        stream_->time_base = codec_->time_base;
        check(avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE), "open " + path.string());
        check(avformat_write_header(format_.get(), nullptr), "write header");
        packet_.reset(av_packet_alloc());
    }

    void encode(const StereoPcm& pcm) {
        // Precondition: right holds at least as many samples as left, since only left's length
        // sets the count.
        const std::size_t total = pcm.left.size();
        // With a frame size of 1024, 2500 samples go out as frames of 1024, 1024 and 452.
        const auto frameSize = static_cast<std::size_t>(codec_->frame_size);
        for (std::size_t start = 0; start < total; start += frameSize) {
            std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
            frame->nb_samples = static_cast<int>(std::min(frameSize, total - start));
            frame->format = codec_->sample_fmt;
            frame->sample_rate = codec_->sample_rate;
            check(av_channel_layout_copy(&frame->ch_layout, &codec_->ch_layout), "frame layout");
            check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
            std::copy_n(pcm.left.data() + start, frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
            std::copy_n(pcm.right.data() + start, frame->nb_samples, reinterpret_cast<float*>(frame->data[1]));
            // The codec time base is one over the sample rate, so the first sample's index is the
            // frame's timestamp.
            frame->pts = static_cast<std::int64_t>(start);
            check(avcodec_send_frame(codec_.get(), frame.get()), "send samples");
            writePackets();
        }
        // A null frame starts draining; the encoder then hands out its held-back packets and
        // finally reports end of file.
        check(avcodec_send_frame(codec_.get(), nullptr), "flush encoder");
        writePackets();
        check(av_write_trailer(format_.get()), "write trailer");
        check(avio_closep(&format_->pb), "close output");
    }

private:
    void writePackets() {
        for (;;) {
            const int result = avcodec_receive_packet(codec_.get(), packet_.get());
            // EAGAIN means the encoder wants more input; EOF comes only after the flush.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            check(result, "encode");
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the codec's.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            check(av_interleaved_write_frame(format_.get(), packet_.get()), "write packet");
        }
    }

    std::unique_ptr<AVFormatContext, FormatContextDeleter> format_;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec_;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    AVStream* stream_ = nullptr;
};

} // namespace

void writeAacM4a(const StereoPcm& pcm, const std::filesystem::path& path) {
    M4aEncoder encoder(path);
    encoder.encode(pcm);
}
