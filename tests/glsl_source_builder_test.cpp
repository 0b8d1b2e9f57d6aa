// The GLSL source builder over library files written into a scratch working folder.
#include <gtest/gtest.h>

#include <cwchar>

#include "scenes/unused/glsl_source_builder.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_working_folder.h"

namespace {
using Lines = std::vector<std::string>;

// Each library file holds one line naming it, unless a test writes it otherwise.
class GlslSourceBuilderTest : public testing::Test {
protected:
    // Writes under "./shaders/lib", where the builder's sections read their files in these tests.
    void writeLibrary(const std::string& name, const std::string& text) { folder.write("./shaders/lib/" + name, text); }
    // Each file holds only "// name", so the resulting lines show which file a section appended.
    void writeNamedLibraries(std::initializer_list<const char*> names) {
        for (const char* name : names) writeLibrary(name, std::string("// ") + name + "\n");
    }

    // No shader files are copied, so any library a test does not write is missing.
    ScratchWorkingFolder folder{ScratchWorkingFolder::ShaderFiles::absent};
    GlslSourceBuilder builder;
};
}  // namespace

TEST_F(GlslSourceBuilderTest, KeepsTheFirstLineAndDropsLaterVersion140Lines) {
    writeLibrary("a.glsl", "#version 140\nfloat a;\n");
    writeLibrary("b.glsl", "#version 140\r\nfloat b;\r\n#version 140 \n#version 450 core\n\n");
    EXPECT_EQ(builder.toString(), "");
    builder.appendFile("./shaders/lib/a.glsl");
    builder.appendFile("./shaders/lib/b.glsl");
    // a's "#version 140" is kept as the first line. b's own "#version 140" is dropped even with
    // its CR. "#version 140 " (trailing space) and "#version 450 core" do not match exactly and
    // stay, and b's trailing blank line stays as "".
    EXPECT_EQ(builder.lines, (Lines{"#version 140", "float a;", "float b;", "#version 140 ", "#version 450 core", ""}));
    // Lines are joined with newlines between them, so the final "" yields the trailing newline; an
    // empty builder gives "".
    EXPECT_EQ(builder.toString(), "#version 140\nfloat a;\nfloat b;\n#version 140 \n#version 450 core\n");
    builder.clear();
    EXPECT_EQ(builder.toString(), "");
    // After `clear`, the next file's version line is the first line again and is kept.
    builder.appendFile("./shaders/lib/b.glsl");
    EXPECT_EQ(builder.lines.front(), "#version 140");
}

TEST_F(GlslSourceBuilderTest, SectionsAppendTheirLinesAndFilesInOrder) {
    writeLibrary("basic.glsl", "#version 140\nfloat basic();\n");
    writeLibrary("gamma.glsl", "#version 140\nvec3 gamma(vec3 c);\n");
    writeLibrary("light.glsl", "vec3 light();\nfloat attenuation();\n");
    writeNamedLibraries({"materials.glsl", "raymarchingtools.glsl", "raymarching.glsl", "shadows.glsl"});

    builder.addBasics(2.2f);
    // basic.glsl comes first, then GAMMA printed with six decimals, then gamma.glsl without its
    // version line, then materials.glsl.
    EXPECT_EQ(builder.lines, (Lines{"#version 140", "float basic();", "#define GAMMA 2.200000", "vec3 gamma(vec3 c);",
                                    "// materials.glsl"}));

    builder.clear();
    builder.addLights(2, false);
    EXPECT_EQ(builder.lines,
              (Lines{"const int LIGHTS = 2;", "const bool USE_AO = false;", "vec3 light();", "float attenuation();"}));

    const Lines marching = {"// raymarchingtools.glsl",
                            "#define FOV 60.000000",
                            "int iterationsCount = 0;",
                            "const int rayMarchIterations = 128;",
                            "float stepSize = 0.500000;",
                            "const float clipNear = 0.010000;",
                            "const float clipFar = 100.000000;",
                            "// raymarching.glsl"};
    builder.clear();
    // The float values appear with six decimals, as in 60 giving "60.000000".
    builder.addRaymarching(60.0f, 128, 7, 0.5f, 8, 0.01f, 9, 100.0f, false, 32);
    EXPECT_EQ(builder.lines, marching);

    Lines withShadows = marching;
    withShadows.insert(withShadows.end(), {"#define SHADOWS", "const int shadowIterations = 32;", "// shadows.glsl"});
    builder.clear();
    // With shadows on, the same lines are followed by the shadow define, the iteration constant
    // and shadows.glsl.
    builder.addRaymarching(60.0f, 128, 7, 0.5f, 8, 0.01f, 9, 100.0f, true, 32);
    EXPECT_EQ(builder.lines, withShadows);
}

TEST_F(GlslSourceBuilderTest, LibrarySectionsAppendTheirOneFile) {
    // Each member pointer to a section taking no arguments is paired with the file it must append.
    const std::pair<void (GlslSourceBuilder::*)(), const char*> sections[] = {
        {&GlslSourceBuilder::addWeirdo, "weirdo.glsl"},
        {&GlslSourceBuilder::addVoronoi, "voronoi.glsl"},
        {&GlslSourceBuilder::addTextureNoise, "texture_noise.glsl"},
        {&GlslSourceBuilder::addMist, "mist.glsl"},
        {&GlslSourceBuilder::addCheapFog, "cheap_fog.glsl"},
        {&GlslSourceBuilder::addSimplexNoise, "simplex_noise.glsl"},
        {&GlslSourceBuilder::addAxisRotation, "axis_rotation.glsl"},
    };
    // All files are written before any section runs, so each result shows the section appended
    // only its own file.
    for (const auto& [section, file] : sections) writeNamedLibraries({file});
    for (const auto& [section, file] : sections) {
        SCOPED_TRACE(file);
        builder.clear();
        (builder.*section)();
        EXPECT_EQ(builder.lines, Lines{std::string("// ") + file});
    }
}

TEST_F(GlslSourceBuilderTest, MissingFileIsReportedAndTheGeneratedLinesStay) {
    OutputCapture capture;
    // light.glsl was never written: the generated constants stay and the report names the path.
    builder.addLights(3, true);
    EXPECT_EQ(builder.lines, (Lines{"const int LIGHTS = 3;", "const bool USE_AO = true;"}));
    EXPECT_NE(capture.out().find("./shaders/lib/light.glsl"), std::string::npos) << capture.out();
}

TEST(FormatString, WritesTextOfAnyLength) {
    // Lengths on both sides of 512 and well above it.
    for (std::size_t length : {0u, 1u, 510u, 511u, 512u, 513u, 600u, 5000u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        EXPECT_EQ(formatString("%s", text.c_str()), text);
        EXPECT_EQ(formatString("%d-%s-%.2f", 7, text.c_str(), 1.5), "7-" + text + "-1.50");
    }
    // A wide character that the "C" locale cannot convert makes vsnprintf fail.
    EXPECT_EQ(formatString("%ls", L"\u00e9"), "");
}
