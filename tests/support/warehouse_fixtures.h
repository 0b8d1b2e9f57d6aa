#pragma once
// Fixtures of the warehouse scenes' tests: the six miramar sky faces, each one flat colour, at
// the paths the scenes load them from (an RGBA and a grey one among them), the scenes' messages
// counted, and their frames without files.
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render/asset_textures.h"
#include "render/render_targets.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/scene_harness.h"
#include "tests/support/scratch_working_folder.h"

struct SkyFace {
    const char* path;
    int channels;
    Bytes pixel;
    // The colour a sampler reads from it.
    glm::vec3 colour() const {
        if (channels == 1) return glm::vec3(pixel[0] / 255.0f);
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
};

// In the order of the cube map's faces: +x, -x, +y, -y, +z, -z.
inline const std::array<SkyFace, 6>& miramarFaces() {
    static const std::array<SkyFace, 6> faces = {{
        {"./textures/skyboxes/miramar/miramar_lf.png", 3, {230, 60, 40}},
        {"./textures/skyboxes/miramar/miramar_rt.png", 3, {40, 200, 60}},
        {"./textures/skyboxes/miramar/miramar_up.png", 3, {240, 240, 250}},
        {"./textures/skyboxes/miramar/miramar_dn.png", 1, {90}},
        {"./textures/skyboxes/miramar/miramar_ft.png", 4, {50, 100, 230, 255}},
        {"./textures/skyboxes/miramar/miramar_bk.png", 3, {220, 200, 40}},
    }};
    return faces;
}

// A face of the cube map as stored: its first pixel's RGB bytes, whether every pixel has them,
// and its width (0 for a face left empty).
struct StoredFace {
    std::array<int, 3> rgb;
    bool uniform;
    int width;
};
inline StoredFace storedFace(GLuint cubeMap, int face) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap);
    const GLenum target = static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, &height);
    if (width == 0) return {{0, 0, 0}, true, 0};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(target, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    bool uniform = true;
    for (std::size_t i = 3; i < bytes.size(); ++i) uniform = uniform && bytes[i] == bytes[i % 3];
    return {{bytes[0], bytes[1], bytes[2]}, uniform, width};
}

inline std::array<int, 3> asBytes(glm::vec3 colour) {
    return {static_cast<int>(std::lround(colour.r * 255.0f)), static_cast<int>(std::lround(colour.g * 255.0f)),
            static_cast<int>(std::lround(colour.b * 255.0f))};
}

constexpr int frontFace = 4;  // +z, what the quaternion camera of the warehouses looks at

inline void writeMiramarFaces(const ScratchWorkingFolder& folder) {
    constexpr int size = 8;
    for (const SkyFace& face : miramarFaces())
        folder.write(face.path, encodePng(size, size, face.channels, filled(size, size, face.pixel)));
}

// The pictures of a warehouse frame: the sky picture's target, the scene framebuffer and the
// window, each written as a screenshot and checked free of NaN.
struct WarehousePictures {
    Picture sky;
    Picture scene;
    Picture window;
};
inline WarehousePictures warehousePictures(const SceneHarness& show, const char* folder, int skyTarget) {
    WarehousePictures pictures{show.target(skyTarget), readTexture(sceneColorTexture), show.window()};
    show.screenshot(pictures.sky, folder, "sky_target" + std::to_string(skyTarget));
    show.screenshot(pictures.scene, folder, "scene");
    show.screenshot(pictures.window, folder, "window");
    EXPECT_TRUE(pictures.scene.allFinite());
    EXPECT_TRUE(pictures.window.allFinite());
    return pictures;
}

// The state a frame's final output leaves: the window's viewport and the depth test off.
inline void expectLeftAtTheWindow() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], SceneHarness::windowWidth);
    EXPECT_EQ(viewport[3], SceneHarness::windowHeight);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

// The family's hot reload: the base's "HOTRELOAD INVOKED!" and "HOTRELOADED!", then "RELOADED!" as
// the last line, and each program member built anew and linked (programs are never deleted, so
// a new one has a new name). Call it last: the post-processing programs it rebuilds read the
// working folder's files from then on.
inline void expectHotReloadRebuilds(BaseDemoScreen& scene,
                                    const std::vector<const std::unique_ptr<Shader>*>& programs) {
    std::vector<GLuint> before;
    for (const std::unique_ptr<Shader>* program : programs) before.push_back((*program)->program);
    OutputCapture reload;
    scene.hotReload();
    reload.stop();
    // In this order, among the reports of the post-processing files a scratch folder lacks.
    const std::string& said = reload.out();
    const std::size_t invoked = said.find("HOTRELOAD INVOKED!\n\n");
    const std::size_t reloaded = said.find("HOTRELOADED!\n\n", invoked);
    ASSERT_NE(reloaded, std::string::npos) << said;
    const std::size_t last = said.rfind("RELOADED!\n");
    EXPECT_EQ(last, said.size() - std::string("RELOADED!\n").size()) << "the last line";
    EXPECT_GE(last, reloaded + std::string("HOTRELOADED!\n\n").size()) << "after the base's reload";
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(i);
        const GLuint program = (*programs[i])->program;
        EXPECT_NE(program, before[i]);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        EXPECT_TRUE(linked);
    }
}

// What a warehouse scene's test lays out beside the scene's own shader files.
struct WarehouseFixtures {
    std::vector<std::string> builtInShaders;  // built-in sources the scene names
    void (*writeBuilding)(const ScratchWorkingFolder&);
};

// Set-up and a frame without the model and sky files, then without any shader file: each set-up
// says what is missing (the messages given for it) and the frame is still drawn, free of NaN.
// Screenshots go to the folder, named after the case.
template <class Scene>
void expectDrawnWithoutFiles(const SceneHarness& show, const char* folder, const WarehouseFixtures& fixtures,
                             const std::vector<const char*>& withoutModelOrSky,
                             const std::vector<const char*>& withoutShaderFiles) {
    struct Case {
        const char* name;
        ScratchWorkingFolder::ShaderFiles shaderFiles;
        const std::vector<const char*>& messages;
    };
    for (const Case& c : {Case{"no_model_or_sky", ScratchWorkingFolder::ShaderFiles::laidOut, withoutModelOrSky},
                          Case{"no_shader_files", ScratchWorkingFolder::ShaderFiles::absent, withoutShaderFiles}}) {
        SCOPED_TRACE(c.name);
        const bool shadersLaidOut = c.shaderFiles == ScratchWorkingFolder::ShaderFiles::laidOut;
        ScratchWorkingFolder scratch(c.shaderFiles);
        if (shadersLaidOut) {
            scratch.addBuiltInShaders(fixtures.builtInShaders);
        } else {
            fixtures.writeBuilding(scratch);
            writeMiramarFaces(scratch);
        }
        Scene scene;
        OutputCapture capture;
        scene.init(0);
        scene.render(fbos, rtTextures, assetTextures);
        capture.stop();
        const std::string said = capture.out() + capture.err();
        for (const char* message : c.messages) EXPECT_NE(said.find(message), std::string::npos) << message;
        const Picture window = show.window();
        show.screenshot(window, folder, c.name);
        EXPECT_TRUE(window.allFinite());
        EXPECT_TRUE(readTexture(sceneColorTexture).allFinite());
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        // Uniforms sent to a program that did not link raise GL errors; with the files none may.
        const std::vector<GLenum> errors = show.glErrors();
        EXPECT_TRUE(errors.empty() || !shadersLaidOut);
    }
}
