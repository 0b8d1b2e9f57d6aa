/*
 * Builds the show's parts while loading. loadScenes first makes the loading screen's program and
 * loads the shared models, counting each one as a loading step, then creates the framebuffers at
 * the render size. initScenes walks a fixed table in part order, initialising each scene and
 * appending it to demoParts with one more step, so an entry's position is its part number. A quit
 * request between steps stops the chain and returns false, and demoParts is left partly filled.
 */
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

namespace {
// Each class's own set-up, called directly, in part order.
struct SceneSetUp {
    BaseDemoScreen* scene;
    // Captureless lambdas convert to this plain function pointer, so the whole table is constant
    // data.
    void (*init)();
};

const SceneSetUp sceneSetUps[] = {
    {&titleScene, [] { titleScene.CorvanelTitle::init(0); }},
    {&laserBallsScene, [] { laserBallsScene.CorvanelLaserBallsScene::init(0); }},
    {&credsBrastelScene, [] { credsBrastelScene.CorvanelCredsBrastel::init(0); }},
    {&credsPelkScene, [] { credsPelkScene.CorvanelCredsPelk::init(0); }},
    {&credsDruxScene, [] { credsDruxScene.CorvanelCredsDrux::init(0); }},
    {&spkrScene, [] { spkrScene.CorvanelSpkrScene::init(0); }},
    {&filler2Scene, [] { filler2Scene.CorvanelFiller2Scene::init(0); }},
    {&metaballOnTvScene, [] { metaballOnTvScene.CorvanelMetaballOnTvScene::init(0); }},
    {&tvDotMatrixScene, [] { tvDotMatrixScene.CorvanelTVDotMatrixScene::init(0); }},
    {&skullScene, [] { skullScene.CorvanelSkullScene::init(0); }},
    {&micScene, [] { micScene.CorvanelMicScene::init(0); }},
    {&greetsScene, [] { greetsScene.CorvanelGreets::init(0); }},
    {&mirrorScene, [] { mirrorScene.CorvanelMirrorScene::init(0); }},
    {&dancerRoomScene, [] { dancerRoomScene.CorvanelDancerRoomScene2::init(0); }},
    {&spraycanScene, [] { spraycanScene.CorvanelSpraycanScene::init(0); }},
    {&monitorScreen, [] { monitorScreen.CorvanelMonitorScreen::init(0); }},
    {&korrelIntroScreen, [] { korrelIntroScreen.KorrelIntroScreen::init(0); }},
    {&c64Scene, [] { c64Scene.CorvanelC64Scene::init(0); }},
};
}  // namespace

bool addScene(BaseDemoScreen* scene) {
    if (!loadingProgressStep()) return false;
    demoParts.push_back(scene);
    return true;
}

bool loadScenes() { return loadLoadingScreenAndModels() && initScenes(); }

bool loadLoadingScreenAndModels() {
    loadLoadingScreen();
    // loadModels gets loadingProgressStep as its progress callback, so a quit during model loading
    // returns here before any framebuffer exists.
    if (!loadModels(loadingProgressStep)) return false;
    CreateFrameBuffer(RenderParams.renderWidth, RenderParams.renderHeight);
    return true;
}

bool initScenes() {
    for (const SceneSetUp& setUp : sceneSetUps) {
        // The scene is initialised before its loading step, so a quit leaves the last initialised
        // scene outside demoParts.
        setUp.init();
        if (!addScene(setUp.scene)) return false;
    }
    return true;
}
