/*
 * Checks Shader::setCommonUniforms, which sends program-wide state to the bound program under
 * fixed uniform names. That state is the music spectrum and time, the part time, the active part
 * and the RenderParams record. The first test compiles a fragment shader that declares every such
 * uniform, sets the globals to distinct numbers, calls use and then setCommonUniforms, and reads
 * each uniform back from the program. The second test shows that a program declaring none of these
 * uniforms accepts the same call without a GL error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/shader.h"
#include "assets/demo_state.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Uses the project's own screen-quad vertex shader from the source tree, so CORVANEL_SOURCE_DIR
// must be defined when this file is compiled.
const std::string vertexPath = std::string(CORVANEL_SOURCE_DIR) + "/render/shaders/screenquad_vtx.glsl";

// Declares every common uniform and reads each, so none is optimised away.
const char* commonUniformsSource = R"(#version 450 core
out vec4 FragColor;
uniform float fft[512];
uniform float time, hsv, zofs, screenAspect, dof1, dof2, dof3, ofs_x, ofs_y, ofs_z, u_rx, u_ry, u_rz, lightAdd;
uniform float u_bloom_mix, u_bloom_bright_factor, u_bloom_bright_threshold, partTime, u_chroma, u_fade_to_black;
uniform float u_facet_intensity, focalDepth, focalLength, fstop, u_coc, u_dof_threshold, u_dof_gain, u_dof_bias;
uniform float u_dof_fringe, u_dof_blur_scale, glitch_amount;
uniform vec2 resolution, mouse;
uniform int activeDemoPart, u_bloom_type;
uniform bool apply_bloom, apply_dof, u_apply_tonemap;
void main() {
    float sum = 0.0;
    for (int i = 0; i < 512; ++i) sum += fft[i];
    sum += time + hsv + zofs + screenAspect + dof1 + dof2 + dof3 + ofs_x + ofs_y + ofs_z + u_rx + u_ry + u_rz;
    sum += lightAdd + u_bloom_mix + u_bloom_bright_factor + u_bloom_bright_threshold + partTime + u_chroma;
    sum += u_fade_to_black + u_facet_intensity + focalDepth + focalLength + fstop + u_coc + u_dof_threshold;
    sum += u_dof_gain + u_dof_bias + u_dof_fringe + u_dof_blur_scale + glitch_amount;
    sum += resolution.x + resolution.y + mouse.x + mouse.y + float(activeDemoPart + u_bloom_type);
    sum += float(apply_bloom) + float(apply_dof) + float(u_apply_tonemap);
    FragColor = vec4(sum);
}
)";

struct Expected {
    const char* name;
    std::vector<float> value;  // ints and bools read back as floats
};

// Reads count floats of a uniform back by name. glGetnUniformfv takes its limit in bytes, hence
// count * sizeof(float). A location of -1 means the program has no active uniform of that name,
// and this is reported as a failure.
std::vector<float> uniformValue(GLuint program, const char* name, size_t count) {
    std::vector<float> value(count);
    GLint location = glGetUniformLocation(program, name);
    EXPECT_NE(location, -1) << name;
    glGetnUniformfv(program, location, static_cast<GLsizei>(count * sizeof(float)), value.data());
    return value;
}

}  // namespace

TEST(ShaderCommonUniformsGl, SendsTheLiveRenderParametersUnderTheirNames) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir dir;
    usePackedResources = false;
    OutputCapture capture;
    Shader shader(vertexPath, dir.write("common.fs", commonUniformsSource), "", true);
    ASSERT_EQ(capture.err(), "");

    // Every value is distinct so that each uniform can be told apart. spectrum[i] is i * 0.5, so
    // fft[511] must read 255.5.
    for (int i = 0; i < 512; ++i) spectrum[i] = static_cast<float>(i) * 0.5f;
    musicTime = 12.5f;
    partTime = 3.25f;
    activePart = 7;
    RenderParamRecord& p = RenderParams;
    // Render size and window size differ, so resolution (900, 506) and screenAspect (1920 / 1080,
    // about 1.778) show which pair each uniform is taken from.
    p.renderWidth = 900;
    p.renderHeight = 506;
    p.windowWidth = 1920;
    p.windowHeight = 1080;
    p.apply_bloom = true;
    p.dof1 = 0.1f, p.dof2 = 0.2f, p.dof3 = 0.3f;
    p.apply_dof = true;
    p.cameraOffset = {1.5f, -2.5f, 3.5f};
    p.cameraRotation = {10.0f, 20.0f, 30.0f};
    // A light_add of 0.25 is expected to arrive as lightAdd 0.5.
    p.light_add = 0.25f;
    p.u_bloom_mix = 0.4f, p.u_bloom_bright_factor = 0.75f, p.u_bloom_bright_threshold = 0.6f;
    p.u_chroma = 0.05f, p.u_fade_to_black = 0.125f, p.u_facet_intensity = 0.9f;
    p.focalDepth = 1.5f, p.focalLength = 4.0f, p.fstop = 2.0f;
    p.u_dof_threshold = 1.023f;
    p.u_bloom_type = 2;
    p.glitch_amount = 0.33f;

    shader.use();
    shader.setCommonUniforms();

    // hsv, zofs, mouse, u_apply_tonemap, u_coc, u_dof_gain, u_dof_bias, u_dof_fringe and
    // u_dof_blur_scale are not assigned in this test. Their expectations therefore rest on what
    // the record or setCommonUniforms supplies when the test runs.
    const Expected expected[] = {
        {"time", {12.5f}},
        {"hsv", {0.0f}},
        {"zofs", {0.0f}},
        {"resolution", {900.0f, 506.0f}},
        {"screenAspect", {1920.0f / 1080.0f}},
        {"activeDemoPart", {7.0f}},
        {"apply_bloom", {1.0f}},
        {"dof1", {0.1f}},
        {"dof2", {0.2f}},
        {"dof3", {0.3f}},
        {"apply_dof", {1.0f}},
        {"mouse", {0.0f, 0.0f}},
        {"ofs_x", {1.5f}},
        {"ofs_y", {-2.5f}},
        {"ofs_z", {3.5f}},
        {"u_rx", {10.0f}},
        {"u_ry", {20.0f}},
        {"u_rz", {30.0f}},
        {"u_apply_tonemap", {0.0f}},
        {"lightAdd", {0.5f}},
        {"u_bloom_mix", {0.4f}},
        {"u_bloom_bright_factor", {0.75f}},
        {"u_bloom_bright_threshold", {0.6f}},
        {"partTime", {3.25f}},
        {"u_chroma", {0.05f}},
        {"u_fade_to_black", {0.125f}},
        {"u_facet_intensity", {0.9f}},
        {"focalDepth", {1.5f}},
        {"focalLength", {4.0f}},
        {"fstop", {2.0f}},
        {"u_coc", {0.03f}},
        {"u_dof_threshold", {1.023f}},
        {"u_dof_gain", {100.0f}},
        {"u_dof_bias", {0.5f}},
        {"u_dof_fringe", {0.7f}},
        {"u_dof_blur_scale", {1.0f}},
        {"u_bloom_type", {2.0f}},
        {"glitch_amount", {0.33f}},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(uniformValue(shader.program, e.name, e.value.size()), e.value) << e.name;
    }
    for (int i : {0, 1, 255, 511}) {
        // Each array element has its own location, so elements are queried by their full indexed
        // name.
        std::string element = "fft[" + std::to_string(i) + "]";
        EXPECT_EQ(uniformValue(shader.program, element.c_str(), 1), std::vector<float>{i * 0.5f}) << element;
    }
    // Any GL error raised by setCommonUniforms or by the reads above is still pending here and
    // fails the test.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A program that declares none of them takes the whole list without a GL error.
TEST(ShaderCommonUniformsGl, ProgramWithoutTheUniformsIgnoresThem) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir dir;
    usePackedResources = false;
    Shader shader(vertexPath,
                  dir.write("plain.fs", "#version 450 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0); }\n"),
                  "", true);
    RenderParams.windowWidth = 1280;
    RenderParams.windowHeight = 720;
    shader.use();
    // GL silently ignores a uniform set at location -1. This check expects no error to arise,
    // however the missing names are handled.
    shader.setCommonUniforms();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
