/*
 * Checks the Shader class against a real GL context: building programs from the packed source
 * table or from files, reporting compile and link failures on standard error, sending uniform
 * values, and collecting build results. The two fixtures differ only in the global
 * usePackedResources, which they set before each test and clear after. Shader reads that flag to
 * choose where it takes its sources from. Build results can reach stderr after the constructor
 * returns. Tests that read stderr therefore call finishShaderBuilds inside an OutputCapture first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>

#include "render/screen_quad.h"
#include "render/shader.h"
#include "render/shader_files.h"
#include "assets/demo_state.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

namespace {
// Pass-through vertex stage with a 2D position at attribute 0. Every file-based test pairs it with
// a fragment stage.
const char* vertexSource = R"(#version 450 core
layout (location = 0) in vec2 aPos;
void main() { gl_Position = vec4(aPos, 0.0, 1.0); }
)";

// Every uniform feeds FragColor, so the linker keeps each one active. A uniform the output did not
// use could be dropped, leaving no location for the setter test to read back.
const char* uniformsSource = R"(#version 450 core
out vec4 FragColor;
uniform bool flagValue;
uniform int count;
uniform float amount;
uniform vec2 size;
uniform vec2 offset;
uniform vec3 tint;
uniform vec3 shade;
uniform mat4 transform;
uniform float values[4];
void main() {
    vec4 sum = transform * vec4(tint + shade, amount) + vec4(size + offset, float(count), flagValue ? 1.0 : 0.0);
    FragColor = sum + vec4(values[0] + values[1] + values[2] + values[3]);
}
)";

// Passes each input triangle through unchanged. Its only job is to add a third stage, so
// attachedStages can tell a three-stage program from a two-stage one.
const char* geometrySource = R"(#version 450 core
layout (triangles) in;
layout (triangle_strip, max_vertices = 3) out;
void main() {
    for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position; EmitVertex(); }
    EndPrimitive();
}
)";

// Opaque white, so a draw that ran would put 255 in the red channel where the failed-program test
// expects 0.
const char* whiteSource = R"(#version 450 core
out vec4 FragColor;
void main() { FragColor = vec4(1.0); }
)";

// GL_ATTACHED_SHADERS counts the stages attached to the program. A geometry stage shows up here as
// 3 instead of 2.
GLint attachedStages(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ATTACHED_SHADERS, &count);
    return count;
}

// GL_LINK_STATUS is nonzero only after a successful link.
bool linked(GLuint program) {
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status != 0;
}

// Returns 0 when glUseProgram has bound no program. The failed-program tests rely on that 0.
GLint currentProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

// A GL context with the shader sources taken from the built-in table (as in the show) or from
// files in a fresh folder (development mode).
template <bool packed>
class ShaderTest : public testing::Test {
protected:
    // The context must be ready before any GL call is made. The flag is set here, before the test
    // body, because each Shader built in the body reads it.
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error();
        usePackedResources = packed;
    }
    // Cleared so that the next test starts in file mode unless its own fixture says otherwise.
    void TearDown() override { usePackedResources = false; }
    GlTestContext gl;
    // Folder for the sources that file-mode tests write; those paths are what shaderPathSet is
    // compared against.
    TempDir dir;
};
using ShaderFromTable = ShaderTest<true>;
using ShaderFromFiles = ShaderTest<false>;
}  // namespace

// In table mode a successful build prints nothing and records no path: shaderPathSet stays empty,
// unlike the file-mode case below.
TEST_F(ShaderFromTable, LoadingScreenProgramBuildsSilently) {
    OutputCapture capture;
    Shader shader("./shaders/loader_vtx.glsl", "./shaders/corvanel_loading.fs", "", true);
    EXPECT_EQ(capture.err(), "");
    EXPECT_EQ(capture.out(), "");
    EXPECT_TRUE(linked(shader.program));
    EXPECT_EQ(attachedStages(shader.program), 2);
    EXPECT_FALSE(shader.flag);
    EXPECT_NE(shader.demoHelper, nullptr);
    EXPECT_TRUE(shaderPathSet.empty());
}

// A key with no table entry fails the vertex compile. The expected stderr is: the vertex report
// first, a closing rule, then the link report, and nothing naming FRAGMENT.
TEST_F(ShaderFromTable, MissingVertexKeyReportsCompileThenLinkAndReturns) {
    OutputCapture capture;
    Shader shader("./shaders/no_such_vertex.vs", "./shaders/corvanel_loading.fs", "", true);
    // Collects pending build results, so their reports are on stderr before capture.err() reads
    // it.
    finishShaderBuilds();
    std::string err = capture.err();
    const std::string closing = "\n -- --------------------------------------------------- -- \n";
    std::string compileHead = "ERROR::SHADER_COMPILATION_ERROR of type: VERTEX\nFile: ./shaders/no_such_vertex.vs\n";
    std::string linkHead = "ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\nFile: program\n";
    EXPECT_EQ(err.find(compileHead), 0u) << err;
    size_t link = err.find(linkHead);
    ASSERT_NE(link, std::string::npos) << err;
    // At least one closing rule must come before the link report, so the compile report is closed
    // before the link report starts.
    EXPECT_NE(err.substr(0, link).find(closing), std::string::npos) << err;
    // The last closing rule must sit at the very end, so nothing follows the link report.
    EXPECT_EQ(err.size() - closing.size(), err.rfind(closing)) << err;
    EXPECT_EQ(err.find("FRAGMENT"), std::string::npos) << err;
    EXPECT_FALSE(linked(shader.program));
}

// A geometry path missing from the table is skipped without a message, and the program links with
// only two stages.
TEST_F(ShaderFromTable, GeometryPathWithoutSourceBuildsTwoStagesSilently) {
    OutputCapture capture;
    Shader shader("./shaders/loader_vtx.glsl", "./shaders/corvanel_loading.fs", "./shaders/no_such.gs", true);
    EXPECT_EQ(capture.err(), "");
    EXPECT_TRUE(linked(shader.program));
    EXPECT_EQ(attachedStages(shader.program), 2);
}

// In file mode each path that is read is added to shaderPathSet. Both shaders read the same vertex
// and fragment files, but the set keeps one copy of each, so three paths remain.
TEST_F(ShaderFromFiles, ReadsItsStagesFromFilesAndRecordsThePaths) {
    std::string vertex = dir.write("flat.vs", vertexSource);
    std::string fragment = dir.write("white.fs", whiteSource);
    std::string geometry = dir.write("pass.gs", geometrySource);
    OutputCapture capture;
    Shader twoStages(vertex, fragment, "", true);
    Shader threeStages(vertex, fragment, geometry, false);
    EXPECT_EQ(capture.err(), "");
    EXPECT_TRUE(linked(twoStages.program));
    EXPECT_EQ(attachedStages(twoStages.program), 2);
    EXPECT_TRUE(linked(threeStages.program));
    EXPECT_EQ(attachedStages(threeStages.program), 3);
    EXPECT_EQ(shaderPathSet, (std::unordered_set<std::string>{vertex, fragment, geometry}));
}

TEST_F(ShaderFromFiles, DriverRejectionIsReportedWithTheFileAndTheLog) {
    std::string vertex = dir.write("flat.vs", vertexSource);
    // gl_FragColor is not declared in a 450 core-profile shader, so the driver rejects this
    // source. Its log should name the identifier.
    std::string broken = dir.write("broken.fs", "#version 450 core\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    OutputCapture capture;
    Shader shader(vertex, broken, "", true);
    finishShaderBuilds();
    std::string err = capture.err();
    EXPECT_EQ(err.find("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\nFile: " + broken + "\n"), 0u) << err;
    EXPECT_NE(err.find("gl_FragColor"), std::string::npos) << "the driver's log names the fault: " << err;
    EXPECT_NE(err.find("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\nFile: program\n"), std::string::npos) << err;
}

// Each setter is checked by reading the value back with glGetUniform* from the program that was
// made current.
TEST_F(ShaderFromFiles, SettersSendEachValueToTheProgramInUse) {
    Shader shader(dir.write("flat.vs", vertexSource), dir.write("uniforms.fs", uniformsSource), "", true);
    ASSERT_TRUE(linked(shader.program));
    // The setters write to the program in use (see the test below), so this program is made
    // current first.
    shader.use();
    // The sixteen-scalar glm::mat4 constructor fills column by column. make_mat4 reads the
    // returned floats the same way, so the two compare equal only if the matrix was sent
    // untransposed.
    const glm::mat4 transform(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const float values[4] = {0.5f, -1.5f, 2.25f, 8.0f};
    shader.setBool("flagValue", true);
    shader.setInt("count", -7);
    shader.setFloat("amount", 0.75f);
    shader.setVec2("size", glm::vec2(1.5f, -2.5f));
    shader.setVec2("offset", 3.0f, 4.0f);
    shader.setVec3("tint", glm::vec3(0.1f, 0.2f, 0.3f));
    shader.setVec3("shade", 5.0f, 6.0f, 7.0f);
    shader.setMat4("transform", transform);
    shader.setFloatArray("values", values, 4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    auto location = [&](const char* name) { return glGetUniformLocation(shader.program, name); };
    // Bool uniforms read back as int, 1 for true and 0 for false.
    GLint ints[1] = {};
    glGetUniformiv(shader.program, location("flagValue"), ints);
    EXPECT_EQ(ints[0], 1);
    glGetUniformiv(shader.program, location("count"), ints);
    EXPECT_EQ(ints[0], -7);
    float floats[16] = {};
    glGetUniformfv(shader.program, location("amount"), floats);
    EXPECT_EQ(floats[0], 0.75f);
    glGetUniformfv(shader.program, location("size"), floats);
    EXPECT_EQ(glm::make_vec2(floats), glm::vec2(1.5f, -2.5f));
    glGetUniformfv(shader.program, location("offset"), floats);
    EXPECT_EQ(glm::make_vec2(floats), glm::vec2(3.0f, 4.0f));
    glGetUniformfv(shader.program, location("tint"), floats);
    EXPECT_EQ(glm::make_vec3(floats), glm::vec3(0.1f, 0.2f, 0.3f));
    glGetUniformfv(shader.program, location("shade"), floats);
    EXPECT_EQ(glm::make_vec3(floats), glm::vec3(5.0f, 6.0f, 7.0f));
    glGetUniformfv(shader.program, location("transform"), floats);
    EXPECT_EQ(glm::make_mat4(floats), transform) << "sent untransposed, column-major";
    for (int i = 0; i < 4; ++i) {
        // Each array element has its own location, found through the name "values[i]", e.g.
        // "values[2]" must read back 2.25.
        glGetUniformfv(shader.program, location(("values[" + std::to_string(i) + "]").c_str()), floats);
        EXPECT_EQ(floats[0], values[i]) << i;
    }
    // Checks that false overwrites the earlier true rather than being skipped.
    shader.setBool("flagValue", false);
    glGetUniformiv(shader.program, location("flagValue"), ints);
    EXPECT_EQ(ints[0], 0);
}

// glGetUniformLocation returns -1 for an unknown name, and glUniform* with location -1 is a no-op
// under GL. The test expects no GL error and no console output.
TEST_F(ShaderFromFiles, UnknownUniformNameIsIgnoredSilently) {
    Shader shader(dir.write("flat.vs", vertexSource), dir.write("uniforms.fs", uniformsSource), "", true);
    shader.use();
    OutputCapture capture;
    shader.setFloat("noSuchUniform", 1.0f);
    shader.setMat4("noSuchMatrix", glm::mat4(2.0f));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(capture.err(), "");
    EXPECT_EQ(capture.out(), "");
}

// Both programs come from the same sources, so "amount" has the same location in each.
// other.setFloat therefore lands in inUse, the bound program. other keeps its value of 0, the
// value GL gives a uniform after linking.
TEST_F(ShaderFromFiles, SetterDoesNotMakeItsProgramCurrent) {
    std::string vertex = dir.write("flat.vs", vertexSource);
    std::string fragment = dir.write("uniforms.fs", uniformsSource);
    Shader inUse(vertex, fragment, "", true);
    Shader other(vertex, fragment, "", true);
    inUse.use();
    other.setFloat("amount", 9.0f);
    EXPECT_EQ(currentProgram(), static_cast<GLint>(inUse.program));
    float value = -1.0f;
    glGetUniformfv(other.program, glGetUniformLocation(other.program, "amount"), &value);
    EXPECT_EQ(value, 0.0f);
    glGetUniformfv(inUse.program, glGetUniformLocation(inUse.program, "amount"), &value);
    EXPECT_EQ(value, 9.0f) << "same source, same location: the value lands in the program in use";
}

// Mended fault: GL would leave the previous program current and the draw would run with it.
TEST_F(ShaderFromFiles, FailedProgramIsReportedOnceAndDrawsNothing) {
    std::string vertex = dir.write("flat.vs", vertexSource);
    Shader white(vertex, dir.write("white.fs", whiteSource), "", true);
    // Default-constructed so that it can be assigned inside the block below.
    Shader failed;
    {
        // Swallows the build reports, so the later capture holds only the message from use().
        OutputCapture buildReports;
        // The fragment file is never written, so this build fails.
        failed = Shader(vertex, dir.path("missing.fs"), "", true);
        finishShaderBuilds();
    }
    ScreenQuad quad;
    // The full-screen quad supplies the six vertices that glDrawArrays reads.
    quad.initFullscreen();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    white.use();
    OutputCapture capture;
    failed.use();
    EXPECT_EQ(currentProgram(), 0);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    failed.use();
    glDrawArrays(GL_TRIANGLES, 0, 6);
    std::string err = capture.err();
    // The report names the program by its GL id and must appear exactly once, even though use()
    // was called twice.
    std::string report = "Shader program " + std::to_string(failed.program) + " did not link: it draws nothing\n";
    EXPECT_EQ(err, report);

    std::vector<unsigned char> pixels = readPixelsRgba8(0, 0, gl.width(), gl.height());
    // Only the red byte of each RGBA pixel is checked: white would make it 255, and the cleared
    // black leaves 0.
    for (size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 0) << "pixel " << i / 4 << " was drawn";
}

// The programs build while the caller goes on; their results come when collected, or when one is
// first used, and always in the order the programs were made.
TEST_F(ShaderFromFiles, BuildResultsAreReportedWhenCollectedInTheOrderTheProgramsWereMade) {
    const std::string vertex = dir.write("flat.vs", vertexSource);
    const std::string first = dir.write("first.fs", "#version 450 core\nvoid main() { first(); }\n");
    const std::string second = dir.write("second.fs", "#version 450 core\nvoid main() { second(); }\n");
    OutputCapture building;
    Shader firstBroken(vertex, first, "", true);
    Shader white(vertex, dir.write("white.fs", whiteSource), "", true);
    Shader secondBroken(vertex, second, "", true);
    EXPECT_EQ(building.err(), "");

    OutputCapture collecting;
    // Using a program whose result is still pending collects the results and leaves program 0
    // bound when that program failed.
    secondBroken.use();
    EXPECT_EQ(currentProgram(), 0);
    // Collects whatever is still pending. Results already reported by use() must not be reported
    // again.
    finishShaderBuilds();
    white.use();
    EXPECT_EQ(currentProgram(), static_cast<GLint>(white.program));
    const std::string err = collecting.err();
    const std::size_t firstReport = err.find("File: " + first + "\n");
    const std::size_t secondReport = err.find("File: " + second + "\n");
    const std::size_t unlinked = err.find("Shader program " + std::to_string(secondBroken.program) + " did not link");
    ASSERT_NE(firstReport, std::string::npos) << err;
    EXPECT_LT(firstReport, secondReport);
    EXPECT_LT(secondReport, unlinked) << err;
    // Two link reports, one per broken program, even though both use() and finishShaderBuilds
    // collected results.
    EXPECT_EQ(occurrences(err, "ERROR::PROGRAM_LINKING_ERROR"), 2) << "each result is reported once: " << err;
}

// Locations are looked up once per name and kept with the program they belong to.
TEST_F(ShaderFromFiles, ALocationKeptForOneProgramIsNotUsedForAnother) {
    const std::string vertex = dir.write("flat.vs", vertexSource);
    Shader first(vertex, dir.write("amount.fs", "#version 450 core\nout vec4 FragColor;\nuniform float amount;\n"
                                                "void main() { FragColor = vec4(amount); }\n"), "", true);
    Shader second(vertex, dir.write("padded.fs", "#version 450 core\nout vec4 FragColor;\nuniform vec4 pad;\n"
                                                 "uniform float amount;\nvoid main() { FragColor = pad + amount; }\n"),
                  "", true);
    // The test can only tell the programs apart if "amount" sits at different locations. pad,
    // declared before amount in the second source, is meant to make them differ.
    ASSERT_NE(glGetUniformLocation(first.program, "amount"), glGetUniformLocation(second.program, "amount"));
    // The copy carries over whatever locations the first program's setFloat calls stored.
    Shader shader = first;
    shader.use();
    shader.setFloat("amount", 3.0f);
    // Setting the same name twice in one program reuses the location looked up for the first call;
    // the value read back must be the second one, 4.
    shader.setFloat("amount", 4.0f);
    // Assigning program directly means a location kept for the first program must not be used for
    // the second.
    shader.program = second.program;
    shader.use();
    shader.setFloat("amount", 5.0f);

    float value = 0.0f;
    glGetUniformfv(first.program, glGetUniformLocation(first.program, "amount"), &value);
    EXPECT_EQ(value, 4.0f);
    glGetUniformfv(second.program, glGetUniformLocation(second.program, "amount"), &value);
    EXPECT_EQ(value, 5.0f);
    float pad[4] = {};
    glGetUniformfv(second.program, glGetUniformLocation(second.program, "pad"), pad);
    // pad still 0 shows that nothing was written through a location belonging to the other
    // program.
    EXPECT_EQ(pad[0], 0.0f);
}
