#include "tests/support/scene_harness.h"

#include <stdlib.h>

#include "assets/data_pack.h"
#include "assets/demo_state.h"
#include "audio/audio_library.h"
#include "audio/music.h"
#include "render/demo_helper.h"
#include "render/model_registry.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/demo_settings.h"
#include "runtime/demo_startup.h"
#include "runtime/frame_driver.h"
#include "runtime/window.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"

namespace {
const std::filesystem::path binaryDir = CORVANEL_BINARY_DIR;

std::filesystem::path makePrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvanel-scenes-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}
}  // namespace

SceneHarness::SceneHarness(unsigned int randomSeed) {
    seedRandomDouble(randomSeed);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    privateFolder_ = makePrivateFolder();
    if (privateFolder_.empty()) {
        error_ = "cannot make a private temporary folder";
        return;
    }
    // The pack unpacks under TMPDIR: each harness gets its own, so tests can run side by side.
    ::setenv("TMPDIR", privateFolder_.c_str(), 1);

    setStartValues();
    demoSettings = DemoSettings{};
    demoSettings.mode = 0;
    demoSettings.windowed = true;
    setRenderResolution(demoSettings);
    RenderParams.windowWidth = windowWidth;
    RenderParams.windowHeight = windowHeight;
    gl_ = std::make_unique<GlTestContext>(windowWidth, windowHeight);
    if (!gl_->ready()) {
        error_ = gl_->error();
        return;
    }
    mainWindow = gl_->window();

    DataPack pack;
    if (!pack.unpack((binaryDir / "media" / "korrel.qm").string(), true)) {
        error_ = "the stand-in pack did not unpack";
        return;
    }
    decompressedPackPath = pack.packPath();
    loadLoadingScreenAndScenes();
    loadPostProcessingAndTextures();
    if (!initMusic()) {
        error_ = "the stand-in music did not open";
        return;
    }
    syncActive = true;
    clearTracks();
    glErrors();
}

SceneHarness::~SceneHarness() {
    // The show keeps its models for the whole run; a test hands them back.
    for (auto& [key, model] : modelRegistry) delete model;
    modelRegistry.clear();
    BASS_Free();
    std::error_code ignored;
    if (!privateFolder_.empty()) std::filesystem::remove_all(privateFolder_, ignored);
    ::unsetenv("TMPDIR");
}

void SceneHarness::clearTracks() { SyncValues = SyncValueRecord{}; }

void SceneHarness::renderPart(int part, float musicSeconds, float partSeconds) {
    SyncValues.active_part = part;
    SyncValues.current_part_time = partSeconds;
    activePart = activePartFrom(SyncValues);
    partTime = partTimeFrom(SyncValues);
    seekMusic(musicSeconds);
    renderFrame();
}

Picture SceneHarness::target(int index) const { return readTexture(rtTextures[static_cast<std::size_t>(index)]); }

Picture SceneHarness::window() const { return readWindow(windowWidth, windowHeight); }

std::vector<GLenum> SceneHarness::glErrors() const {
    std::vector<GLenum> errors;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) errors.push_back(error);
    return errors;
}

std::string SceneHarness::screenshot(const Picture& picture, const std::string& folder, const std::string& name) const {
    const std::string path = (binaryDir / "screenshots" / folder / (name + ".png")).string();
    writePng(picture, path);
    return path;
}
