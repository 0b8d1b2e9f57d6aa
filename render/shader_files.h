#pragma once
// Development mode: shader sources read from their files, and the list of files read.
#include <string>
#include <unordered_set>
#include <vector>

// Every shader file path a Shader has read in development mode, each once.
extern std::unordered_set<std::string> shaderPathSet;

// Adds each non-empty path to shaderPathSet.
void registerShaderPaths(std::string vertexPath, std::string fragmentPath, std::string geometryPath);

// "count: N" and then each path of shaderPathSet, one a line, on standard output.
void printShaderPaths();

// Replaces result with the items joined by the separator.
void joinLines(const std::vector<std::string>& items, char separator, std::string& result);

class TextFileReader {
public:
    // The file's lines joined by line feeds, without the final line end; CRLF counts as one line
    // end. A file that does not open is reported on standard output and gives "".
    std::string readTextFile(std::string path);
};
