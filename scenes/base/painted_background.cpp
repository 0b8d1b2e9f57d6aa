/*
 * Draws the painted background in one full-screen pass. beginBackgroundPass binds the framebuffer
 * and program, the four asset pictures go to their samplers, then the quad is drawn.
 */
#include "scenes/base/painted_background.h"

#include "render/postprocess/post_pass.h"
#include "scenes/base/mesh_scene_pass.h"

namespace {
// These are indices into the scene's asset list, which must hold at least 35 entries.
constexpr int noiseImage = 8;
constexpr int firstWallImage = 33;
constexpr int secondWallImage = 34;
constexpr int backdropImage = 11;
}  // namespace

void drawPaintedBackground(Shader* program, const ScreenQuad& quad, GLuint framebuffer,
                           const std::vector<GLuint>& assetTextures) {
    beginBackgroundPass(program, framebuffer);
    setSampler(program, "rgbanoise", assetTextures[noiseImage]);
    setSampler(program, "bg_01", assetTextures[firstWallImage]);
    setSampler(program, "bg_02", assetTextures[secondWallImage]);
    setSampler(program, "overlay_texture", assetTextures[backdropImage]);
    drawFullScreenQuad(quad);
}
