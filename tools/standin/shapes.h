#pragma once

#include <array>
#include <string>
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
// A ring of radius `ringRadius` about the y axis, its tube `tubeRadius` thick; with `turns`
// below 1, an open arc of that much of the ring from +x round through +z.
Shape makeTorus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments, float turns = 1.0f);
// A skull's cranium facing +z: a sphere of the radius drawn out front to back and narrowed at the
// temples, with two eye sockets and a nose hole pressed into its front; its triangles run from
// the crown down.
Shape makeCranium(float radius);
// One square of the given width and height facing +z at z = 0, u from 0 to 1 across it and v
// from vBottom to vTop up it.
Shape makePanel(glm::vec2 size, float vBottom, float vTop);
// Texture coordinates projected along x as the +x face of makeBox({1, 1, 1}) has them: u from 0
// to 1 along -z, v along +y. A shape in front of that face shows the face's picture upright.
Shape projectedAlongX(Shape shape);
// Both shapes as one.
Shape joined(Shape shape, const Shape& other);
// Seen from inside: every triangle turned round and every normal reversed.
Shape insideOut(Shape shape);
// Moves every vertex by `offset`.
Shape translated(Shape shape, glm::vec3 offset);
// Turns the shape about the y axis by `degrees`, normals with it.
Shape turned(Shape shape, float degrees);
// The same about any axis.
Shape turnedAbout(Shape shape, float degrees, glm::vec3 axis);
// Block capitals facing +z and centred on the origin: one cube of edge `cell` per lit cell of a
// 5 x 7 letter grid, `depth` deep, a blank column between letters. The cubes come column by
// column from left to right (each column top to bottom), so the triangle order is the reading
// order. Texture coordinates map the text's front onto the texture's top strip. Letters outside
// the grid's alphabet are blank.
Shape makeBlockText(const std::string& text, float cell, float depth);
