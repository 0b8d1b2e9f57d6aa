#pragma once
// What the two physically based model scenes share: their set-up around one model file, the
// start of the model pass in the scene framebuffer, and the end of a frame (depth copy,
// composite and a short chain to the window). Free functions over the scene, so that each class
// keeps the member layout its scene gives it.
#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/base/mesh_scene_pass.h"

class BaseDemoScreen;
class Model;
class ScreenQuad;

// The whole set-up but the scene's own extras: the base set-up, the yaw/pitch camera, the
// programs (loadShaders(false) through the virtual table), the model (named "city", with tangents
// and node transforms baked) and its mesh report, bloom and anti-aliasing on, the floor quad
// (texture coordinates -0.5 to 0.5), the depth-of-field values, the object transform, both
// cameras, the lights, and the full-screen quads.
void initPbrModelScene(BaseDemoScreen& scene, std::unique_ptr<Model>& model, const std::string& modelPath,
                       bool pbrTextures, ScreenQuad& extraQuad, ScreenQuad& floorQuad);

// The scene's textures (bindTextures through the virtual table), the scene framebuffer at the
// render size cleared with the depth test on, back faces culled, and the model program in use
// with the frame's "time", "projection", "view", "resolution" and the lights. The scene then sets
// its eye, "model", and draws.
void beginPbrModelPass(BaseDemoScreen& scene, Shader* program, const MeshFrame& frame,
                       const std::vector<GLuint>& assetTextures);

// The depth copy (every frame), the composite into fbos[0] (depth of field when applyDof is set,
// else the plain copy; either leaves the pass clear colour), then bloom, anti-aliasing and the
// final output to the window without grain.
void finishPbrModelFrame(const CompositePrograms& programs, const ScreenQuad& quad, bool applyDof,
                         const std::vector<GLuint>& fbos, const std::vector<GLuint>& rtTextures);
