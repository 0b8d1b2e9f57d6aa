/*
 * Sends the pattern program's per-frame uniforms. It starts from the shared object offset, mouse
 * and light colours, then adds three of its own: a fade from light 1's intensity track, the
 * scene's fourth light and the test-card text.
 */
#include "scenes/base/dot_matrix_pattern.h"

#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/ray_march_pass.h"
#include "scenes/base/track_choice.h"

namespace {
constexpr int testCardText = 40;
}  // namespace

void sendDotMatrixPatternUniforms(Shader* program, const BaseDemoScreen& scene,
                                  const std::vector<GLuint>& assetTextures) {
    const float lightFade = finiteOrZero(RenderParams.pl1_intensity);
    sendObjectAndLightColours(program, scene);
    program->setFloat("u_light_fade", lightFade);
    program->setVec3("u_light_p4", scene.pointLightPosition[3]);
    // The asset list must hold at least 41 entries for index 40 to exist.
    setSampler(program, "testbild_text", assetTextures[testCardText]);
}
