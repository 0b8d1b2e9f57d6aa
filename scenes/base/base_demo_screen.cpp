/*
 * Defaults for the scene interface. Most virtual methods do nothing or return placeholders, so a
 * scene overrides only what it uses. init sets the shared state that overrides rely on, and
 * bindTextureList binds a scene's asset textures once.
 */
#include "scenes/base/base_demo_screen.h"

#include <iostream>

#include "render/postprocess/post_processing.h"
#include "render/texture_units.h"
#include "render/demo_helper.h"

BaseDemoScreen::BaseDemoScreen() = default;
BaseDemoScreen::~BaseDemoScreen() = default;

void BaseDemoScreen::loadShaders(bool) {}

// Scales 2 to 4 start at 1, while object 1's scale keeps its zero default. All four point lights
// start on, and texture binding is armed again.
void BaseDemoScreen::init(int) {
    object2Scale = object3Scale = object4Scale = glm::vec3(1.0f);
    demoHelper = helperInstance();
    screenQuad.initFullscreen();
    grainAmount = 0.025;
    pointLightActive.fill(true);
    texturesBound = false;
}

void BaseDemoScreen::render(std::vector<GLuint>, std::vector<GLuint>, std::vector<GLuint>) {}

void BaseDemoScreen::hotReload() {
    std::cout << "HOTRELOAD INVOKED!\n\n";
    loadShaders(true);
    reloadPostProcessShaders();
    std::cout << "HOTRELOADED!\n\n";
}

void BaseDemoScreen::bindTextures(std::vector<GLuint>) {}
void BaseDemoScreen::applySelectedCamera() {}
std::string BaseDemoScreen::selectedCameraName() { return ""; }
int BaseDemoScreen::lastCameraIndex() { return 0; }
std::string BaseDemoScreen::objectName1() { return "Object 1"; }
std::string BaseDemoScreen::objectName2() { return "Object 2"; }
std::string BaseDemoScreen::objectName3() { return "Object 3"; }
std::string BaseDemoScreen::objectName4() { return "Object 4"; }
void BaseDemoScreen::resetCamera() {}

void BaseDemoScreen::setSettings(SceneSettings newSettings) { settings = newSettings; }
void BaseDemoScreen::cleanup() {}

void BaseDemoScreen::bindTextureList(const std::vector<int>& texturesToBind, const std::vector<GLuint>& assetTextures) {
    // The flag is set before binding, so any list counts as bound. For example, the list {2, 9}
    // with five textures binds only texture 2.
    if (texturesBound) return;
    texturesBound = true;
    for (int index : texturesToBind)
        if (index >= 0 && static_cast<std::size_t>(index) < assetTextures.size()) bindToOwnUnit(assetTextures[index]);
}
