// The hot reload of a scene: its messages, its own shaders rebuilt and every post-processing
// program replaced by one built from the files as they now are.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/demo_state.h"
#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/post_process_programs.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// In development mode the programs come from "./shaders": a copy of every built-in shader file
// name, each drawing a grey of its own, from firstGrey up over a range of 0.6 in equal steps of
// more than one 8-bit level.
void writeShaderFiles(float firstGrey) {
    const auto files = std::distance(fs::directory_iterator(CORVANEL_SOURCE_DIR "/render/shaders"), fs::directory_iterator());
    const float step = 0.6f / static_cast<float>(files);
    fs::create_directories("shaders/postprocessors");
    std::ofstream("shaders/screenquad_vtx.glsl")
        << "#version 330 core\nvoid main() {\n"
           "    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);\n"
           "    gl_Position = vec4(corner, 0.0, 1.0);\n}\n";
    int i = 0;
    for (const auto& entry : fs::directory_iterator(CORVANEL_SOURCE_DIR "/render/shaders")) {
        std::ofstream("shaders/postprocessors/" + entry.path().filename().string())
            << "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(vec3("
            << firstGrey + static_cast<float>(i++) * step << "), 1.0); }\n";
    }
}

// The grey each program draws, 0..255.
std::vector<int> greysDrawn() {
    std::vector<int> greys;
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (Shader** program : postProcessPrograms) {
        (*program)->use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        greys.push_back(readPixelsRgba8(0, 0, 1, 1)[0]);
    }
    glDeleteVertexArrays(1, &vertexArray);
    return greys;
}

class ReloadingScene : public BaseDemoScreen {
public:
    void loadShaders(bool reload) override { std::cout << "loadShaders(" << (reload ? "true" : "false") << ")\n"; }
};

}  // namespace

TEST(HotReload, RebuildsTheScenesShadersAndEveryPostProcessingProgramFromTheFiles) {
    GlTestContext gl(4, 4);
    ASSERT_TRUE(gl.ready()) << gl.error();
    TempDir folder;
    fs::current_path(folder.path());
    usePackedResources = false;
    {
        OutputCapture quiet;
        writeShaderFiles(0.05f);
        loadPostProcessShaders();
    }
    const std::vector<int> first = greysDrawn();
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), first.size()) << "each from a file of its own";

    writeShaderFiles(0.35f);
    ReloadingScene scene;
    OutputCapture capture;
    scene.hotReload();
    capture.stop();

    // The same file again, now 0.3 brighter.
    const std::vector<int> reloaded = greysDrawn();
    ASSERT_EQ(reloaded.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) EXPECT_NEAR(reloaded[k] - first[k], 0.3 * 255, 1.0) << k;
    const std::string& out = capture.out();
    EXPECT_EQ(out.rfind("HOTRELOAD INVOKED!\n\nloadShaders(true)\n", 0), 0u) << out;
    EXPECT_TRUE(out.ends_with("HOTRELOADED!\n\n")) << out;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
