/*
 * Draws one frame of a lit building scene through a fixed chain of passes, and holds the helpers
 * that chain uses. init must run first: it builds every program in the table, loads the models,
 * makes the cube and sky buffers, places the building and camera, and copies the path keys. render
 * then draws the building and sky into the scene framebuffer, runs the depth pass into fbos[0],
 * carries its depth into the precalc target and composites into fbos[1]. Bloom and anti-aliasing
 * follow when their flags are set. Two integers, passed by pointer from pass to pass, record which
 * target was written and which texture the next pass reads; the tone map reads the last one.
 */
#include "scenes/unused/city_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <string>

#include "audio/music.h"
#include "render/postprocess/post_pass.h"
#include "render/postprocess/post_processing.h"
#include "render/render_params.h"
#include "render/render_targets.h"
#include "render/texture_units.h"
#include "sync/part_selection.h"
#include "scenes/base/mesh_scene_pass.h"
#include "scenes/base/skybox.h"
#include "scenes/unused/depth_aware_pass.h"
#include "scenes/unused/float_vertex_arrays.h"
#include "scenes/unused/own_sky_scene.h"
#include "scenes/unused/program_table.h"
#include "scenes/unused/rgb_cube_map.h"
#include "scenes/unused/screen_pass.h"
#include "scenes/unused/simple_geometry.h"
#include "scenes/unused/tone_map_to_window.h"
#include "scenes/unused/warehouse_family.h"

namespace {
using S = CityScene;
// Each row pairs a member with its vertex and fragment files. init and hotReload name the rows to
// build. noneShader and passThroughShader come from the same files.
const ProgramFiles<S> programFiles[] = {
    {&S::modelShader, "./shaders/modelload_vtx.glsl", "./shaders/modelload2_fs.glsl"},
    {&S::lampShader, "./shaders/lamp_vtx.glsl", "./shaders/lamp_fs.glsl"},
    {&S::skyboxShader, "./shaders/skybox.vs", "./shaders/skybox.fs"},
    {&S::dofShader, screenQuadVertex, "./shaders/screenquad3_dof_fs.glsl"},
    {&S::bloomShader, screenQuadVertex, "./shaders/postprocessors/bloom2.glsl"},
    {&S::fxaaShader, screenQuadVertex, "./shaders/postprocessors/fxaa.glsl"},
    {&S::tonemapShader, screenQuadVertex, "./shaders/postprocessors/amigaborders_tonemap.glsl"},
    {&S::noneShader, screenQuadVertex, "./shaders/postprocessors/none.glsl"},
    {&S::logoQuadShader, "./shaders/logoquad.vs", "./shaders/logoquad.fs"},
    {&S::stubDepthShader, "./shaders/stubdepth.vs", "./shaders/stubdepth3.frag"},
    {&S::zDebugShader, screenQuadVertex, "./shaders/postprocessors/zdebug.fs"},
    {&S::passThroughShader, screenQuadVertex, "./shaders/postprocessors/none.glsl"},
    {&S::downsampleShader, screenQuadVertex, "./shaders/postprocessors/downsample.fs"},
    {&S::brightShader, screenQuadVertex, "./shaders/postprocessors/bright.glsl"},
    {&S::bloomBlurShader, screenQuadVertex, "./shaders/postprocessors/bloomblur.fs"},
    {&S::bloomCompositionShader, screenQuadVertex, "./shaders/postprocessors/bloom_composition.fs"},
    {&S::zTransferShader, screenQuadVertex, "./shaders/postprocessors/ztransfer.fs"},
};

// Position, then pitch and yaw in degrees, of each key of the camera path.
struct PathKey {
    glm::vec3 position;
    float pitch;
    // Yaw values run past -360 (down to -450.802) and are copied into pathRotations as given, with
    // no wrapping.
    float yaw;
};
// Keys 2 and 3, 5 and 6, 8 and 9 repeat: the curve rests there.
constexpr std::array<PathKey, 20> pathKeys{{
    {{16.8757f, 1.22552f, 3.9614f}, -2.3499f, -179.203f},
    {{11.4867f, 0.514686f, 4.30313f}, -12.0999f, -187.203f},
    {{8.97524f, 0.108862f, 4.60523f}, -5.6499f, -225.203f},
    {{8.97524f, 0.108862f, 4.60523f}, -5.6499f, -225.203f},
    {{7.97128f, -0.0754152f, 4.705f}, -6.9999f, -181.403f},
    {{3.92407f, 0.115161f, 3.28544f}, 9.9501f, -147.803f},
    {{3.92407f, 0.115161f, 3.28544f}, 9.9501f, -147.803f},
    {{2.81512f, 0.104185f, 3.81043f}, 1.85009f, -216.403f},
    {{1.82875f, 0.265207f, 5.77166f}, 6.0501f, -266.503f},
    {{1.82875f, 0.265207f, 5.77166f}, 6.0501f, -266.503f},
    {{1.02737f, 0.402911f, 6.04385f}, 9.2001f, -198.503f},
    {{-0.140551f, 0.638668f, 5.91637f}, 5.75009f, -152.903f},
    {{-1.5522f, 0.773541f, 4.26039f}, 11.6001f, -190.702f},
    {{-3.1858f, 0.946242f, 3.09709f}, 4.5501f, -226.302f},
    {{-4.29774f, 0.468911f, 2.3331f}, -39.8499f, -450.802f},
    {{-4.27824f, -0.0445119f, -4.40724f}, -0.849906f, -450.303f},
    {{-4.24133f, -0.0389572f, -5.90146f}, 0.650094f, -447.703f},
    {{-3.24783f, -0.107966f, -6.9767f}, -8.49991f, -367.303f},
    {{-0.271653f, -0.131931f, -7.20364f}, 22.8501f, -374.003f},
    {{0.931581f, 0.550311f, -6.3135f}, 13.1001f, -335.203f},
}};

// The six faces in the order loadCubemap receives them; this order decides which image lands on
// which cube face.
const std::vector<std::string> skyFaces = {
    "./textures/skyboxes/miramar/miramar_rt.tga", "./textures/skyboxes/miramar/miramar_lf.tga",
    "./textures/skyboxes/miramar/miramar_up.tga", "./textures/skyboxes/miramar/miramar_dn.tga",
    "./textures/skyboxes/miramar/miramar_ft.tga", "./textures/skyboxes/miramar/miramar_bk.tga"};
const char* const billboardPath = "./objects/billboard/billboard.obj";
// Each pair loads the file twice, so billboardModels ends with 2 × 3 = 6 entries.
constexpr int billboardPairs = 3;

constexpr float clipNear = 0.1f;
constexpr float clipFar = 100.0f;
constexpr float buildingScale = 0.04f;
// pathTime = partTime / 2. With 20 keys, the last key (index 19) is reached at partTime 38 s;
// after that the clamped ends hold it.
constexpr float pathSecondsPerKey = 2.0f;
constexpr float spotCutOffDegrees = 12.5f;
constexpr float spotOuterCutOffDegrees = 15.0f;
constexpr glm::vec4 darkGrey(0.1f, 0.1f, 0.1f, 1.0f);
constexpr glm::vec4 white(1.0f);
// The ambient term every point light gets in setFixedLights.
constexpr glm::vec3 fixedLightAmbient(0.05f);

// A spotlight at the camera along its view: full inside 12.5 degrees, gone beyond 15.
void sendSpotLightAtCamera(Shader* shader, const Camera& camera) {
    shader->setVec3("spotLight.position", camera.position);
    shader->setVec3("spotLight.direction", camera.front);
    shader->setVec3("spotLight.ambient", glm::vec3(0.0f));
    shader->setVec3("spotLight.diffuse", glm::vec3(1.0f));
    shader->setVec3("spotLight.specular", glm::vec3(1.0f));
    shader->setFloat("spotLight.constant", 1.0f);
    shader->setFloat("spotLight.linear", 0.09f);
    shader->setFloat("spotLight.quadratic", 0.032f);
    // Both cutoffs are sent as cosines: 12.5 degrees gives about 0.976 and 15 degrees about 0.966,
    // so the inner value is the larger one.
    shader->setFloat("spotLight.cutOff", std::cos(glm::radians(spotCutOffDegrees)));
    shader->setFloat("spotLight.outerCutOff", std::cos(glm::radians(spotOuterCutOffDegrees)));
}

// Any code not listed gives an empty name, so its printed line starts with " | ".
const char* glErrorName(GLenum code) {
    switch (code) {
        case GL_INVALID_ENUM: return "INVALID_ENUM";
        case GL_INVALID_VALUE: return "INVALID_VALUE";
        case GL_INVALID_OPERATION: return "INVALID_OPERATION";
        case GL_STACK_OVERFLOW: return "STACK_OVERFLOW";
        case GL_STACK_UNDERFLOW: return "STACK_UNDERFLOW";
        case GL_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "INVALID_FRAMEBUFFER_OPERATION";
        default: return "";
    }
}
}  // namespace

CityScene::CityScene() {
    // setFixedLights reads entries 0 to 3 of this array.
    pointLightDiffuse.fill(glm::vec3(1.0f));
    object1Color = object2Color = glm::vec3(1.0f);
}

void CityScene::init(int) {
    // The base set-up runs before anything of this scene.
    BaseDemoScreen::init(0);
    // The position, pitch and yaw set here are all replaced before camera.update at the end of
    // init.
    camera = Camera(glm::vec3(1.0f, 0.0f, 5.0f), glm::vec3(0.0f, 1.0f, 0.0f), -90.0f, 0.0f);
    camera.pitch = 17.0f;
    // Replaced every frame in render; this value only stands until the first frame.
    lightPos = glm::vec3(1.2f, 1.0f, 2.0f);
    // This batch and the one after loadModels together build each of the 17 table rows once.
    buildPrograms<S>(*this, programFiles,
                     {&S::modelShader, &S::lampShader, &S::skyboxShader, &S::dofShader, &S::bloomShader,
                      &S::tonemapShader, &S::fxaaShader, &S::noneShader, &S::logoQuadShader});
    loadModels();
    buildPrograms<S>(*this, programFiles,
                     {&S::stubDepthShader, &S::zDebugShader, &S::downsampleShader, &S::passThroughShader,
                      &S::brightShader, &S::bloomBlurShader, &S::bloomCompositionShader, &S::zTransferShader});
    // Sums the vertices over every mesh of the building model, so loadModels must have run.
    std::size_t vertices = 0;
    for (const Mesh& mesh : cityModel->meshes) vertices += mesh.vertices.size();
    std::cout << "meshes: " << cityModel->meshes.size() << "\n" << "vertices: " << vertices << "\n";
    // Also turns the depth test on, which transferDepth later turns off.
    buildCubes();
    // The class qualifier calls this class's own loadCubemap directly, without virtual dispatch.
    skyboxCubemap = CityScene::loadCubemap(skyFaces);
    applyBloom = true;
    applyFxaa = true;
    object1Position = glm::vec3(-4.947f, -0.676f, 5.018f);
    object1Scale = glm::vec3(0.5f);
    object1Rotation = glm::vec3(0.0f, 1.0f, 0.0f);
    // A marker value that lasts until the first drawBuilding replaces it.
    pathPosition = glm::vec3(-1.0f);
    pathTime = 0.0f;
    camera.position = glm::vec3(8.18f, 7.8f, 26.93f);
    camera.pitch = -31.89f;
    camera.yaw = -118.0f;
    camera.update();
    // Four positions, matching the four that setFixedLights reads through data().
    pointLightPosition = {glm::vec3(0.7f, 0.2f, 2.0f), glm::vec3(2.3f, -3.3f, -4.0f), glm::vec3(-4.0f, 2.0f, -12.0f),
                          glm::vec3(0.0f, 0.0f, -3.0f)};
    // Appended in key order, so index i of both vectors is key i.
    for (const PathKey& key : pathKeys) {
        pathPositions.push_back(key.position);
        pathRotations.push_back(glm::vec3(key.pitch, key.yaw, 0.0f));
    }
    screenQuad.initFullscreen();
    glBindVertexArray(0);  // the quad's set-up leaves its own bound
    // Read each frame by copySceneDepth and by composite to choose depth of field or a plain copy.
    applyDof = true;
}

// The building and the statue, then three pairs of billboards, each pair read into temporaries
// and copied: the copies share the GL objects, which no copy releases.
void CityScene::loadModels() {
    cityModel = std::make_unique<Model>("./objects/drone/drone.obj", "city", false, true, false);
    std::cout << "\n\n";
    statueModel = std::make_unique<Model>("./objects/lucy/Stanford's Lucy Angel.obj", "statue", false, true, false);
    std::cout << "\n\n";
    // Each iteration loads two models, and each is destroyed once its copy is in the vector.
    for (int pair = 0; pair < billboardPairs; ++pair) {
        const Model first(billboardPath, "billboard", false, true, false);
        const Model second(billboardPath, "billboard", false, true, false);
        billboardModels.push_back(first);
        billboardModels.push_back(second);
    }
}

// The lit cube (corners at +-0.5, face normals, texture coordinates), a second vertex array for a
// lamp over its positions, and the sky cube.
void CityScene::buildCubes() {
    // Eight floats per vertex: position, normal and texture coordinates.
    const FloatVertexArray cube = uploadFloatVertices(Cube::vertexData(), {3, 3, 2});
    cubeVao = cube.vao;
    cubeVbo = cube.vbo;
    // The lamp array reuses the cube's buffer but enables attribute 0 only. The stride of 8 floats
    // skips the normal and texture coordinates of each vertex.
    glGenVertexArrays(1, &lampVao);
    glBindVertexArray(lampVao);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    // Unbound so that later attribute calls cannot change the lamp array.
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    // Positions only: three floats per vertex.
    const FloatVertexArray sky = uploadFloatVertices(skyboxCubeVertices(), {3});
    skyboxVao = sky.vao;
    skyboxVbo = sky.vbo;
}

void CityScene::render(std::vector<GLuint> fbos, std::vector<GLuint> rtTextures, std::vector<GLuint>) {
    beginWarehouseTarget(sceneFramebuffer, darkGrey);
    // The light moves on an ellipse at height -0.3, 2 wide in x and 1.5 deep in z. At partTime 0
    // it is at (0, -0.3, 1.5); at π/2 it is at (2, -0.3, 0).
    lightPos = glm::vec3(2.0f * std::sin(partTime), -0.3f, 1.5f * std::cos(partTime));
    const float windowAspect =
        static_cast<float>(RenderParams.windowWidth) / static_cast<float>(RenderParams.windowHeight);
    // camera.zoom is used as the vertical field of view in degrees.
    const glm::mat4 projection = glm::perspective(glm::radians(camera.zoom), windowAspect, clipNear, clipFar);
    const glm::mat4 view = camera.viewMatrix();
    drawBuilding(projection, view);
    drawOwnSky({skyboxShader.get(), skyboxVao, skyboxCubemap}, projection, camera);
    copySceneDepth(DepthCopy::EveryFrame, applyDof);

    // These start at 0 and are advanced by each pass. The tone map reads rtTextures at whatever
    // index the last pass left.
    int bufferIterator = 0;
    int textureIterator = 0;
    // The depth pass draws into fbos[0] without clearing it.
    drawDepthPass(projection, fbos[static_cast<std::size_t>(bufferIterator)]);
    // Reads rtTextures[0], which holds the depth pass's picture, and writes the precalc target.
    // composite's depth of field reads that target, so this step must come first.
    transferDepth(rtTextures[static_cast<std::size_t>(textureIterator)]);
    // composite raises bufferIterator from 0 to 1 and so draws into fbos[1].
    composite(&bufferIterator, &textureIterator, fbos, rtTextures);
    if (applyBloom) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Bloom, fbos, rtTextures);
    if (applyFxaa) applyPostEffect(&bufferIterator, &textureIterator, PostEffect::Fxaa, fbos, rtTextures);
    toneMapToWindow(tonemapShader.get(), screenQuad, rtTextures[static_cast<std::size_t>(textureIterator)], white);
}

// The building lit by the directional light, the point lights and a spotlight from the camera
// along its view; then the path is evaluated where the last frame left it.
void CityScene::drawBuilding(const glm::mat4& projection, const glm::mat4& view) {
    Shader* shader = modelShader.get();
    shader->use();
    // The emissive term is off and the normal map is on for the building.
    shader->setBool("u_use_emissive", false);
    shader->setMat4("projection", projection);
    shader->setMat4("view", view);
    shader->setVec3("viewPos", camera.position);
    shader->setFloat("material.shininess", 32.0f);
    // The directional light points mostly down, tilted slightly toward -x and -z.
    shader->setVec3("dirLight.direction", glm::vec3(-0.2f, -1.0f, -0.3f));
    shader->setVec3("dirLight.ambient", glm::vec3(0.05f));
    shader->setVec3("dirLight.diffuse", glm::vec3(0.4f));
    shader->setVec3("dirLight.specular", glm::vec3(0.5f));
    setFixedLights(shader, pointLightPosition.data());
    sendSpotLightAtCamera(shader, camera);
    shader->setBool("useNormalMap", true);
    shader->setBool("superTexture", false);
    // The scale applies before the translation. A vertex at (25, 0, 0) ends up 25 × 0.04 = 1 unit
    // along x from object1Position.
    shader->setMat4("model", glm::scale(glm::translate(glm::mat4(1.0f), object1Position), glm::vec3(buildingScale)));
    cityModel->draw(shader);
    // The path is evaluated at the pathTime left by the previous frame, then advanced. The first
    // frame uses 0 from init. With partTime 3 s, pathTime becomes 1.5 and is used on the next
    // frame.
    pathPosition = catmullRom(pathPositions, pathTime);
    pathTime = partTime / pathSecondsPerKey;
}

// Over the whole of the target, without clearing it: the scene's picture and depth, the fixed
// lights and the moving light.
void CityScene::drawDepthPass(const glm::mat4& projection, GLuint target) {
    Shader* shader = stubDepthShader.get();
    beginDepthAwarePass(*this, shader, target, projection);
    setFixedLights(shader, pointLightPosition.data());
    shader->setVec3("lightPos", lightPos);
    // Six vertices, two triangles, drawn with whatever vertex array beginDepthAwarePass leaves
    // bound.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// The depth the depth pass keeps with its picture, carried into the precalc target's colour,
// which the depth-of-field composite reads. The quad lies on the far plane ("screenquad_vtx.glsl"
// puts it at depth 1), so right after the depth clear a depth test would reject all of it: it is
// drawn with the test off. The precalc depth is then copied as the scenes copy theirs.
void CityScene::transferDepth(GLuint picture) {
    Shader* shader = zTransferShader.get();
    beginScreenPass(shader, screenQuad, PrecalcFramebuffer, "renderTexture", picture);
    setResolution(shader);
    glDisable(GL_DEPTH_TEST);
    drawQuad();
    // When the bind reports true, glCopyTexImage2D copies the render-size area from the corner of
    // the current read framebuffer into the texture on that unit, as a 24-bit depth image.
    // Otherwise nothing is copied.
    if (bindToOwnUnit(spareColorTexture))
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 0, 0, RenderParams.renderWidth,
                         RenderParams.renderHeight, 0);
}

// Into fbos[1]: depth of field over the carried depth when applyDof is set, else a plain copy.
void CityScene::composite(int* bufferIterator, int* textureIterator, const std::vector<GLuint>& fbos,
                          const std::vector<GLuint>& rtTextures) {
    *bufferIterator += 1;
    // With bufferIterator at 0 on entry, the target is fbos[1].
    const GLuint target = fbos[static_cast<std::size_t>(*bufferIterator)];
    const GLuint picture = rtTextures[static_cast<std::size_t>(*textureIterator)];
    if (applyDof) {
        // The depth-of-field program takes its picture as "renderTex", not "renderTexture".
        beginScreenPass(dofShader.get(), screenQuad, target, "renderTex", picture);
        // Replaces whatever viewport beginScreenPass set with the full render size.
        glViewport(0, 0, RenderParams.renderWidth, RenderParams.renderHeight);
        // The depth transferDepth carried into the precalc target earlier this frame.
        setSampler(dofShader.get(), "depthTex", precalcTexture);
        dofShader->setFloat("time", musicTime);
    } else {
        beginScreenPass(passThroughShader.get(), screenQuad, target, "renderTexture", picture);
        passThroughShader->setFloat("time", musicTime);
        // Only the pass-through branch sends a resolution.
        setResolution(passThroughShader.get());
    }
    drawQuad();
    *textureIterator = nextPingPong(*textureIterator);
}

void CityScene::hotReload() {
    // The base reload runs first, then this scene's programs.
    BaseDemoScreen::hotReload();
    std::cout << "HOTRELOAD INVOKED!\n";
    // Nine of the 17 rows are rebuilt. The skybox, lamp and pass-through programs are among those
    // kept as built.
    buildPrograms<S>(*this, programFiles,
                     {&S::noneShader, &S::modelShader, &S::dofShader, &S::stubDepthShader, &S::zDebugShader,
                      &S::brightShader, &S::bloomBlurShader, &S::bloomCompositionShader, &S::zTransferShader});
    reloadPostProcessShaders();
    std::cout << "RELOADED!\n";
}

// The faces vector is taken by value and passed on with the file source.
GLuint CityScene::loadCubemap(std::vector<std::string> faces) { return loadRgbCubemap(faces, CubeFaceSource::files); }

void CityScene::setFixedLights(Shader* shader, glm::vec3* pointLightPositions) {
    // Exactly four lights, so pointLightPositions must point to at least four vectors.
    for (int i = 0; i < 4; ++i) {
        // For example, "pointLights[2]." followed by the field name.
        const std::string light = "pointLights[" + std::to_string(i) + "].";
        shader->setVec3(light + "position", pointLightPositions[i]);
        shader->setVec3(light + "ambient", fixedLightAmbient);
        shader->setVec3(light + "diffuse", pointLightDiffuse[static_cast<std::size_t>(i)]);
        shader->setVec3(light + "specular", glm::vec3(1.0f));
        shader->setFloat(light + "constant", 1.0f);
        shader->setFloat(light + "linear", 0.09f);
        shader->setFloat(light + "quadratic", 0.032f);
    }
}

glm::vec3 CityScene::catmullRom(const std::vector<glm::vec3>& points, float t) {
    if (points.empty()) return glm::vec3(0.0f);
    // Covers NaN and both infinities, which the clamp below could not turn into an index.
    if (!std::isfinite(t)) return points[0];
    // Clamped as a float before it becomes an index, which is what truncating and then clamping
    // gives, without converting a value no int can hold.
    const float last = static_cast<float>(points.size() - 1);
    const auto key = [&](float at) { return points[static_cast<std::size_t>(std::clamp(at, 0.0f, last))]; };
    // Four neighbouring keys. At either end the out-of-range ones clamp to the first or last key.
    // At t = -1.5 all four clamp to key 0, so key 0 is returned, since the weights below always
    // sum to 1.
    const glm::vec3 p0 = key(t - 1.0f), p1 = key(t), p2 = key(t + 1.0f), p3 = key(t + 2.0f);
    // The fraction between p1 and p2. For t = -1.5 it is -1.5 - (-2) = 0.5.
    const float s = t - std::floor(t);
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0 the weights are 0, 1, 0, 0, giving key t exactly. At s = 0.5 they are -0.0625,
    // 0.5625, 0.5625, -0.0625.
    return ((2.0f * s2 - s3 - s) * p0 + (3.0f * s3 - 5.0f * s2 + 2.0f) * p1 + (-3.0f * s3 + 4.0f * s2 + s) * p2 +
            (s3 - s2) * p3) /
           2.0f;
}

void CityScene::blurPass(int a, int source, int b, unsigned divisor, std::vector<GLuint> fbos,
                         std::vector<GLuint> rtTextures) {
    struct Step {
        Shader* program;
        int from;
        int to;
        glm::vec2 direction;
        float size;
    };
    Shader* blur = bloomBlurShader.get();
    // The first step copies source into a unchanged. Its direction and size are never sent,
    // because of the check below.
    const Step steps[] = {{passThroughShader.get(), source, a, {}, 0.0f},
                          {blur, a, b, {1.0f, 0.0f}, 2.0f},
                          {blur, b, a, {0.0f, 1.0f}, 2.0f},
                          {blur, a, b, {1.0f, 0.0f}, 3.0f},
                          {blur, b, a, {0.0f, 1.0f}, 2.0f}};
    for (const Step& step : steps) {
        beginScreenPass(step.program, screenQuad, fbos[static_cast<std::size_t>(step.to)], "renderTexture",
                        rtTextures[static_cast<std::size_t>(step.from)]);
        // A divisor of 2 gives half the render size; 0 is taken as 1 to avoid dividing by zero.
        setResolution(step.program, std::max(divisor, 1u));
        // Only the blur program gets a direction and size; the pass-through program gets the
        // resolution alone.
        if (step.program == blur) {
            blur->setVec2("uDirection", step.direction);
            blur->setFloat("uBlurSize", step.size);
        }
        drawQuad();
    }
}

GLenum CityScene::checkGlError(const char* file, int line) {
    // A lambda with no captures converts to the plain function pointer printGlErrors takes.
    return printGlErrors(file, line, [] { return glGetError(); });
}

GLenum CityScene::printGlErrors(const char* file, int line, GLenum (*nextError)()) {
    GLenum code = GL_NO_ERROR;
    // Each glGetError call returns one recorded error flag and clears it, so the loop empties the
    // queue.
    while ((code = nextError()) != GL_NO_ERROR)
        std::cout << glErrorName(code) << " | " << file << " (" << line << ")" << std::endl;
    return code;
}

// f = 0 gives a and f = 1 gives b. Values outside [0, 1] extrapolate: lerp(2, 4, 1.5) = 5.
float city::lerp(float a, float b, float f) { return a + f * (b - a); }
