#pragma once
// One fragment program from a file drawn over a quad without the Shader class: a built-in vertex
// stage, the audio spectrum, the time and its own resolution as uniforms. All reports go to
// standard output.
#include <GL/glew.h>

#include <vector>

class FullscreenProgram {
public:
    FullscreenProgram() = default;
    FullscreenProgram(int width, int height) : width(width), height(height) {}

    // A new program from the built-in vertex stage and the fragment file; false on a failed
    // compile or link, with its log printed.
    bool loadProgram(const char* fragmentPath);
    bool loadFragmentShader(const char* fragmentPath);
    // The full-screen quad; false when the program has no "LVertexPos2D" input (it did not link).
    bool initQuad();
    // Draws the quad with "fft" (512 values), "time" and "resolution". With rebuild set, the quad
    // first shrinks to +-(0.5 + 0.35 sin(t pi / 2)) in the same buffer. Does nothing before
    // initQuad succeeded. Always true.
    bool render(const float* spectrum, float t, bool rebuild);
    // "texChannel0", "texChannel1", ... of the program = 0, 1, ...: one per entry; binds nothing.
    void bindTexChannels(std::vector<GLuint> textures);
    bool freeProgram();

    int width = 0;
    int height = 0;
    GLuint program = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLint vertexPosLocation = -1;
    GLuint vao = 0;
};

// The info log of the program or shader, when it has one.
void printProgramLog(GLuint name);
void printShaderLog(GLuint name);
