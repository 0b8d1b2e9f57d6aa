#pragma once
// One linked GL program from a vertex, a fragment and an optional geometry stage, named by
// shader file path. The text comes from the built-in table, or from the files in development mode.
#include <GL/glew.h>
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <unordered_map>

class DemoHelper;

// Programs are compiled and linked without waiting (GL_KHR_parallel_shader_compile lets a driver
// build them on threads of its own); the build results are collected later, in the order the
// programs were made: every result here, each failure reported as the constructor would have.
void finishShaderBuilds();

class Shader {
public:
    Shader() = default;
    // An empty geometryPath means no geometry stage; the last argument is accepted and ignored.
    // Build failures are reported on standard error, when the results are collected (at the
    // latest when the program is first used), and never stop the caller.
    Shader(std::string vertexPath, std::string fragmentPath, std::string geometryPath, bool);

    // Makes the program current. A program that did not link is reported (once) and not used:
    // the draws that follow run with no program and draw nothing.
    void use();

    // Each setter looks the uniform up by name and sends the value to the program in use:
    // call use() first.
    void setBool(const std::string& name, bool value);
    void setInt(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    void setVec2(const std::string& name, const glm::vec2& value);
    void setVec2(const std::string& name, float x, float y);
    void setVec3(const std::string& name, const glm::vec3& value);
    void setVec3(const std::string& name, float x, float y, float z);
    void setMat4(const std::string& name, const glm::mat4& value);
    void setFloatArray(const std::string& name, const float* values, int count);

    // The per-frame render parameters; defined with them.
    void setCommonUniforms();

    // Writes the driver's log of a failed compile (type "VERTEX", "FRAGMENT", "GEOMETRY") or a
    // failed link (type "PROGRAM") to standard error.
    static void checkBuildStatus(GLuint object, std::string type, std::string file);

    GLuint program = 0;
    DemoHelper* demoHelper = nullptr;
    bool flag = false;

private:
    // Looked up once per name: a linked program's locations never change. A reload makes new
    // Shader objects; a program swapped in by hand starts the cache afresh.
    GLint location(const std::string& name);

    std::unordered_map<std::string, GLint> locations;
    GLuint locationsProgram = 0;

    std::optional<bool> linked;  // not known while the build is pending
    bool unlinkedUseReported = false;
};
