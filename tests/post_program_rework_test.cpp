#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "assets/demo_state.h"
#include "tests/support/effect_pass.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/rgba_picture.h"
#include "tests/support/temp_dir.h"

// The post-processing programs reworked to cost less draw what they drew before: each against its
// earlier source (kept in tests/data/earlier_post_programs, or made from the present one) over the
// same random pictures.
namespace {

struct Input {
    std::string sampler;
    int width, height;
    float hi = 1.0f;  // channels random in 0..hi
};

struct ReworkCase {
    std::string name;
    std::string file;
    int width, height;  // of the target, also "resolution"
    std::vector<Input> inputs;
    std::function<void(Shader&)> uniforms;
};

std::function<void(Shader&)> floats(std::map<std::string, float> values) {
    return [values](Shader& shader) {
        for (const auto& [name, value] : values) shader.setFloat(name, value);
    };
}

const ReworkCase cases[] = {
    {"ChromaBlurWithoutChroma", "chromablur.frag", 60, 34, {{"renderTexture", 60, 34, 4.0f}}, floats({{"u_chroma", 0.0f}})},
    {"ChromaBlurWithChroma", "chromablur.frag", 60, 34, {{"renderTexture", 60, 34, 4.0f}}, floats({{"u_chroma", 6.0f}})},
    {"DepthOfFieldComposite", "screenquad4_dof_fs.glsl", 60, 34, {{"renderTex", 60, 34, 2.0f}, {"depthTex", 60, 34, 1.0f}},
     floats({{"focalDepth", 2.0f}, {"focalLength", 35.0f}, {"fstop", 2.0f}, {"u_coc", 0.03f}, {"u_dof_blur_scale", 1.5f},
             {"u_dof_threshold", 0.5f}, {"u_dof_gain", 2.0f}, {"u_dof_bias", 0.5f}})},
    {"Fxaa", "fxaa3.fs", 60, 34, {{"renderTexture", 60, 34}}, {}},
    {"FxaaOverBrightParts", "fxaa3.fs", 60, 34, {{"renderTexture", 60, 34, 3.0f}}, {}},
};

void PrintTo(const ReworkCase& c, std::ostream* out) { *out << c.name; }

class PostProgramRework : public testing::TestWithParam<ReworkCase> {};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reworks small enough to undo in the present source: the text that stands there now and the text
// that stood there before.
struct Undo {
    const char* file;
    const char* present;
    const char* earlier;
};
const Undo undos[] = {
    // FXAA's walk bounded by a constant.
    {"fxaa3.fs", "uniform int iterations = 12;", "const int iterations = 12;"},
    // The composite's tap directions worked out per tap and pixel.
    {"screenquad4_dof_fs.glsl",
     "        int first = tapsPerRing * ring * (ring - 1) / 2;\n"
     "        vec2 reach = radius * ringFraction / resolution;\n"
     "        for (int i = 0; i < taps; ++i) {\n"
     "            vec2 offset = tapDirections[first + i] * reach;\n",
     "        for (int i = 0; i < taps; ++i) {\n"
     "            float angle = (float(i) + 0.5 * float(ring)) * 6.28318531 / float(taps);\n"
     "            vec2 offset = vec2(cos(angle), sin(angle)) * radius * ringFraction / resolution;\n"},
};

// Each reworked program as it was: kept whole, or the present source with its change undone.
std::string earlierSource(const std::string& file) {
    for (const Undo& undo : undos) {
        if (file != undo.file) continue;
        std::string source = readText(CORVANEL_SOURCE_DIR "/render/shaders/" + file);
        const std::size_t at = source.find(undo.present);
        return at == std::string::npos ? std::string() : source.replace(at, std::string(undo.present).size(), undo.earlier);
    }
    return readText(CORVANEL_SOURCE_DIR "/tests/data/earlier_post_programs/" + file);
}

// The earlier program, built from its text as in development mode.
std::unique_ptr<Shader> earlierProgram(const std::string& file, const TempDir& folder) {
    const std::string path = folder.path("earlier_" + file);
    std::ofstream(path, std::ios::binary) << earlierSource(file);
    usePackedResources = false;
    auto shader = std::make_unique<Shader>(CORVANEL_SOURCE_DIR "/render/shaders/screenquad_vtx.glsl", path, "", true);
    usePackedResources = true;
    return shader;
}

}  // namespace

TEST_P(PostProgramRework, DrawsWhatItsEarlierFormDrew) {
    const ReworkCase& c = GetParam();
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    EffectPass pass(c.width, c.height);
    std::map<std::string, GLuint> samplers;
    unsigned seed = 3;
    for (const Input& input : c.inputs) {
        samplers[input.sampler] = pass.addTexture(randomPicture(input.width, input.height, seed++, 0.0f, input.hi));
    }
    TempDir folder;
    std::unique_ptr<Shader> earlier = earlierProgram(c.file, folder);
    pass.draw(*earlier, samplers, c.uniforms);
    const RgbaPicture expected = pass.readBack();
    const RgbaPicture drawn = pass.run(c.file, samplers, c.uniforms);

    int unlike = 0;
    for (std::size_t i = 0; i < expected.texels.size(); ++i) {
        const float e = expected.texels[i], d = drawn.texels[i];
        if (!(std::abs(d - e) <= 2e-3f * std::max(1.0f, std::abs(e)))) ++unlike;
    }
    EXPECT_EQ(unlike, 0) << "of " << expected.texels.size() << " channels";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Programs, PostProgramRework, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<ReworkCase>& info) { return info.param.name; });
