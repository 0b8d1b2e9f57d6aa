#pragma once
// The billboard program of the noise particle scene (vertex, geometry and fragment stage): built
// with the scene, never drawn with.
class Shader;

class BillboardRenderer {
public:
    // Builds the program; needs a GL context.
    void init();

    Shader* billboardShader = nullptr;
};
