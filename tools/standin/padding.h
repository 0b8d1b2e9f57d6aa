#pragma once

#include <cstdint>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Each grows a finished file to exactly `size` bytes inside its own format, so decoders
// still read it. nullopt when the file is larger than `size` or the gap is too small for
// the format's padding record.

// A private ancillary chunk "pADd" before IEND.
std::optional<Bytes> padPng(Bytes png, std::uint64_t size);
// Bytes after the EOI marker.
std::optional<Bytes> padJpeg(Bytes jpeg, std::uint64_t size);
// A trailing top-level "free" box.
std::optional<Bytes> padMp4(Bytes mp4, std::uint64_t size);
// Trailing ";" comment lines (ASCII FBX).
std::optional<Bytes> padWithCommentLines(Bytes text, std::uint64_t size);
