#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

struct ShapeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// A closed triangle mesh, counter-clockwise faces seen from outside.
struct Shape {
    std::vector<ShapeVertex> vertices;
    std::vector<std::array<unsigned, 3>> triangles;
};

Shape makeBox(glm::vec3 size);
// A capped frustum along +y from -height/2 to height/2; topRadius < bottomRadius makes a cone.
Shape makeCylinder(float bottomRadius, float topRadius, float height, int segments);
Shape makeSphere(float radius, int rings, int segments);
// Moves every vertex by `offset`.
Shape translated(Shape shape, glm::vec3 offset);
