#pragma once
// Puts one GLSL source together from generated constant and define lines and from library files
// under "./shaders/lib/" (read from the working folder at run time), so a fragment program can be
// assembled from parts. Nothing in the show uses it.
#include <string>
#include <vector>

// printf into a string of whatever length the text needs; "" when the format cannot be written.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// out = the strings in order with the separator between each two.
void joinStrings(const std::vector<std::string>& strings, char separator, std::string& out);

class GlslSourceBuilder {
public:
    // Appends the file's lines. The very first line of the whole source (its "#version") is always
    // kept; after it, lines that are exactly "#version 140" are dropped, so library files may
    // carry their own. A file that does not open is reported on standard output and adds nothing.
    void appendFile(std::string path);
    // The lines joined by "\n", without a newline after the last.
    std::string toString() const;
    void clear() { lines.clear(); }

    // Each appends its generated lines and library files in a fixed order; the sections' "%f"
    // values are written with six decimals.
    void addBasics(float gamma);
    void addLights(int count, bool useAo);
    // The three int arguments between the named ones are not read.
    void addRaymarching(float fov, int iterations, int, float stepSize, int, float clipNear, int, float clipFar,
                        bool shadows, int shadowIterations);
    void addWeirdo() { appendFile(libraryFolder + "weirdo.glsl"); }
    void addVoronoi() { appendFile(libraryFolder + "voronoi.glsl"); }
    void addTextureNoise() { appendFile(libraryFolder + "texture_noise.glsl"); }
    void addMist() { appendFile(libraryFolder + "mist.glsl"); }
    void addCheapFog() { appendFile(libraryFolder + "cheap_fog.glsl"); }
    void addSimplexNoise() { appendFile(libraryFolder + "simplex_noise.glsl"); }
    void addAxisRotation() { appendFile(libraryFolder + "axis_rotation.glsl"); }

    std::vector<std::string> lines;  // without their line ends

private:
    inline static const std::string libraryFolder = "./shaders/lib/";
};
