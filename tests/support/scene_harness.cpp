#include "tests/support/scene_harness.h"

#include <stdlib.h>

#include <vector>

#include "assets/data_pack.h"
#include "assets/demo_state.h"
#include "audio/audio_library.h"
#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/demo_helper.h"
#include "render/model_registry.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/texture_units.h"
#include "runtime/demo_settings.h"
#include "runtime/demo_startup.h"
#include "runtime/frame_driver.h"
#include "runtime/loading_screen.h"
#include "runtime/scene_list.h"
#include "runtime/window.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/new_process.h"
#include "tests/support/show_start_state.h"
#include "tools/tracks/standin_tracks.h"

namespace {
const std::filesystem::path binaryDir = CORVANEL_BINARY_DIR;
constexpr double standinSongSeconds = 20.0;

std::filesystem::path makePrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvanel-scenes-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

std::unique_ptr<SceneHarness>& sharedShow() {
    static std::unique_ptr<SceneHarness> show;
    return show;
}

void endSharedShow() { sharedShow().reset(); }

// Every texture is bound to the unit of its own name, and GL never hands a name out twice: a test
// of the unused variants needs this many units left for the textures its scenes make.
constexpr int unitsAVariantTestMakes = 16;
}  // namespace

SceneHarness& SceneHarness::shared(Start what) {
    std::unique_ptr<SceneHarness>& show = sharedShow();
    const auto worn = [&] {
        // Textures made and deleted again leave gaps the count of those made steps over only
        // when small: the variants' tests go by the next name itself.
        return what == Start::show ? show->start_->texturesMadeSince() > 0
                                   : static_cast<GLint>(nextTextureName()) + unitsAVariantTestMakes > textureUnitCount();
    };
    if (!show || !show->ready() || show->started_ != what || !show->start_ || worn()) {
        show.reset();
        show = std::make_unique<SceneHarness>(1, what);
        if (show->ready()) show->start_ = std::make_unique<ShowStartState>(show->randomSeed_);
        // Another context would take SDL's video state and the engine's globals from under it.
        endBeforeNextTestContext(endSharedShow);
    }
    if (show->start_) {
        show->start_->restore();
        show->glErrors();
        // Each test's end puts the environment back (tests/support/process_put_back.h): the
        // pack's files stay under the show's own folder.
        ::setenv("TMPDIR", show->privateFolder_.c_str(), 1);
    }
    return *show;
}

SceneHarness::SceneHarness(unsigned int randomSeed, Start what) : started_(what), randomSeed_(randomSeed) {
    endSharedShow();
    beginAsNewProcess();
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
    if (what == Start::show) {
        loadLoadingScreenAndScenes();
    } else {
        loadLoadingTexture();
        loadLoadingScreen();
        CreateFrameBuffer(RenderParams.renderWidth, RenderParams.renderHeight);
    }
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
    // The show keeps its models for the whole run; a test hands them back while its context still
    // lives. The next start begins as in a new process (beginAsNewProcess) for the rest.
    for (auto& [key, model] : modelRegistry) delete model;
    modelRegistry.clear();
    // The audio device closes with the show that opened it.
    BASS_Free();
    std::error_code ignored;
    if (!privateFolder_.empty()) std::filesystem::remove_all(privateFolder_, ignored);
    ::unsetenv("TMPDIR");
    if (syncDevice) sync_free_device(syncDevice);
    syncDevice = nullptr;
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

float SceneHarness::useStandinShowTracks(int part, double fraction) {
    if (!syncDevice) {
        // The sync player takes a base relative to the working folder.
        const std::filesystem::path base = std::filesystem::relative(binaryDir / "media" / "tracks" / "sync");
        if (initSync(base.c_str()) != 0) return 0.0f;
        registerSyncTracks();
    }
    const std::vector<PartRows> rows = *layOutParts(standinShow(), standinSongSeconds);
    const PartRows& partRows = rows[static_cast<std::size_t>(part)];
    const double row = partRows.first + fraction * (partRows.end - 1 - partRows.first);
    readSyncTracks(row);
    return static_cast<float>(row / rowsPerSecond);
}

int SceneHarness::standinShowRows(int part) {
    const PartRows rows = (*layOutParts(standinShow(), standinSongSeconds))[static_cast<std::size_t>(part)];
    return rows.end - rows.first;
}

void SceneHarness::renderStandinShow(int part, double fraction) {
    const float musicSeconds = useStandinShowTracks(part, fraction);
    renderPart(part, musicSeconds, static_cast<float>(SyncValues.current_part_time));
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
    writePng(picture, path, quickPngCompression);
    return path;
}
