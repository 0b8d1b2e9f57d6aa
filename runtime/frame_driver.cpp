#include "runtime/frame_driver.h"

#include "render/asset_textures.h"
#include "render/blink_grid.h"
#include "render/demo_helper.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "runtime/scene_list.h"

namespace {
// The scene of that part draws into target 18 in place of the window.
void preRender(int part) {
    renderTargetOverride = preRenderTarget;
    demoParts[part]->render(fbos, rtTextures, assetTextures);
    renderTargetOverride = 0;
}

// The picture part 0 blends with: part 1, drawn with fixed bloom values.
void preRenderLaserBalls() {
    const int bloomType = RenderParams.u_bloom_type;
    const float bloomMix = RenderParams.u_bloom_mix;
    const float brightFactor = RenderParams.u_bloom_bright_factor;
    RenderParams.u_bloom_type = 0;
    RenderParams.u_bloom_mix = 0.5f;
    RenderParams.u_bloom_bright_factor = 0.75f;
    preRender(1);
    RenderParams.u_bloom_type = bloomType;
    RenderParams.u_bloom_mix = bloomMix;
    RenderParams.u_bloom_bright_factor = brightFactor;
}

// The picture part 12 blends with: the dancer room at its start, seen from a fixed camera; part 12 is
// then drawn from another fixed camera for the rest of the frame.
void preRenderDancerRoom() {
    const float savedMusicTime = musicTime;
    const float savedPartTime = partTime;
    RenderParams.cameraOffset = glm::vec3(0.0f, -0.5f, -2.65f);
    RenderParams.cameraRotation = glm::vec3(9.0f, 0.0f, 0.0f);
    musicTime = 0.0f;
    partTime = 0.0f;
    preRender(13);
    partTime = savedPartTime;
    musicTime = savedMusicTime;
    RenderParams.cameraOffset = glm::vec3(0.0f, 1.0f, -8.5f);
    RenderParams.cameraRotation = glm::vec3(47.0f, 45.0f, 0.0f);
}

// The first frame of part 14, drawn once at part time 0 and kept in target 18.
void precalculateSpraycan(BaseDemoScreen* scene) {
    const float savedPartTime = partTime;
    partTime = 0.0f;
    preRender(14);
    scene->precalcDone = true;
    partTime = savedPartTime;
}
}  // namespace

void renderFrame() {
    analyzeAudio();
    updateBlinkGrid();
    const int idx = partIndex(activePart);
    BaseDemoScreen* scene = demoParts[idx];
    RenderParams.u_grain = static_cast<float>(scene->grainAmount);
    applySyncValues(true, scene);
    RenderParams.apply_bloom = scene->applyBloom;
    RenderParams.dof1 = scene->dof1;
    RenderParams.dof2 = scene->dof2;
    RenderParams.dof3 = scene->dof3;
    RenderParams.apply_dof = scene->applyDof;

    if (idx == 0 && RenderParams.crossfade > 0.0f)
        preRenderLaserBalls();
    else if (idx == 12 && RenderParams.crossfade > 0.0f && partTime > 5.0f)
        preRenderDancerRoom();
    else if (idx == 14 && !scene->precalcDone)
        precalculateSpraycan(scene);

    uploadAudioTextures(spectrum, waveform);
    scene->render(fbos, rtTextures, assetTextures);
    frameEndHook();
}
