#pragma once
// Everything a run of the show changes outside GL, each with what a new process holds: the tracks
// and render parameters, the clocks, the engine's switches, the once-a-run reports and the
// eighteen scenes. The shared start keeps them as its start left them; a new start puts back
// what a new process holds.
#include <GL/glew.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "assets/demo_state.h"
#include "audio/music.h"
#include "render/blink_grid.h"
#include "render/postprocess/post_pass.h"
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

// Made again from a copy rather than assigned: some scenes hold references.
template <class T>
void remake(T& live, const T& value) {
    std::destroy_at(&live);
    std::construct_at(&live, value);
}

// Calls visit(value, what a new process holds) for each of them.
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

