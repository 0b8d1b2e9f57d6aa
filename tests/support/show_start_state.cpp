#include "tests/support/show_start_state.h"

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "assets/demo_state.h"
#include "audio/music.h"
#include "render/blink_grid.h"
#include "render/demo_helper.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/demo_settings.h"
#include "scenes/corvanel_c64_scene.h"
#include "scenes/corvanel_creds_brastel.h"
#include "scenes/corvanel_creds_drux.h"
#include "scenes/corvanel_creds_pelk.h"
#include "scenes/corvanel_dancer_room_scene2.h"
#include "scenes/corvanel_filler2_scene.h"
#include "scenes/corvanel_greets.h"
#include "scenes/corvanel_laser_balls_scene.h"
#include "scenes/corvanel_metaball_on_tv_scene.h"
#include "scenes/corvanel_mic_scene.h"
#include "scenes/corvanel_mirror_scene.h"
#include "scenes/corvanel_monitor_screen.h"
#include "scenes/corvanel_skull_scene.h"
#include "scenes/corvanel_spkr_scene.h"
#include "scenes/corvanel_spraycan_scene.h"
#include "scenes/corvanel_title.h"
#include "scenes/corvanel_tv_dot_matrix_scene.h"
#include "scenes/korrel_intro_screen.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/model_camera_warehouse_scene.h"
#include "scenes/unused/part_timeline.h"
#include "scenes/unused/storm_raymarch_scene.h"
#include "scenes/unused/window_depth_copy.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"

namespace {
GLint textureValue(GLuint texture, GLenum name) {
    GLint value = 0;
    glGetTextureParameteriv(texture, name, &value);
    return value;
}

GLint levelValue(GLuint texture, GLenum name) {
    GLint value = 0;
    glGetTextureLevelParameteriv(texture, 0, name, &value);
    return value;
}

// Names are handed out in rising order and never twice: the next one, spent to learn it.
GLuint nextTextureName() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glDeleteTextures(1, &texture);
    return texture;
}

// Made again from a copy rather than assigned: some scenes hold references.
template <class T>
void remake(T& live, const T& value) {
    std::destroy_at(&live);
    std::construct_at(&live, value);
}

// Everything a run changes outside GL: the tracks and render parameters, the clocks, the engine's
// switches, the once-a-run reports and the eighteen scenes, each with what a new process holds.
template <class Visit>
void forEachRunValue(Visit visit) {
    visit(SyncValues, SyncValueRecord{});
    visit(RenderParams, RenderParamRecord{});
    visit(activePart, 0);
    visit(partTime, 0.0f);
    visit(musicTime, 0.0f);
    visit(spectrum, std::array<float, 512>{});
    visit(waveform, std::array<float, 512>{});
    visit(renderTargetOverride, 0);
    visit(blinkGrid, std::array<float, 128>{});
    visit(leaveOutUnseenPasses, true);
    visit(useBloomBrightPass, false);
    visit(lensDirtTexture, GLuint{0});
    visit(usePackedResources, false);
    visit(demoSettings, DemoSettings{});
    visit(selectedCameraIndex, 0);
    visit(stormTuning, StormTuning{});
    visit(partTimeline, std::vector<PartTimelineEntry>{});
    visit(timelinePartIndex, 0);
    visit(timelinePartStart, 0.0f);
    visit(reportedAssetTextureIndices, std::set<int>{});
    visit(windowDepthCopySkipReported, false);
    visit(titleScene, CorvanelTitle{});
    visit(laserBallsScene, CorvanelLaserBallsScene{});
    visit(credsBrastelScene, CorvanelCredsBrastel{});
    visit(credsPelkScene, CorvanelCredsPelk{});
    visit(credsDruxScene, CorvanelCredsDrux{});
    visit(spkrScene, CorvanelSpkrScene{});
    visit(filler2Scene, CorvanelFiller2Scene{});
    visit(metaballOnTvScene, CorvanelMetaballOnTvScene{});
    visit(tvDotMatrixScene, CorvanelTVDotMatrixScene{});
    visit(skullScene, CorvanelSkullScene{});
    visit(micScene, CorvanelMicScene{});
    visit(greetsScene, CorvanelGreets{});
    visit(mirrorScene, CorvanelMirrorScene{});
    visit(dancerRoomScene, CorvanelDancerRoomScene2{});
    visit(spraycanScene, CorvanelSpraycanScene{});
    visit(monitorScreen, CorvanelMonitorScreen{});
    visit(korrelIntroScreen, KorrelIntroScreen{});
    visit(c64Scene, CorvanelC64Scene{});
}

bool isDepthFormat(GLint format) {
    return format == GL_DEPTH_COMPONENT16 || format == GL_DEPTH_COMPONENT24 || format == GL_DEPTH_COMPONENT32 ||
           format == GL_DEPTH_COMPONENT32F || format == GL_DEPTH_COMPONENT;
}
}  // namespace

ShowStartState::ShowStartState(unsigned int randomSeed)
    : passThroughAtStart_(passThroughShader),
      firstFreeTexture_(nextTextureName()),
      gl_(GlState::current()),
      randomSeed_(randomSeed) {
    // The pictures frames draw into; parts 15 to 17 show the pre-render target before anything is
    // drawn into it, so the start leaves that one opaque black, the others empty. Frames change
    // the depth copy's format, and unused variants filters.
    std::vector<GLuint> drawnInto(rtTextures.begin(), rtTextures.begin() + static_cast<long>(fbos.size()));
    drawnInto.insert(drawnInto.end(), {sceneColorTexture, sceneDepthTexture, precalcTexture, spareColorTexture});
    for (GLuint texture : drawnInto) {
        targets_.push_back({texture, levelValue(texture, GL_TEXTURE_INTERNAL_FORMAT), levelValue(texture, GL_TEXTURE_WIDTH),
                            levelValue(texture, GL_TEXTURE_HEIGHT), textureValue(texture, GL_TEXTURE_MIN_FILTER),
                            textureValue(texture, GL_TEXTURE_MAG_FILTER), textureValue(texture, GL_TEXTURE_WRAP_S),
                            textureValue(texture, GL_TEXTURE_WRAP_T), texture == rtTextures[static_cast<std::size_t>(preRenderTarget)]});
    }

    forEachRunValue([this](auto& live, auto) {
        restorers_.push_back([&live, start = live] { remake(live, start); });
    });
}

void ShowStartState::beginNewRun() {
    forEachRunValue([](auto& live, const auto& fresh) { remake(live, fresh); });
}

void ShowStartState::restore() {
    for (const auto& restore : restorers_) restore();
    // A hot reload (the unused variants' tests make some) builds every post-processing program
    // again, from the files of its working folder; the next test gets them from the built-in
    // sources once more.
    if (passThroughShader != passThroughAtStart_) {
        reloadPostProcessShaders();
        passThroughAtStart_ = passThroughShader;
    }
    seedRandomDouble(randomSeed_);
    for (const Target& target : targets_) restoreTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.restore();
}

int ShowStartState::texturesMadeSince() const {
    // A texture made and deleted again leaves a gap; a few are stepped over.
    constexpr int gapsSteppedOver = 8;
    int made = 0;
    for (GLuint name = firstFreeTexture_, misses = 0; misses <= gapsSteppedOver; ++name) {
        if (glIsTexture(name)) {
            ++made;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return made;
}

void ShowStartState::restoreTarget(const Target& target) const {
    if (levelValue(target.texture, GL_TEXTURE_INTERNAL_FORMAT) != target.internalFormat ||
        levelValue(target.texture, GL_TEXTURE_WIDTH) != target.width ||
        levelValue(target.texture, GL_TEXTURE_HEIGHT) != target.height) {
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, target.internalFormat, target.width, target.height, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTextureParameteri(target.texture, GL_TEXTURE_MIN_FILTER, target.minFilter);
    glTextureParameteri(target.texture, GL_TEXTURE_MAG_FILTER, target.magFilter);
    glTextureParameteri(target.texture, GL_TEXTURE_WRAP_S, target.wrapS);
    glTextureParameteri(target.texture, GL_TEXTURE_WRAP_T, target.wrapT);
    const GLfloat opaqueBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (isDepthFormat(target.internalFormat))
        glClearTexImage(target.texture, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    else
        glClearTexImage(target.texture, 0, GL_RGBA, GL_FLOAT, target.opaqueBlack ? opaqueBlack : nullptr);
}
