/*
 * Runs one full-screen pass of a scene's chain. scenePass moves the write index, clears that
 * target to opaque black and draws the texture at the read index through the program at the render
 * size. It then moves the read index. The two wrappers pass a lambda that scenePass calls after
 * use(), time and resolution, so their own uniforms land on the same program just before the draw.
 */
#include "scenes/base/scene_pass.h"

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/screen_quad.h"
#include "render/shader.h"
#include "scenes/base/track_choice.h"
#include "sync/part_selection.h"

void scenePass(Shader* program, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
               const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures,
               const OwnUniforms& ownUniforms) {
    *bufferIterator = nextPingPong(*bufferIterator);
    setClearColour(opaqueBlack);
    clearTarget(fbos[static_cast<std::size_t>(*bufferIterator)]);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    program->use();
    program->setFloat("time", partTime);
    setResolution(program);
    // An empty OwnUniforms is skipped.
    if (ownUniforms) ownUniforms(program);
    glBindVertexArray(quad.vao);
    setSampler(program, "renderTexture", rtTextures[static_cast<std::size_t>(*textureIterator)]);
    drawQuad();
    *textureIterator = nextPingPong(*textureIterator);
}

void shatteredGlassPass(Shader* crashShader, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
                        const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures) {
    // The value is held within [0, 1]: 1.7 gives 1 and NaN gives 0.
    const float cracks = trackWeight(RenderParams.cracks);
    scenePass(crashShader, quad, bufferIterator, textureIterator, fbos, rtTextures,
              [cracks](Shader* program) { program->setFloat("crash_amount", cracks); });
}

void bandedTransitionPass(Shader* transitionShader, const ScreenQuad& quad, int* bufferIterator, int* textureIterator,
                          const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures, GLuint secondPicture) {
    // Both pictures are held within [0, 1] first, and only the final output follows.
    const float mixAmount = finiteOrZero(RenderParams.crossfade);
    scenePass(transitionShader, quad, bufferIterator, textureIterator, fbos, rtTextures,
              [mixAmount, secondPicture](Shader* program) {
                  setSampler(program, "renderTexture2", secondPicture);
                  program->setFloat("u_mix_amount", mixAmount);
              });
}
