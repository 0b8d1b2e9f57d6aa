/*
 * Builds and draws a raw GL program over a quad without the Shader class. loadProgram creates the
 * program and compiles the built-in vertex stage, then loadFragmentShader compiles the file,
 * attaches it and links. initQuad looks up the vertex input and builds the buffers, and render
 * draws with the spectrum, time and resolution uniforms. The calls must come in that order:
 * initQuad refuses an unlinked program, and render returns early while vao is 0. Failures print to
 * standard output and return false.
 */
#include "scenes/unused/fullscreen_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "render/shader_files.h"

namespace {
// The quad's corners arrive as they are: core GLSL, so a core context compiles it.
constexpr const char* vertexSource =
    "#version 330 core\nin vec2 LVertexPos2D;void main() {  gl_Position = vec4( LVertexPos2D.x, LVertexPos2D.y, 0, 1 );}";
// The caller's spectrum must hold at least 512 floats, since all of them are uploaded to "fft".
constexpr int spectrumSize = 512;
constexpr double pi = 3.14159265358979323846;

// glIsProgram is checked first, so a zero or deleted name counts as not linked rather than being
// queried.
bool linked(GLuint program) {
    if (!glIsProgram(program)) return false;
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

bool compiled(GLuint shader) {
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    return status == GL_TRUE;
}

// Compile status is not checked here; callers test it with compiled.
GLuint compileShader(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The square of half-side e round the middle, counter-clockwise from the bottom left.
void uploadSquare(GLuint buffer, float e) {
    // With e = 1 the square spans clip space from -1 to 1, and the four corners are in fan order.
    const GLfloat corners[] = {-e, -e, e, -e, e, e, -e, e};
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

template <typename IsObject, typename GetLength, typename GetLog>
void printLog(GLuint name, IsObject isObject, GetLength getLength, GetLog getLog, const char* notOne) {
    if (!isObject(name)) {
        std::printf(notOne, name);
        return;
    }
    GLint capacity = 0;
    getLength(name, GL_INFO_LOG_LENGTH, &capacity);
    // At least one byte, so the buffer is writable even when the log is empty; the returned length
    // decides whether anything is printed.
    std::string log(static_cast<std::size_t>(std::max(capacity, 1)), '\0');
    GLsizei length = 0;
    getLog(name, capacity, &length, log.data());
    if (length > 0) std::printf("%s\n", log.c_str());
}
}  // namespace

bool FullscreenProgram::loadProgram(const char* fragmentPath) {
    program = glCreateProgram();
    const GLuint vertexShader = compileShader(GL_VERTEX_SHADER, vertexSource);
    if (!compiled(vertexShader)) {
        std::printf("Unable to compile vertex shader %d!\n", vertexShader);
        printShaderLog(vertexShader);
        return false;
    }
    glAttachShader(program, vertexShader);
    return loadFragmentShader(fragmentPath);
}

bool FullscreenProgram::loadFragmentShader(const char* fragmentPath) {
    // The whole file is read, and the compiled shader joins the program made by loadProgram, so
    // this call must come after it.
    const std::string source = TextFileReader().readTextFile(fragmentPath);
    const GLuint fragmentShader = compileShader(GL_FRAGMENT_SHADER, source.c_str());
    if (!compiled(fragmentShader)) {
        std::printf("Unable to compile fragment shader %s!\n", fragmentPath);
        printShaderLog(fragmentShader);
        return false;
    }
    glAttachShader(program, fragmentShader);
    // Linking waits until both stages are attached; a failure prints the program log.
    glLinkProgram(program);
    if (!linked(program)) {
        std::printf("Error linking program %d!\n", program);
        printProgramLog(program);
        return false;
    }
    return true;
}

bool FullscreenProgram::initQuad() {
    // Asking a program that did not link would raise a GL error; it has no input either way.
    vertexPosLocation = linked(program) ? glGetAttribLocation(program, "LVertexPos2D") : -1;
    if (vertexPosLocation == -1) {
        std::printf("LVertexPos2D is not a valid glsl program variable!\n");
        return false;
    }
    // Also sets the current GL clear colour to opaque black.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    // The vertex buffer is filled without the vertex array bound; attribute pointers are set on
    // each draw in render.
    uploadSquare(vbo, 1.0f);
    glGenBuffers(1, &ibo);
    const GLuint indices[] = {0, 1, 2, 3};
    // The index buffer belongs to the vertex array.
    glBindVertexArray(vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}

bool FullscreenProgram::render(const float* spectrum, float t, bool rebuild) {
    // Without a quad the program did not link: using it would only raise GL errors.
    if (vao == 0) return true;
    glUseProgram(program);
    glUniform1fv(glGetUniformLocation(program, "fft"), spectrumSize, spectrum);
    glUniform1f(glGetUniformLocation(program, "time"), t);
    glUniform2f(glGetUniformLocation(program, "resolution"), static_cast<float>(width), static_cast<float>(height));
    // One buffer for every rebuild: the quad is rewritten in place.
    if (rebuild) uploadSquare(vbo, static_cast<float>(0.5 + 0.35 * std::sin(0.5 * t * pi)));
    glBindVertexArray(vao);
    const auto location = static_cast<GLuint>(vertexPosLocation);
    // The attribute is enabled and pointed only for this draw, then disabled again.
    glEnableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat), nullptr);
    // Four indices 0 to 3 as a fan form two triangles covering the square.
    glDrawElements(GL_TRIANGLE_FAN, 4, GL_UNSIGNED_INT, nullptr);
    glDisableVertexAttribArray(location);
    glBindVertexArray(0);
    return true;
}

void FullscreenProgram::bindTexChannels(std::vector<GLuint> textures) {
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::string name = "texChannel" + std::to_string(i);
        // Into this program, whichever program is in use.
        glProgramUniform1i(program, glGetUniformLocation(program, name.c_str()), static_cast<GLint>(i));
    }
}

bool FullscreenProgram::freeProgram() {
    // Only the program is deleted; the vertex array and buffers remain.
    std::printf("deleting program: %d\n", program);
    glDeleteProgram(program);
    return true;
}

void printProgramLog(GLuint name) {
    printLog(name, glIsProgram, glGetProgramiv, glGetProgramInfoLog, "Name %d is not a program\n");
}

void printShaderLog(GLuint name) {
    printLog(name, glIsShader, glGetShaderiv, glGetShaderInfoLog, "Name %d is not a shader\n");
}
