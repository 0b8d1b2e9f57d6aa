/*
 * Renders one frame per call. The music time gives the step since the previous frame, and the
 * camera sways on a curve of that time. The textured floor is drawn, then the particle pool is
 * stepped and drawn blended on top, and the picture in rtTextures[0] goes to the window through
 * the tone-map program. Init must run first: it builds the three programs, the particle buffers,
 * the floor arrays and the full-screen quad.
 */
#include "scenes/unused/noise_particle_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

#include "audio/music.h"
#include "render/postprocess/post_pass.h"
#include "render/render_params.h"
#include "render/shader.h"
#include "scenes/unused/float_vertex_arrays.h"
#include "scenes/unused/tone_map_to_window.h"

namespace {
constexpr double pi = 3.14159265359;
constexpr int floorImage = 2;
constexpr int particleImage = 41;
constexpr float logoAttraction = 16.0f;
constexpr float particleTimeScale = 0.5f;
constexpr float clipNear = 1.0f;
constexpr float clipFar = 100.0f;
constexpr glm::vec4 darkGrey(0.1f, 0.1f, 0.1f, 1.0f);
constexpr glm::vec4 windowPink(1.0f, 0.2f, 0.8f, 1.0f);
// Position x, y, z and texture u, v of the floor's two triangles.
constexpr std::array<float, 30> floorVertices{
    25.0f,  -0.5f, 25.0f,  2.0f, 0.0f,
    -25.0f, -0.5f, 25.0f,  0.0f, 0.0f,
    -25.0f, -0.5f, -25.0f, 0.0f, 2.0f,
    25.0f,  -0.5f, 25.0f,  2.0f, 0.0f,
    -25.0f, -0.5f, -25.0f, 0.0f, 2.0f,
    25.0f,  -0.5f, -25.0f, 2.0f, 2.0f,
};
}  // namespace

void NoiseParticleScene::init(int) {
    BaseDemoScreen::init(0);
    particleShader = new Shader("./shaders/particles/part2.vs", "./shaders/particles/part2_ps.fs", "", true);
    particleRenderer.init();
    finalShader =
        new Shader("./shaders/screenquad_vtx.glsl", "./shaders/postprocessors/amigaborders_tonemap.glsl", "", true);
    floorShader = new Shader("./shaders/colors_vtx.glsl", "./shaders/colors_fs.glsl", "", true);
    billboardRenderer.init();
    setupFloor();
    logoParticles.init();
    // The constructor's angles are replaced, and update recomputes the direction vectors from
    // -76.9 and 11.4; render later moves only the position.
    camera = Camera(glm::vec3(0.0f, 0.0f, 3.7f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    camera.yaw = -76.9f;
    camera.pitch = 11.4f;
    camera.update();
    // Unit scale, so the floor keeps its 50 x 50 size.
    object1Scale = glm::vec3(1.0f);
    screenQuad.initFullscreen();
    glBindVertexArray(0);  // the quad's set-up leaves its own bound
}

void NoiseParticleScene::setupFloor() {
    const FloatVertexArray floor = uploadFloatVertices(floorVertices, {3, 2});
    floorVao = floor.vao;
    floorVbo = floor.vbo;
}

void NoiseParticleScene::resetParticles() { particleRenderer.reset(); }

void NoiseParticleScene::updateLogoParticles() { logoParticles.update(); }

void NoiseParticleScene::attractLogoParticles(float a, float b) { logoParticles.attract(b, a, logoAttraction); }

void NoiseParticleScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                std::vector<GLuint> assetTextures) {
    const float t = musicTime;
    // On the first frame lastTime is 0, so dt is the whole music time so far.
    const float dt = t - lastTime;
    lastTime = t;

    glClearColor(darkGrey.r, darkGrey.g, darkGrey.b, darkGrey.a);
    clearTarget(fbos[0]);
    glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
    swayCamera(t);
    glEnable(GL_PROGRAM_POINT_SIZE);
    // The projection's aspect comes from the window size, while the viewport above uses the render
    // size.
    const float aspect = static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), aspect, clipNear, clipFar);
    const glm::mat4 view = camera.viewMatrix();

    // The floor goes first so the particles blend over what is already drawn.
    drawFloor(projection, view, assetTextures);
    drawParticles(projection, view, dt, assetTextures);
    toneMapToWindow(finalShader, screenQuad, rtTextures[0], windowPink);
}

void NoiseParticleScene::swayCamera(float t) {
    // At t = 0 the camera is at (0.5, 0.25, 4.5); at t = 1, x = 0.5 cos 0.25 ≈ 0.48 and z = 4.5 +
    // 0.75 sin(π/2) = 5.25. So z swings between 3.75 and 5.25 every 4 seconds, and x swings 0.5
    // each way every 8π seconds.
    camera.position = glm::vec3(static_cast<float>(0.5 * std::cos(0.25 * t)), 0.25f,
                                static_cast<float>(4.5 + 0.75 * std::sin(0.5 * pi * t)));
    camera.update();
}

void NoiseParticleScene::drawFloor(const glm::mat4& projection, const glm::mat4& view,
                                   const std::vector<GLuint>& assetTextures) {
    // A scale then a zero translation, so only object1Scale shapes the floor.
    const glm::mat4 model = glm::translate(glm::scale(glm::mat4(1.0f), object1Scale), glm::vec3(0.0f));
    glBindVertexArray(floorVao);
    floorShader->use();
    setSampler(floorShader, "texChannel0", assetTextures[floorImage]);
    floorShader->setMat4("view", view);
    floorShader->setMat4("projection", projection);
    floorShader->setMat4("model", model);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

// Blended over the floor; the point sprites are on by themselves in a core context.
void NoiseParticleScene::drawParticles(const glm::mat4& projection, const glm::mat4& view, float dt,
                                       const std::vector<GLuint>& assetTextures) {
    // A unit scale then a shift by object1Position, which moves the whole particle cloud.
    const glm::mat4 model = glm::translate(glm::scale(glm::mat4(1.0f), glm::vec3(1.0f)), object1Position);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particleShader->use();
    setSampler(particleShader, "particleTexture", assetTextures[particleImage]);
    particleShader->setVec3("gCameraPos", camera.position);
    particleShader->setMat4("MVP", projection * view * model);
    // The music-time step is halved before it reaches the pool, so lives of up to 4.5 seconds last
    // up to 9 seconds of music.
    particleRenderer.draw(dt * particleTimeScale, camera.position);
    glDisable(GL_BLEND);
}
