#pragma once
// What the billboard and instanced particle scenes share: the group logo's point cloud, of which
// they use only the size, the report of their particle count, a random angle per particle, and
// the instanced quad kept under their member names.
#include <cstddef>

#include "scenes/base/instanced_quad.h"

class BaseDemoScreen;

// Depth of field, bloom and anti-aliasing on, and the three depth-of-field values 3, 9 and 15.
void setParticleSceneSwitches(BaseDemoScreen& scene);
// "PARTICLES: N w:W h:H\n" on standard output.
void printParticleCount(std::size_t count, int width, int height);
// A random angle in [0, pi).
float randomParticleAngle();

// Loads "./textures/qmlogo.png" into the scene's point cloud and takes its size.
template <class Scene>
void loadLogoCloud(Scene& scene) {
    scene.pointCloud.load("./textures/qmlogo.png");
    scene.cloudWidth = scene.pointCloud.width;
    scene.cloudHeight = scene.pointCloud.height;
}

// Builds the instanced quad, corners at +-halfSize, over the scene's three particle lists.
template <class Scene>
void buildParticleQuad(Scene& scene, float halfSize = 0.5f) {
    const InstancedQuad quad =
        buildInstancedQuad(scene.particlePositions, scene.particleAngles, scene.particleIndices, halfSize);
    scene.particleVao = quad.vao;
    scene.particleQuadBuffer = quad.quadBuffer;
    scene.particlePositionBuffer = quad.positionBuffer;
    scene.particleAngleBuffer = quad.angleBuffer;
    scene.particleIndexBuffer = quad.numberBuffer;
    scene.particleElementBuffer = quad.elementBuffer;
}
