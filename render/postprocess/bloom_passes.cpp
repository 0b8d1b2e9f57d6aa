/*
 * Builds bloom and a three-pass blur from full-screen quad passes over indexed targets, where
 * fbos[i] draws into rtTextures[i]. applyBloom can first run the bright shader into target 5. It
 * then blurs six levels, at 1/2 to 1/64 of the render size, into targets 6 to 11, using 12 to 17
 * as scratch. Last, it composes the picture, all six levels and a lens dirt texture into target 4.
 * bloomDrawsInto tells callers which targets these passes overwrite.
 */
#include "render/postprocess/bloom_passes.h"

#include <glm/vec2.hpp>

#include <optional>

#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_process_shaders.h"
#include "render/postprocess/post_processing.h"
#include "render/shader.h"
#include "render/render_params.h"

namespace {

constexpr int bloomTarget = 4;
constexpr int brightTarget = 5;
// Level k, from 1 to 6, draws into target 5 + k and uses scratch target 11 + k.
constexpr int firstLevelTarget = 6;
constexpr int firstScratchTarget = 12;
constexpr int levelCount = 6;

struct BlurStep {
    glm::vec2 direction;
    float size;
};

// A bloom level's blur pass. Without a step the program draws with the direction and size it
// kept from its last draw, from the level above. With one it reads its own level's other target,
// of its size, whole texels away: every tap on a texel centre.
void levelBlurPass(GLuint framebuffer, GLuint source, unsigned d, std::optional<BlurStep> step) {
    // Integer division: at 1920 x 1080 with d = 64, the level is 30 x 16.
    clearTargetForPass(framebuffer, bloomBlurShader, RenderParams.renderWidth / static_cast<int>(d),
                RenderParams.renderHeight / static_cast<int>(d));
    setClearColour(passClearColour);
    startPass(bloomBlurShader);
    setSampler(bloomBlurShader, "renderTexture", source);
    setResolution(bloomBlurShader, d);
    if (step) {
        bloomBlurShader->setVec2("uDirection", step->direction);
        bloomBlurShader->setFloat("uBlurSize", step->size);
        glBindSampler(source, texelCentreSampler);
    }
    drawQuad();
    if (step) glBindSampler(source, 0);
}

}  // namespace

bool bloomDrawsInto(int target, bool brightPass) {
    // True for 4, for 5 only with the bright pass, and for 6 to 17, the levels and their scratch
    // targets.
    return target == bloomTarget || (brightPass && target == brightTarget) ||
           (target >= firstLevelTarget && target < firstScratchTarget + levelCount);
}

void bloomBlurPass(int target, int source, int scratch, unsigned int d, std::vector<GLuint> fbos,
                   std::vector<GLuint> rtTextures) {
    // The first pass reads the source into this level's smaller size with the settings left from
    // the last blur draw. From level 2 on, that is the vertical size-3 step that ended the level
    // above.
    levelBlurPass(fbos[target], rtTextures[source], d, std::nullopt);
    // Two rounds follow, each horizontal then vertical, passing the image between target and
    // scratch; the second round is wider. The last pass writes target, so the level ends there.
    levelBlurPass(fbos[scratch], rtTextures[target], d, BlurStep{{1.0f, 0.0f}, 2.0f});
    levelBlurPass(fbos[target], rtTextures[scratch], d, BlurStep{{0.0f, 1.0f}, 2.0f});
    levelBlurPass(fbos[scratch], rtTextures[target], d, BlurStep{{1.0f, 0.0f}, 3.0f});
    levelBlurPass(fbos[target], rtTextures[scratch], d, BlurStep{{0.0f, 1.0f}, 3.0f});
}

void applyBloom(int*, int* textureIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                bool brightPass) {
    // The picture's target index; it is read, never changed.
    const int picture = *textureIterator;
    int source = picture;
    if (brightPass) {
        clearTargetForPass(fbos[brightTarget], brightShader, RenderParams.renderWidth, RenderParams.renderHeight);
        setClearColour(passClearColour);
        startPass(brightShader);
        setSampler(brightShader, "renderTexture", rtTextures[picture]);
        setResolution(brightShader);
        drawQuad();
        source = brightTarget;
    }
    // Each level reads the one above it, and d goes 2, 4, ..., 64 as k goes from 1 to 6. Level 1
    // reads the bright target, or the picture itself without the bright pass.
    for (int k = 1; k <= levelCount; ++k) {
        int level = firstLevelTarget + k - 1;
        bloomBlurPass(level, source, firstScratchTarget + k - 1, 1u << k, fbos, rtTextures);
        source = level;
    }

    clearTargetForPass(fbos[bloomTarget], bloomCompositionShader, RenderParams.renderWidth, RenderParams.renderHeight);
    setClearColour(passClearColour);
    startPass(bloomCompositionShader);
    // The unblurred picture is bloom0, and the six levels are bloom1 to bloom6.
    setSampler(bloomCompositionShader, "bloom0", rtTextures[picture]);
    const char* levelSamplers[levelCount] = {"bloom1", "bloom2", "bloom3", "bloom4", "bloom5", "bloom6"};
    for (int k = 0; k < levelCount; ++k) {
        setSampler(bloomCompositionShader, levelSamplers[k], rtTextures[firstLevelTarget + k]);
    }
    setSampler(bloomCompositionShader, "lensDirtTexture", lensDirtTexture);
    bloomCompositionShader->setFloat("u_lens_dirt_intensity", RenderParams.u_lens_dirt_intensity);
    bloomCompositionShader->setBool("u_use_lens_dirt", RenderParams.u_use_lens_dirt);
    setResolution(bloomCompositionShader);
    drawQuad();
}

void applyThreePassBlur(int* bufferIterator, std::vector<GLuint> fbos, std::vector<GLuint> rtTextures) {
    const int written = *bufferIterator;
    // The other of targets 0 and 1 from the one marked written: 1 gives 0, while 0 or any other
    // value gives 1.
    const int source = written == 1 ? 0 : 1;
    constexpr int horizontalTarget = 4;
    constexpr int verticalTarget = 5;

    // blurPass1 draws into target 4. blurPass2 reads 4 and draws into 5. blurPass3 reads the
    // source and 5 and writes the target marked written.
    glBindFramebuffer(GL_FRAMEBUFFER, fbos[horizontalTarget]);
    setClearColour(opaqueBlack);
    clearUnlessOverwritten(blurPass1Shader, RenderParams.renderWidth, RenderParams.renderHeight);
    startPass(blurPass1Shader);
    setSampler(blurPass1Shader, "renderTexture", rtTextures[source]);
    drawQuad();

    glBindFramebuffer(GL_FRAMEBUFFER, fbos[verticalTarget]);
    startPass(blurPass2Shader);
    setSampler(blurPass2Shader, "renderTexture", rtTextures[horizontalTarget]);
    drawQuad();

    clearTargetForPass(fbos[written], blurPass3Shader, RenderParams.renderWidth, RenderParams.renderHeight);
    setClearColour(passClearColour);
    startPass(blurPass3Shader);
    setSampler(blurPass3Shader, "orgTexture", rtTextures[source]);
    setSampler(blurPass3Shader, "renderTexture", rtTextures[verticalTarget]);
    drawQuad();
}
