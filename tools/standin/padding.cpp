/*
 * Grows an encoded file to an exact byte count by adding padding that its format's readers skip: a
 * PNG chunk before IEND, zeros after a JPEG's end marker, an MP4 free box, or text comment lines.
 * gapFits holds the rule they share, and each function returns nullopt instead of cutting a file
 * that is too large or a gap too small for its record.
 */
#include "padding.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/crc.h>
}

namespace {

// The length and size fields of PNG chunks and MP4 boxes are big-endian.
void appendBigEndian32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A gap of exactly 0 needs nothing; otherwise it must hold the record's own overhead.
bool gapFits(std::uint64_t have, std::uint64_t size, std::uint64_t overhead) {
    // For example, with 100 bytes and an overhead of 12, a target of 105 fails because 112 > 105,
    // while 112 fits with empty data. The upper bound keeps the length within 31 bits, so it fits
    // the 32-bit field.
    return have == size || (have + overhead <= size && size - have - overhead <= 0x7FFFFFFFu);
}

} // namespace

std::optional<Bytes> padPng(Bytes png, std::uint64_t size) {
    constexpr std::size_t iendLength = 12;
    constexpr std::size_t chunkOverhead = 12; // length, type, CRC
    static const std::uint8_t iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The file must hold at least the 8-byte signature plus this exact IEND chunk.
    if (png.size() < 8 + iendLength || std::memcmp(png.data() + png.size() - iendLength, iend, iendLength) != 0)
        return std::nullopt;
    if (!gapFits(png.size(), size, chunkOverhead))
        return std::nullopt;
    if (png.size() == size)
        return png;
    // For example, growing 1000 bytes to 1100 gives 88 zero data bytes.
    const auto dataLength = static_cast<std::uint32_t>(size - png.size() - chunkOverhead);
    Bytes chunk;
    chunk.reserve(dataLength + chunkOverhead);
    appendBigEndian32(chunk, dataLength);
    for (char c : {'p', 'A', 'D', 'd'})
        chunk.push_back(static_cast<std::uint8_t>(c));
    chunk.resize(chunk.size() + dataLength, 0);
    // PNG's CRC-32 over type and data, with the usual pre- and post-inversion.
    const auto crc = av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), 0xFFFFFFFFu, chunk.data() + 4, chunk.size() - 4);
    appendBigEndian32(chunk, crc ^ 0xFFFFFFFFu);
    // The chunk goes before IEND because decoders stop reading at IEND.
    png.insert(png.end() - iendLength, chunk.begin(), chunk.end());
    return png;
}

std::optional<Bytes> padJpeg(Bytes jpeg, std::uint64_t size) {
    // The file must end with the FF D9 marker. The overhead is 0, so a gap of any size is filled
    // with zeros after it.
    if (jpeg.size() < 4 || jpeg[jpeg.size() - 2] != 0xFF || jpeg.back() != 0xD9 || !gapFits(jpeg.size(), size, 0))
        return std::nullopt;
    jpeg.resize(size, 0);
    return jpeg;
}

std::optional<Bytes> padMp4(Bytes mp4, std::uint64_t size) {
    constexpr std::size_t boxHeader = 8;
    if (!gapFits(mp4.size(), size, boxHeader))
        return std::nullopt;
    if (mp4.size() == size)
        return mp4;
    // The box size counts its own 8-byte header, so growing 5000 bytes to 5008 adds an empty free
    // box.
    const auto boxSize = static_cast<std::uint32_t>(size - mp4.size());
    appendBigEndian32(mp4, boxSize);
    for (char c : {'f', 'r', 'e', 'e'})
        mp4.push_back(static_cast<std::uint8_t>(c));
    mp4.resize(size, 0);
    return mp4;
}

std::optional<Bytes> padWithCommentLines(Bytes text, std::uint64_t size) {
    constexpr std::uint64_t lineLength = 80; // ';', filler, '\n'
    if (!gapFits(text.size(), size, 0))
        return std::nullopt;
    // The newline starts the padding on its own line and counts toward the size.
    if (!text.empty() && text.back() != '\n' && text.size() < size)
        text.push_back('\n');
    while (text.size() < size) {
        std::uint64_t left = size - text.size();
        if (left == 1) { // too short for a comment: a blank line
            text.push_back('\n');
            break;
        }
        // Never leave a single byte over for the next line.
        std::uint64_t length = std::min(left, lineLength);
        // For example, with 81 bytes left, a full 80-byte line would leave 1 byte, so this line
        // takes 79 and the last line is ";\n".
        if (left - length == 1)
            --length;
        text.push_back(';');
        text.resize(text.size() + length - 2, '.');
        text.push_back('\n');
    }
    return text;
}
