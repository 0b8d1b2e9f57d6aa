/*
 * Draws a building with the forward model program, the sky, and a 30 by 30 by 30 grid of textured
 * quads in one instanced call, then a depth copy, bloom and anti-aliasing. init builds the
 * programs, the model and the sky, then setupParticles fills the grid lists, keeps their starting
 * positions and builds the vertex array. Each render draws a sky picture into fbos[5], then the
 * building and the sky in the scene framebuffer. animateParticles then rewrites every position
 * from its base, and drawParticles uploads the whole list before the draw, so those two must run
 * in that order. The particle pool and its search stand apart from the grid.
 */
#include "scenes/unused/particle_warehouse_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>

#include "audio/music.h"
#include "render/demo_helper.h"
#include "render/postprocess/post_pass.h"
#include "render/render_targets.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/unused/asset_texture_lookup.h"
#include "scenes/unused/warehouse_family.h"

// Two vec3s (24 bytes), a vec4 (16) and two floats (8) make 48; the build stops if a change of
// member or of glm's packing moves it.
static_assert(sizeof(ParticleWarehouseScene::Particle) == 48, "a pool record is 48 bytes");
// Position 12 + velocity 12 + color 16 puts life at byte 40.
static_assert(offsetof(ParticleWarehouseScene::Particle, life) == 40, "the life is the float at byte 40");

namespace {
const std::vector<int> texturesToBind{52, 53, 54, 55, 51, 31, 39, 38, 35, 34, 81, 6, 79, 77};
constexpr int particleAsset = 81;
// render reads fbos[5] for the sky picture, so the caller's framebuffer list needs at least six
// entries.
constexpr int skyTarget = 5;
constexpr float fieldOfView = 45.0f;
constexpr glm::vec4 skyClearColour(0.0f, 1.0f, 0.0f, 1.0f);
constexpr glm::vec4 sceneClearColour(0.1f, 0.1f, 0.15f, 1.0f);
const WarehouseFinish finish{DepthCopy::EveryFrame, {PostEffect::Bloom, PostEffect::Fxaa}};

constexpr double pi = 3.14159265359;
// The grid loops run from -15 up to but not including 15: 30 values per axis, 27,000 instances.
constexpr int gridFirst = -15;
constexpr int gridEnd = 15;
// Near and far planes of the projection built for the particle program alone.
constexpr float particleNear = 1.0f;
constexpr float particleFar = 10000.0f;
// Degrees the particle grid turns about Y per second of music.
constexpr float gridTurnRate = 4.0f;

// Corner position (x, y, z) and texture coordinate (u, v) of the instanced quad, and its two
// triangles.
constexpr float quadVertices[] = {
    1.0f,  1.0f,  0.0f, 1.0f, 1.0f,
    1.0f,  -1.0f, 0.0f, 1.0f, 0.0f,
    -1.0f, -1.0f, 0.0f, 0.0f, 0.0f,
    -1.0f, 1.0f,  0.0f, 0.0f, 1.0f,
};
// Triangles (0,1,3) and (1,2,3): top-right, bottom-right, top-left, then bottom-right,
// bottom-left, top-left.
constexpr unsigned int quadIndices[] = {0, 1, 3, 1, 2, 3};

// Leaves the new buffer bound to GL_ARRAY_BUFFER; glBufferData copies the bytes into the buffer's
// own storage.
GLuint makeBuffer(GLsizeiptr bytes, const void* data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STATIC_DRAW);
    return buffer;
}

// A float attribute of the bound vertex array from the buffer; per instance when divisor is 1.
void floatAttribute(GLuint location, GLuint buffer, GLint components, GLsizei stride, std::size_t offset,
                    GLuint divisor) {
    // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER, so the bind must
    // come first; the calls write into the vertex array the caller has bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

// The building's bounding box as the report prints it: no vertex updates these starting values.
void printUnmeasuredBounds() {
    constexpr double unmeasuredMin = 999.9;
    constexpr double unmeasuredMax = -999.9;
    // Six lines such as "min x:999.9" and "max x:-999.9".
    for (const char* axis : {"x", "y", "z"})
        std::cout << "min " << axis << ":" << unmeasuredMin << "\n" << "max " << axis << ":" << unmeasuredMax << "\n";
}
}  // namespace

// The flag is unused: each assignment replaces and destroys the previous program object, on first
// load and reload alike.
void ParticleWarehouseScene::loadShaders(bool) {
    modelShader = std::make_unique<Shader>("./shaders/modelload_vtx.glsl", "./shaders/warehouse7_fs.glsl", "", true);
    skyboxShader = std::make_unique<Shader>("./shaders/skybox.vs", "./shaders/skybox2.fs", "", true);
    loadWarehousePrograms(dofShader, effectMixShader, passThroughShader, "./shaders/none3.fs", greetzFloorShader,
                          floorShader);
    particleShader = std::make_unique<Shader>("./shaders/part2.vs", "./shaders/part2.fs", "", true);
}

void ParticleWarehouseScene::init(int) {
    beginWarehouseInit(*this);
    cityModel = std::make_unique<Model>("./objects/template/Template0_0_1.fbx", "city", false, true, false);
    printMeshReport(*cityModel);
    printUnmeasuredBounds();
    cubemapTexture = loadCubemap(miramarSkyFaces());
    applyBloom = true;
    applyFxaa = true;
    floorQuad.initWithTexCoords(-0.5, -0.5, 0.5, 0.5);
    finishWarehouseInit(*this);
    // setupParticles appends to the lists and makes new GL objects, so it expects the lists to be
    // empty.
    setupParticles();
}

void ParticleWarehouseScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures,
                                    std::vector<GLuint> assetTextures) {
    quatCamera.update();
    // The view starts as identity and is filled in at the model pass; the sky picture takes the
    // camera view directly.
    WarehouseFrame frame{meshProjection(fieldOfView), glm::mat4(1.0f), pointLightPosition};
    bindTextures(assetTextures);

    // The sky goes into its own target, fbos[5], cleared green, before the scene framebuffer is
    // bound.
    drawSkyPicture(*this, skyboxShader.get(), fbos[skyTarget], skyClearColour, frame.projection,
                   quatCamera.getViewMatrix());

    frame.view = quatCamera.getViewMatrix();
    beginWarehouseTarget(sceneFramebuffer, sceneClearColour);
    useForwardModelShader(*this, modelShader.get(), frame);
    // The building sits at the origin at half size, turned by object1Rotation.
    modelShader->setMat4("model", warehouseModelMatrix(glm::vec3(0.0f), glm::vec3(0.5f), object1Rotation));
    cityModel->draw(modelShader.get());
    // The sky's depth test of GL_LEQUAL fills only what stayed at the far plane.
    renderSkybox(frame.projection, rotationOnly(frame.view), skyboxShader.get());

    // Positions change before drawParticles uploads them, so this frame's values are the ones
    // drawn.
    animateParticles();
    drawParticles(frame.projection, frame.view, assetTextures);

    finishWarehouseFrame(finish, {dofShader.get(), passThroughShader.get()}, screenQuad, applyDof, fbos, rtTextures,
                         assetTextures);
}

void ParticleWarehouseScene::bindTextures(std::vector<GLuint> assetTextures) {
    bindWarehouseTextures(*this, texturesToBind, assetTextures);
}

void ParticleWarehouseScene::hotReload() { reloadWarehouseScene(*this); }

void ParticleWarehouseScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    ::setFixedLights(*this, shader, pointLightPositions);
}

void ParticleWarehouseScene::setupParticles() {
    // Instance numbers run from 0 to 26,999 as floats; floats hold whole numbers exactly up to
    // 2^24, so each stays distinct.
    float instance = 0.0f;
    for (int a = gridFirst; a < gridEnd; ++a)
        for (int b = gridFirst; b < gridEnd; ++b)
            for (int c = gridFirst; c < gridEnd; ++c) {
                // The loops go y, z, x, so x changes fastest: instance 0 is (-15,-15,-15) and
                // instance 1 is (-14,-15,-15).
                particlePositions.emplace_back(c, a, b);
                particleAngles.push_back(static_cast<float>(randomDouble(0.0, 1.0) * pi));
                particleIndices.push_back(instance++);
            }
    // The bases stay fixed; animateParticles rebuilds every position from them each frame.
    particleBasePositions = particlePositions;

    // 27,000 instances take 324,000 bytes of positions and 108,000 bytes each of angles and
    // numbers.
    const auto count = static_cast<GLsizeiptr>(particlePositions.size());
    particlePositionBuffer = makeBuffer(count * sizeof(glm::vec3), particlePositions.data());
    particleAngleBuffer = makeBuffer(count * sizeof(float), particleAngles.data());
    particleIndexBuffer = makeBuffer(count * sizeof(float), particleIndices.data());

    glGenVertexArrays(1, &particleVao);
    // floatAttribute and the element binding below record into this array, so it is bound first
    // and unbound only at the end.
    glBindVertexArray(particleVao);
    particleQuadBuffer = makeBuffer(sizeof(quadVertices), quadVertices);
    // Locations 0 and 1 read the quad per vertex: 20-byte corners, with the position at byte 0 and
    // the texture coordinate at byte 12.
    floatAttribute(0, particleQuadBuffer, 3, 20, 0, 0);
    floatAttribute(1, particleQuadBuffer, 2, 20, 12, 0);
    // Locations 2, 3 and 4 advance once per instance: position, angle and number.
    floatAttribute(2, particlePositionBuffer, 3, 12, 0, 1);
    floatAttribute(3, particleAngleBuffer, 1, 4, 0, 1);
    floatAttribute(4, particleIndexBuffer, 1, 4, 0, 1);
    glGenBuffers(1, &particleElementBuffer);
    // The element binding is part of the vertex array's state, so it is set while particleVao is
    // still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleElementBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(quadIndices), quadIndices, GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void ParticleWarehouseScene::animateParticles() {
    // phase = musicTime x pi/8: at musicTime 4 it is pi/2, and it makes a full turn every 16
    // units.
    const double phase = musicTime * 0.125 * pi;
    particlePositions.resize(particleBasePositions.size());
    for (std::size_t n = 0; n < particleBasePositions.size(); ++n) {
        const glm::vec3 base = particleBasePositions[n];
        // Worked case: instance 0 with base (-15,-15,-15) at musicTime 0 gives x = -15 x cos 0 x
        // 0.1 = -1.5, y = -15 x sin 0 x 0.1 = 0 and z = 0; x and y stay within ±1.5 and z within
        // ±7.8.
        const double i = static_cast<double>(n);
        // The base's y, not its z, drives the depth.
        particlePositions[n] = glm::vec3(static_cast<float>(base.x * std::cos(i + phase) * 0.1),
                                         static_cast<float>(base.y * std::sin(2.0 * i + phase) * 0.1),
                                         static_cast<float>(base.y * std::sin(2.5 * i + phase) *
                                                            std::cos(i + phase) * 0.52));
    }
}

void ParticleWarehouseScene::drawParticles(glm::mat4 projection, glm::mat4 view, std::vector<GLuint> assetTextures) {
    // With additive blending and depth writes off, overlapping quads sum their colours in any draw
    // order and none hides another.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    // With rasterizer discard on, the draw would make no fragments.
    glDisable(GL_RASTERIZER_DISCARD);

    const glm::vec2 size = renderSize();
    // A projection of its own, from the render size's aspect with near 1 and far 10000, is sent as
    // projectionMatrix beside the frame's projection.
    const glm::mat4 projectionMatrix =
        glm::perspective(glm::radians(fieldOfView), size.x / size.y, particleNear, particleFar);
    glm::mat4 model = glm::translate(glm::mat4(1.0f), object1Position);
    model = glm::scale(model, object1Scale);
    // The grid turns 4 degrees about Y per unit of music time, a full turn at musicTime 90.
    model = glm::rotate(model, glm::radians(musicTime * gridTurnRate), glm::vec3(0.0f, 1.0f, 0.0f));

    particleShader->use();
    particleShader->setCommonUniforms();
    setSampler(particleShader.get(), "particleTexture", assetTextureAt(assetTextures, particleAsset));
    particleShader->setMat4("modelViewMatrix", view * model);
    particleShader->setMat4("projectionMatrix", projectionMatrix);
    particleShader->setMat4("projection", projection);
    particleShader->setMat4("view", view);
    // nview is the camera view with its translation dropped.
    particleShader->setMat4("nview", rotationOnly(quatCamera.getViewMatrix()));
    particleShader->setMat4("model", model);

    glBindVertexArray(particleVao);
    // The GL_ARRAY_BUFFER binding is not vertex array state; attribute 2 already refers to this
    // buffer name, so the new storage feeds the draw.
    glBindBuffer(GL_ARRAY_BUFFER, particlePositionBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particlePositions.size() * sizeof(glm::vec3)),
                 particlePositions.data(), GL_STATIC_DRAW);
    // Six indices per quad and one instance per position: 27,000 quads.
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(particlePositions.size()));
    glBindVertexArray(0);

    // Depth writes and blending return to their usual state for the passes that follow.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Worked case: a pool of 4 with particleCount 10 and lastUsedParticle 7 gives searched 4 and start
// 4, so the first loop does nothing and the second checks 0 to 3; an empty pool gives searched 0
// and returns 0.
int ParticleWarehouseScene::firstUnusedParticle() {
    // particleCount and lastUsedParticle are public: neither may lead the search outside the pool.
    const int searched = std::clamp(particleCount, 0, static_cast<int>(particles.size()));
    const int start = std::clamp(lastUsedParticle, 0, searched);
    for (int i = start; i < searched; ++i)
        if (particles[static_cast<std::size_t>(i)].life < 0.0f) return lastUsedParticle = i;
    for (int i = 0; i < start; ++i)
        if (particles[static_cast<std::size_t>(i)].life < 0.0f) return lastUsedParticle = i;
    return 0;
}
