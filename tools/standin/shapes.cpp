#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float twoPi = 6.28318530718f;

// Appends a quad a-b-c-d (counter-clockwise from outside) with its own four vertices.
void addQuad(Shape& s, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Each quad gets four vertices of its own, so its flat normal and 0–1 UVs are never shared
    // with a neighbouring face.
    const auto first = static_cast<unsigned>(s.vertices.size());
    s.vertices.push_back({a, normal, {0, 0}});
    s.vertices.push_back({b, normal, {1, 0}});
    s.vertices.push_back({c, normal, {1, 1}});
    s.vertices.push_back({d, normal, {0, 1}});
    // Both triangles keep the quad's counter-clockwise order, splitting it along the a–c diagonal.
    s.triangles.push_back({first, first + 1, first + 2});
    s.triangles.push_back({first, first + 2, first + 3});
}

// A disc at height y facing up (+1) or down (-1), as a fan around its centre.
void addCap(Shape& s, float radius, float y, float facing, int segments) {
    const auto centre = static_cast<unsigned>(s.vertices.size());
    const glm::vec3 normal{0, facing, 0};
    s.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    // The rim runs to i == segments, so the last point repeats the first at angle 2π; with 4
    // segments the cap adds 6 vertices, the centre and five rim points.
    for (int i = 0; i <= segments; ++i) {
        const float a = twoPi * i / segments, c = std::cos(a), sn = std::sin(a);
        s.vertices.push_back({{radius * c, y, radius * sn}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * sn}});
    }
    for (int i = 0; i < segments; ++i) {
        const unsigned a = centre + 1 + i, b = a + 1;
        // The winding flips with `facing` so that both caps are counter-clockwise seen from
        // outside.
        if (facing > 0)
            s.triangles.push_back({centre, b, a});
        else
            s.triangles.push_back({centre, a, b});
    }
}

// The letters of the credited names, rows top to bottom, "#" lit.
const std::map<char, std::array<const char*, 7>>& letterGrids() {
    // Built once on first use; each grid is five columns by seven rows, and only these thirteen
    // capitals exist.
    static const std::map<char, std::array<const char*, 7>> grids = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    };
    return grids;
}

bool letterCellLit(char letter, int column, int row) {
    const auto found = letterGrids().find(letter);
    // A character missing from the table, such as a space or a lower-case letter, is never lit and
    // so leaves a blank letter.
    return found != letterGrids().end() && found->second[row][column] == '#';
}

// Two triangles for each cell of the (rows + 1) x (columns + 1) vertices appended last, row by
// row: a, a + 1, a + row + 1 and a, a + row + 1, a + row.
void addGridTriangles(Shape& s, int rows, int columns) {
    const unsigned row = columns + 1;
    // With 2 rows and 3 columns the grid is 3 × 4 = 12 vertices and `first` is the vertex count
    // minus 12, so the grid must be the last thing appended.
    const auto first = static_cast<unsigned>(s.vertices.size()) - (rows + 1) * row;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < columns; ++i) {
            const unsigned a = first + r * row + i, b = a + 1, c = a + row, d = c + 1;
            s.triangles.push_back({a, b, d});
            s.triangles.push_back({a, d, c});
        }
}

void append(Shape& to, const Shape& from) {
    // The source's indices are offset by the target's old vertex count so they still point at the
    // source's own vertices.
    const auto first = static_cast<unsigned>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (const auto& t : from.triangles)
        to.triangles.push_back({first + t[0], first + t[1], first + t[2]});
}

} // namespace

// Six faces around the origin, 24 vertices and 12 triangles.
Shape makeBox(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    Shape s;
    addQuad(s, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    addQuad(s, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    addQuad(s, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    addQuad(s, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    addQuad(s, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    addQuad(s, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    return s;
}

Shape makeCylinder(float bottomRadius, float topRadius, float height, int segments) {
    Shape s;
    const float y0 = -height / 2, y1 = height / 2;
    // Side normals lean by the slope so cones shade correctly.
    const float slope = (bottomRadius - topRadius) / height;
    // Vertices come in bottom/top pairs, bottom at 2i and top at 2i + 1, and the seam is repeated
    // at i == segments so u reaches 1 without wrapping.
    for (int i = 0; i <= segments; ++i) {
        const float a = twoPi * i / segments, c = std::cos(a), sn = std::sin(a);
        const glm::vec3 normal = glm::normalize(glm::vec3{c, slope, sn});
        const float u = static_cast<float>(i) / segments;
        s.vertices.push_back({{bottomRadius * c, y0, bottomRadius * sn}, normal, {u, 0}});
        s.vertices.push_back({{topRadius * c, y1, topRadius * sn}, normal, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        const unsigned b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        s.triangles.push_back({b0, t0, t1});
        s.triangles.push_back({b0, t1, b1});
    }
    // The caps have vertices of their own, so the sharp edge between the side and a cap gets
    // separate normals.
    addCap(s, topRadius, y1, 1, segments);
    addCap(s, bottomRadius, y0, -1, segments);
    return s;
}

Shape makeSphere(float radius, int rings, int segments) {
    Shape s;
    for (int r = 0; r <= rings; ++r) {
        // The polar angle runs from 0 to π, so ring 0 is the top pole at y = +radius with v = 1,
        // and the last ring is the bottom pole with v = 0.
        const float polar = twoPi / 2 * r / rings;
        for (int i = 0; i <= segments; ++i) {
            const float a = twoPi * i / segments;
            // `n` is a unit vector, so it serves as the normal and, scaled, as the position.
            const glm::vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
            s.vertices.push_back({n * radius, n, {static_cast<float>(i) / segments, 1.0f - static_cast<float>(r) / rings}});
        }
    }
    addGridTriangles(s, rings, segments);
    return s;
}

Shape makeTorus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments, float turns) {
    Shape s;
    for (int i = 0; i <= ringSegments; ++i) {
        // `turns` scales the sweep: with 0.5 only half a ring is built, and its open ends stay
        // apart because the last column of vertices is not joined to the first.
        const float a = twoPi * turns * i / ringSegments;
        const glm::vec3 out{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= tubeSegments; ++j) {
            const float b = twoPi * j / tubeSegments;
            // `out` is horizontal and of unit length, so this combination with the vertical sine
            // is also unit length and serves as the normal.
            const glm::vec3 n = out * std::cos(b) + glm::vec3(0, std::sin(b), 0);
            s.vertices.push_back({out * ringRadius + n * tubeRadius, n,
                                  {static_cast<float>(i) / ringSegments, static_cast<float>(j) / tubeSegments}});
        }
    }
    addGridTriangles(s, ringSegments, tubeSegments);
    return s;
}

Shape makeCranium(float radius) {
    struct Dent {
        glm::vec3 towards;
        float reach;  // the cosine of the dent's angular radius
        float depth;  // of the radius
    };
    const Dent dents[] = {{glm::normalize(glm::vec3{-0.36f, 0.05f, 0.93f}), 0.95f, 0.22f},
                          {glm::normalize(glm::vec3{0.36f, 0.05f, 0.93f}), 0.95f, 0.22f},
                          {glm::normalize(glm::vec3{0.0f, -0.3f, 0.95f}), 0.985f, 0.15f}};
    const glm::vec3 stretch{0.88f, 1.0f, 1.12f};
    Shape s = makeSphere(radius, 16, 24);
    for (auto& v : s.vertices) {
        float press = 0.0f;
        for (const Dent& dent : dents)
            press = std::max(press, dent.depth * glm::smoothstep(dent.reach, 1.0f, glm::dot(v.normal, dent.towards)));
        // Each vertex is pressed in along its sphere normal, then the whole head is narrowed in x
        // and lengthened in z.
        v.position = (v.position - v.normal * (press * radius)) * stretch;
        // Dividing by the scale instead of multiplying is the inverse-transpose for a non-uniform
        // scale, which keeps the normals perpendicular to the stretched surface.
        v.normal = glm::normalize(v.normal / stretch);
    }
    return s;
}

Shape makePanel(glm::vec2 size, float vBottom, float vTop) {
    const glm::vec2 h = size * 0.5f;
    Shape s;
    addQuad(s, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, 1});
    for (auto& v : s.vertices)
        v.uv.y = v.uv.y > 0 ? vTop : vBottom;
    return s;
}

Shape projectedAlongX(Shape shape) {
    for (auto& v : shape.vertices)
        v.uv = {0.5f - v.position.z, 0.5f + v.position.y};
    return shape;
}

Shape joined(Shape shape, const Shape& other) {
    append(shape, other);
    return shape;
}

Shape insideOut(Shape shape) {
    for (auto& v : shape.vertices)
        v.normal = -v.normal;
    for (auto& t : shape.triangles)
        std::swap(t[1], t[2]);
    return shape;
}

Shape translated(Shape shape, glm::vec3 offset) {
    for (auto& v : shape.vertices)
        v.position += offset;
    return shape;
}

Shape turned(Shape shape, float degrees) { return turnedAbout(std::move(shape), degrees, {0, 1, 0}); }

Shape turnedAbout(Shape shape, float degrees, glm::vec3 axis) {
    // The upper 3×3 of a rotation is orthonormal, so the same matrix turns both the positions and
    // the normals.
    const glm::mat3 turn(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis));
    for (auto& v : shape.vertices) {
        v.position = turn * v.position;
        v.normal = turn * v.normal;
    }
    return shape;
}

Shape makeBlockText(const std::string& text, float cell, float depth) {
    constexpr int letterColumns = 5, letterRows = 7;
    // Each letter takes five columns plus a one-column gap, and the gap after the last letter is
    // dropped: "AB" gives 11 columns. An empty string reads only the terminating null, which is
    // unlit, so it yields an empty shape.
    const int columns = std::max(1, static_cast<int>(text.size()) * (letterColumns + 1) - 1);
    const float width = columns * cell, height = letterRows * cell;
    Shape s;
    for (int column = 0; column < columns; ++column) {
        const char letter = text[static_cast<std::size_t>(column / (letterColumns + 1))];
        const int letterColumn = column % (letterColumns + 1);
        for (int row = 0; row < letterRows; ++row) {
            if (letterColumn == letterColumns || !letterCellLit(letter, letterColumn, row))
                continue;
            // Cells are centred on the origin, with row 0 at the top.
            const glm::vec3 centre{(column + 0.5f) * cell - width / 2, height / 2 - (row + 0.5f) * cell, 0.0f};
            // Each lit cell becomes a whole box of its own, so neighbouring cells keep their
            // touching inner faces.
            append(s, translated(makeBox({cell, cell, depth}), centre));
        }
    }
    // The top strip of a stand-in texture holds its pattern but not its label (which the flip on
    // loading puts at texture v 0.3 to 0.7).
    for (auto& v : s.vertices)
        v.uv = {0.05f + 0.9f * (v.position.x / width + 0.5f), 0.75f + 0.2f * (v.position.y / height + 0.5f)};
    return s;
}
