/*
 * Copies the text byte by byte, turning each control byte, DEL and backslash into a four-character
 * hex escape.
 */
#include "assets/printable_text.h"

#include <cstdio>

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through unchanged, so UTF-8 text stays readable.
        if (byte >= 0x20 && byte != 0x7F && byte != '\\') {
            out.push_back(c);
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}
