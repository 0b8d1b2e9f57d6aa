/*
 * Assembles GLSL text line by line. formatString makes generated constant lines and appendFile
 * copies library files in. The add sections combine both, in a fixed order, into the public lines
 * vector, which toString joins with newlines. Sections only append, so the order of calls becomes
 * the order in the source; clear empties it for reuse.
 */
#include "scenes/unused/glsl_source_builder.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "render/shader_files.h"

namespace {
// Text that fits here needs one vsnprintf; longer text costs a second one into a buffer resized to
// fit.
constexpr std::size_t firstBufferSize = 512;
}  // namespace

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // A va_list is spent by one vsnprintf: the second try needs a copy of its own.
    va_list retry;
    va_copy(retry, args);
    std::vector<char> buffer(firstBufferSize);
    // vsnprintf returns the full length without the terminating zero even when it cut the text
    // short; for example, 600 leads to a 601-byte buffer for the retry.
    const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    if (needed >= static_cast<int>(firstBufferSize)) {
        buffer.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, retry);
    }
    va_end(retry);
    va_end(args);
    // A negative result signals an encoding error and yields the empty string.
    if (needed < 0) return "";
    // The length comes from needed, so the terminating zero is not copied.
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

void joinStrings(const std::vector<std::string>& strings, char separator, std::string& out) {
    joinLines(strings, separator, out);
}

void GlslSourceBuilder::appendFile(std::string path) {
    std::ifstream file(path);
    if (!file.is_open()) {
        std::cout << "GLSL library file " << path << " not found: its lines are left out" << std::endl;
        return;
    }
    std::string line;
    while (std::getline(file, line)) {
        // Library files written on the show's home platform end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!lines.empty() && line == "#version 140") continue;
        lines.push_back(line);
    }
}

std::string GlslSourceBuilder::toString() const {
    std::string text;
    joinStrings(lines, '\n', text);
    return text;
}

void GlslSourceBuilder::addBasics(float gamma) {
    appendFile(libraryFolder + "basic.glsl");
    // For example, gamma 2.2 gives "#define GAMMA 2.200000"; it sits after basic.glsl and before
    // gamma.glsl, so only the files appended after it see the define.
    lines.push_back(formatString("#define GAMMA %f", gamma));
    appendFile(libraryFolder + "gamma.glsl");
    appendFile(libraryFolder + "materials.glsl");
}

void GlslSourceBuilder::addLights(int count, bool useAo) {
    // LIGHTS and USE_AO precede light.glsl, since GLSL needs a name declared before it is used.
    lines.push_back(formatString("const int LIGHTS = %d;", count));
    lines.push_back(std::string("const bool USE_AO = ") + (useAo ? "true" : "false") + ";");
    appendFile(libraryFolder + "light.glsl");
}

void GlslSourceBuilder::addRaymarching(float fov, int iterations, int, float stepSize, int, float clipNear, int,
                                       float clipFar, bool shadows, int shadowIterations) {
    appendFile(libraryFolder + "raymarchingtools.glsl");
    lines.push_back(formatString("#define FOV %f", fov));
    lines.push_back("int iterationsCount = 0;");
    lines.push_back(formatString("const int rayMarchIterations = %d;", iterations));
    lines.push_back(formatString("float stepSize = %f;", stepSize));
    lines.push_back(formatString("const float clipNear = %f;", clipNear));
    lines.push_back(formatString("const float clipFar = %f;", clipFar));
    appendFile(libraryFolder + "raymarching.glsl");
    // Without shadows the section ends here, with no SHADOWS define and no shadows.glsl.
    if (!shadows) return;
    lines.push_back("#define SHADOWS");
    lines.push_back(formatString("const int shadowIterations = %d;", shadowIterations));
    appendFile(libraryFolder + "shadows.glsl");
}
