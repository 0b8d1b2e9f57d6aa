/*
 * Builds a quad that the GPU repeats once per instance, and draws it. buildInstancedQuad uploads
 * the three per-instance lists into their own buffers. It then records everything in one vertex
 * array: the quad's corners, the instance attributes and the index buffer. drawInstancedQuads
 * later binds that array through the handle in InstancedDraw and issues a single instanced call
 * for six indices, so the vertex array handle is what links building to drawing.
 */
#include "scenes/base/instanced_quad.h"

#include <array>

#include "render/postprocess/post_pass.h"
#include "render/shader.h"

namespace {
// Position x, y, z and texture coordinate u, v of the quad's four corners.
std::array<float, 20> quadVertices(float h) {
    // Corners run top-right, bottom-right, bottom-left, top-left. With h = 0.5 the quad spans -0.5
    // to 0.5 on x and y, and its texture coordinates go from 0 to 1 across it.
    return {
        h,  h,  0.0f, 1.0f, 1.0f,  //
        h,  -h, 0.0f, 1.0f, 0.0f,  //
        -h, -h, 0.0f, 0.0f, 0.0f,  //
        -h, h,  0.0f, 0.0f, 1.0f,  //
    };
}
// The two triangles share the diagonal from corner 1 to corner 3: 0,1,3 is top-right,
// bottom-right, top-left, and 1,2,3 is bottom-right, bottom-left, top-left.
constexpr std::array<GLuint, 6> quadIndices{0, 1, 3, 1, 2, 3};

template <class T>
GLuint staticArrayBuffer(const std::vector<T>& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The size is in bytes. For 100 vec3 positions this uploads 100 x 12 = 1200 bytes; an empty
    // list uploads zero bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer;
}

// One value per instance from the buffer, tightly packed floats.
void instanceAttribute(GLuint attribute, GLuint buffer, GLint components) {
    glEnableVertexAttribArray(attribute);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The stride is the component count times 4 bytes, so positions read as 3 floats 12 bytes
    // apart, and angles and numbers as single floats. The pointer records the buffer bound at this
    // moment, which is why the buffer is bound first and may be unbound right after.
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, components * static_cast<GLsizei>(sizeof(float)),
                          nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribDivisor(attribute, 1);
}
}  // namespace

InstancedQuad buildInstancedQuad(const std::vector<glm::vec3>& positions, const std::vector<float>& angles,
                                 const std::vector<float>& numbers, float halfSize) {
    InstancedQuad quad;
    quad.positionBuffer = staticArrayBuffer(positions);
    quad.angleBuffer = staticArrayBuffer(angles);
    quad.numberBuffer = staticArrayBuffer(numbers);

    glGenVertexArrays(1, &quad.vao);
    glGenBuffers(1, &quad.quadBuffer);
    glBindVertexArray(quad.vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad.quadBuffer);
    const std::array<float, 20> corners = quadVertices(halfSize);
    // 20 floats, 80 bytes: four corners of five floats each.
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = 5 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // The texture coordinates start 3 floats (12 bytes) into each 20-byte vertex.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    instanceAttribute(2, quad.positionBuffer, 3);
    instanceAttribute(3, quad.angleBuffer, 1);
    instanceAttribute(4, quad.numberBuffer, 1);

    // Bound while the vertex array is, so the array keeps it.
    glGenBuffers(1, &quad.elementBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad.elementBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(quadIndices), quadIndices.data(), GL_STATIC_DRAW);
    // Unbound, so that a later element-buffer bind elsewhere cannot rewire it.
    glBindVertexArray(0);
    return quad;
}

void drawInstancedQuads(const InstancedDraw& draw) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Shader* program = draw.program;
    program->use();
    program->setCommonUniforms();
    setSampler(program, "particleTexture", draw.texture);
    program->setMat4("modelViewMatrix", draw.modelView);
    program->setMat4("projectionMatrix", draw.projection);
    program->setVec2("textureResolution", draw.textureResolution);
    glBindVertexArray(draw.vao);
    // Six indices make one quad. The instance count must not exceed the lengths of the
    // per-instance lists that the vertex array was built from.
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(draw.instances));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}
