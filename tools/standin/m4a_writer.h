#pragma once

#include "music.h"

#include <filesystem>

// Encodes the samples as AAC-LC, stereo, 44.1 kHz, 320 kbit/s in an MP4 (m4a) container at
// `path`, bit-exact: no encoder version or creation time in the file. Throws on failure.
void writeAacM4a(const StereoPcm& pcm, const std::filesystem::path& path);
