#include "runtime/scene_list.h"

#include "render/model_registry.h"
#include "render/shader.h"
#include "runtime/loading_screen.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/corvanel_title.h"
#include "scenes/corvanel_laser_balls_scene.h"
#include "scenes/corvanel_creds_brastel.h"
#include "scenes/corvanel_creds_pelk.h"
#include "scenes/corvanel_creds_drux.h"
#include "scenes/corvanel_spkr_scene.h"
#include "scenes/corvanel_filler2_scene.h"
#include "scenes/corvanel_metaball_on_tv_scene.h"
#include "scenes/corvanel_tv_dot_matrix_scene.h"
#include "scenes/corvanel_skull_scene.h"
#include "scenes/corvanel_mic_scene.h"
#include "scenes/corvanel_greets.h"
#include "scenes/corvanel_mirror_scene.h"
#include "scenes/corvanel_dancer_room_scene2.h"
#include "scenes/corvanel_spraycan_scene.h"
#include "scenes/corvanel_monitor_screen.h"
#include "scenes/korrel_intro_screen.h"
#include "scenes/corvanel_c64_scene.h"

std::vector<BaseDemoScreen*> demoParts;

void addScene(BaseDemoScreen* scene) {
    loadingProgressStep();
    demoParts.push_back(scene);
}

bool loadScenes() {
    loadingQuad.initFullscreen();
    loadingShader = new Shader("./shaders/loader_vtx.glsl", "./shaders/corvanel_loading.fs", "", true);
    loadModels(loadingProgressStep);
    CreateFrameBuffer(RenderParams.renderWidth, RenderParams.renderHeight);
    // Each class's own set-up, called directly; a scene joins the list once it is set up.
    titleScene.CorvanelTitle::init(0);
    addScene(&titleScene);
    laserBallsScene.CorvanelLaserBallsScene::init(0);
    addScene(&laserBallsScene);
    credsBrastelScene.CorvanelCredsBrastel::init(0);
    addScene(&credsBrastelScene);
    credsPelkScene.CorvanelCredsPelk::init(0);
    addScene(&credsPelkScene);
    credsDruxScene.CorvanelCredsDrux::init(0);
    addScene(&credsDruxScene);
    spkrScene.CorvanelSpkrScene::init(0);
    addScene(&spkrScene);
    filler2Scene.CorvanelFiller2Scene::init(0);
    addScene(&filler2Scene);
    metaballOnTvScene.CorvanelMetaballOnTvScene::init(0);
    addScene(&metaballOnTvScene);
    tvDotMatrixScene.CorvanelTVDotMatrixScene::init(0);
    addScene(&tvDotMatrixScene);
    skullScene.CorvanelSkullScene::init(0);
    addScene(&skullScene);
    micScene.CorvanelMicScene::init(0);
    addScene(&micScene);
    greetsScene.CorvanelGreets::init(0);
    addScene(&greetsScene);
    mirrorScene.CorvanelMirrorScene::init(0);
    addScene(&mirrorScene);
    dancerRoomScene.CorvanelDancerRoomScene2::init(0);
    addScene(&dancerRoomScene);
    spraycanScene.CorvanelSpraycanScene::init(0);
    addScene(&spraycanScene);
    monitorScreen.CorvanelMonitorScreen::init(0);
    addScene(&monitorScreen);
    korrelIntroScreen.KorrelIntroScreen::init(0);
    addScene(&korrelIntroScreen);
    c64Scene.CorvanelC64Scene::init(0);
    addScene(&c64Scene);
    return true;
}
