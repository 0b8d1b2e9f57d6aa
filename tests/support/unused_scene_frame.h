#pragma once
// Frames and read-backs for tests of the unused scene variants, which nothing in the show drives:
// the tracks written to SyncValues reach the render parameters as the frame driver copies them,
// the clocks are set, and the scene draws with the engine's own lists.
#include <GL/glew.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <vector>

#include "audio/music.h"
#include "render/asset_textures.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "scenes/base/base_demo_screen.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "tests/support/uniform_values.h"
#include "tests/support/gl_pieces.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_working_folder.h"

// Initialises the scene in a scratch working folder that holds the unused scenes' shader files and
// the built-in sources named; returns what the scene wrote to standard error.
inline std::string initFromScratchFolder(BaseDemoScreen& scene, const std::vector<std::string>& builtInShaders) {
    ScratchWorkingFolder folder;
    folder.addBuiltInShaders(builtInShaders);
    OutputCapture capture;
    scene.init(0);
    return capture.err();
}

inline void renderUnusedScene(BaseDemoScreen& scene, float musicSeconds, float partSeconds = 0.0f) {
    copySyncValues(SyncValues, RenderParams);
    musicTime = musicSeconds;
    partTime = partSeconds;
    scene.render(fbos, rtTextures, assetTextures);
}

// The 2D texture bound on the unit.
inline GLuint textureOnUnit(GLuint unit) {
    GLint active = 0, texture = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glActiveTexture(static_cast<GLenum>(active));
    return static_cast<GLuint>(texture);
}

// Fills the framebuffer's colour with one colour, for tests of what a frame leaves untouched; the
// binding and the clear colour stay as they were.
inline void fillFramebuffer(GLuint framebuffer, glm::vec4 colour) {
    const GLint bound = glInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    const std::vector<float> previous = clearColour();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
}
