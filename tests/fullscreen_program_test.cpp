// The self-contained full-screen program: its reports and return values when a stage fails, the
// quad it draws and shrinks, its uniforms and its texture channels.
#include <gtest/gtest.h>

#include <array>

#include "scenes/unused/fullscreen_program.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/picture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
// Window side in pixels; `litHalfSide` scans from 32 to 63 on the middle row, so a quad covering
// the whole window gives 32.
constexpr int size = 64;
// The colour `litHalfSide` treats as unlit; it stops at the first pixel equal to it.
const glm::vec4 black(0, 0, 0, 1);

// Red: fft[3]; green: time / 4; blue: x across "resolution"; alpha: the three texture channels.
constexpr const char* spectrumProgram = R"(#version 330 core
uniform float fft[512];
uniform float time;
uniform vec2 resolution;
uniform sampler2D texChannel0, texChannel1, texChannel2;
out vec4 colour;
void main() {
    vec2 uv = gl_FragCoord.xy / resolution;
    vec4 channels = texture(texChannel0, uv) + texture(texChannel1, uv) + texture(texChannel2, uv);
    colour = vec4(fft[3], time / 4.0, uv.x, channels.a / 3.0);
})";

// Reads the integer unit a sampler uniform is set to. It starts at -1, so a query that writes
// nothing cannot be mistaken for unit 0.
GLint uniformInt(GLuint program, const char* name) {
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

// The half-side of the lit square round the middle of the window, in pixels.
int litHalfSide(const Picture& picture) {
    // Counts pixels from the centre rightward until the first black one. A quad spanning the whole
    // window lights x 32 to 63, giving 32.
    int lit = 0;
    for (int x = size / 2; x < size && picture.at(x, size / 2) != black; ++x) ++lit;
    return lit;
}

// Only `fft[3]` is non-zero, and the shader writes it to red, so a red of 0.5 in the middle shows
// the array reached the uniform array.
std::array<float, 512> spectrum() {
    std::array<float, 512> values{};
    values[3] = 0.5f;
    return values;
}
}  // namespace

// Three failures are checked: a missing file, a compile error and a link error (no `main`). In
// each, `loadProgram` reports and returns false, and `initQuad` then fails on the vertex attribute
// lookup. The location stays -1 and the buffers and array stay 0, while `render` still returns
// true without making a buffer.
TEST(FullscreenProgram, FailedStagesAreReportedAndLeaveNoQuad) {
    GlTestContext gl(size, size);
    ASSERT_TRUE(gl.ready()) << gl.error();
    // Starts with no shader files, so only the ones written here exist.
    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    folder.write("./shaders/broken.fs", "#version 330 core\nvoid main() { not glsl }\n");
    folder.write("./shaders/unlinked.fs", "#version 330 core\nout vec4 c;\nvoid notMain() { c = vec4(1.0); }\n");
    struct Case {
        const char* path;
        std::string report;
    };
    // The link case matches only the start of its report.
    for (const Case& c : {Case{"./shaders/missing.fs", "Unable to compile fragment shader ./shaders/missing.fs!\n"},
                          Case{"./shaders/broken.fs", "Unable to compile fragment shader ./shaders/broken.fs!\n"},
                          Case{"./shaders/unlinked.fs", "Error linking program "}}) {
        SCOPED_TRACE(c.path);
        // A fresh program per case, so one failure's state cannot carry into the next.
        FullscreenProgram program(size, size);
        OutputCapture capture;
        EXPECT_FALSE(program.loadProgram(c.path));
        EXPECT_FALSE(program.initQuad());
        const std::string out = capture.out();
        EXPECT_NE(out.find(c.report), std::string::npos) << out;
        // The driver's log follows the report, then the quad's own.
        const std::size_t log = out.find("error", out.find(c.report));
        EXPECT_NE(log, std::string::npos);
        EXPECT_GT(out.find("LVertexPos2D is not a valid glsl program variable!\n"), log);
        EXPECT_EQ(program.vertexPosLocation, -1);
        EXPECT_EQ(program.vbo, 0u);
        EXPECT_EQ(program.ibo, 0u);
        EXPECT_EQ(program.vao, 0u);
        EXPECT_TRUE(program.render(spectrum().data(), 0.0f, true));
        EXPECT_EQ(program.vbo, 0u);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    OutputCapture capture;
    printProgramLog(54321);
    printShaderLog(54322);
    EXPECT_EQ(capture.out(), "Name 54321 is not a program\nName 54322 is not a shader\n");
}

// Renders the spectrum program, checking how far the quad reaches, the middle pixel's colour and
// that rebuilding reuses one buffer. It then checks that texture channels are set on this program
// without changing the current one, and that freeing deletes it.
TEST(FullscreenProgram, DrawsTheQuadShrinksItInPlaceAndSetsItsOwnChannels) {
    GlTestContext gl(size, size);
    ASSERT_TRUE(gl.ready()) << gl.error();
    ScratchWorkingFolder folder(ScratchWorkingFolder::ShaderFiles::absent);
    folder.write("./shaders/spectrum.fs", spectrumProgram);
    FullscreenProgram program(size, size);
    ASSERT_TRUE(program.loadProgram("./shaders/spectrum.fs"));
    ASSERT_TRUE(program.initQuad());
    // Kept to show that rebuilding rewrites this buffer rather than generating another.
    const GLuint vbo = program.vbo;
    EXPECT_NE(program.vao, 0u);
    const std::array<float, 512> values = spectrum();

    struct Case {
        const char* what;
        float t;
        bool rebuild;
        int halfSide;  // pixels from the middle
    };
    // e = 0.5 + 0.35 sin(t pi / 2): 0.5 at t 0, 0.85 at t 1; without rebuild the last quad stays.
    for (const Case& c : {Case{"whole_window", 2.0f, false, 32}, Case{"rebuilt_at_0", 0.0f, true, 16},
                          Case{"rebuilt_at_1", 1.0f, true, 27}, Case{"kept", 3.0f, false, 27}}) {
        SCOPED_TRACE(c.what);
        // Clears so lit pixels from the previous case are not counted.
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_TRUE(program.render(values.data(), c.t, c.rebuild));
        const Picture picture = readWindow(size, size);
        writePng(picture, std::string(CORVANEL_BINARY_DIR) + "/screenshots/fullscreen_program/" + c.what + ".png");
        // The half side is e times 32: at t 0, 0.5 gives 16; at t 1, 0.85 gives 27.2, which rounds
        // to 27. "kept" at t 3 shows the t 1 quad again, and the tolerance of 1 absorbs pixel
        // rounding.
        EXPECT_NEAR(litHalfSide(picture), c.halfSide, 1);
        const glm::vec4 middle = picture.at(size / 2, size / 2);
        EXPECT_NEAR(middle.r, 0.5f, 0.01f);
        EXPECT_NEAR(middle.g, c.t / 4.0f, 0.01f);
        // Blue is uv.x at pixel centre 32.5 / 64 = 0.508, hence the wider tolerance.
        EXPECT_NEAR(middle.b, 0.5f, 0.02f);
        EXPECT_EQ(program.vbo, vbo);  // one buffer, rewritten
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // The channels land in this program while another one is in use.
    const GLuint other = linkProgram("#version 330 core\nvoid main() { gl_Position = vec4(0.0); }",
                                     "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }");
    // Another program is current, so the checks below show `bindTexChannels` sets this program's
    // uniforms and leaves the current program alone.
    glUseProgram(other);
    // Units are first set to 7, so readings of 0, 1 and 2 can only come from `bindTexChannels` and
    // not from the sampler default of 0.
    for (const char* name : {"texChannel0", "texChannel1", "texChannel2"})
        glProgramUniform1i(program.program, glGetUniformLocation(program.program, name), 7);
    // The texture names 11 to 13 do not appear in the uniforms; units 0, 1 and 2 are expected.
    program.bindTexChannels({11, 12, 13});
    EXPECT_EQ(uniformInt(program.program, "texChannel0"), 0);
    EXPECT_EQ(uniformInt(program.program, "texChannel1"), 1);
    EXPECT_EQ(uniformInt(program.program, "texChannel2"), 2);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), other);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    OutputCapture capture;
    // `program.program` still holds the deleted name, which is used both in the expected message
    // and in the `glIsProgram` check.
    EXPECT_TRUE(program.freeProgram());
    EXPECT_EQ(capture.out(), "deleting program: " + std::to_string(program.program) + "\n");
    EXPECT_FALSE(glIsProgram(program.program));
}
