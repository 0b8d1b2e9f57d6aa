#pragma once
// An untextured mesh of four vec3 per vertex, drawn with its material alone; the pose-morph dancer
// puts the position and normal of two poses in them.
#include <GL/glew.h>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "render/mesh.h"

class Shader;

// 48 bytes, at attribute locations 0 to 3 in order.
struct SimpleVertex {
    glm::vec3 a;
    glm::vec3 b;
    glm::vec3 c;
    glm::vec3 d;
};
static_assert(sizeof(SimpleVertex) == 48);

class SimpleMesh {
public:
    // Copies the data and uploads it; needs a GL context.
    SimpleMesh(std::vector<SimpleVertex> vertices, std::vector<unsigned int> indices, Material material,
               std::string name);

    void setupMesh();
    // Sends the material and draws every index as triangles with the program in use; binds no
    // texture.
    void draw(Shader* shader);

    std::vector<SimpleVertex> vertices;
    std::vector<unsigned int> indices;
    Material material;
    GLuint vao = 0;
    std::string name;
    GLuint vbo = 0;
    GLuint ebo = 0;
};
