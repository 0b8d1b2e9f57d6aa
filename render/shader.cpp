#include "render/shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <iostream>

#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/shader_files.h"
#include "render/demo_helper.h"
#include "assets/demo_state.h"

namespace {
GLuint compileStage(Shader& shader, GLenum stageType, const std::string& code, const char* typeName,
                    const std::string& path) {
    GLuint stage = glCreateShader(stageType);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    shader.checkBuildStatus(stage, typeName, path);
    return stage;
}
}  // namespace

Shader::Shader(std::string vertexPath, std::string fragmentPath, std::string geometryPath, bool) {
    flag = false;
    demoHelper = helperInstance();
    std::string vertex_code;
    std::string fragment_code;
    std::string geometry_code;
    TextFileReader reader;
    if (usePackedResources) {
        EmbeddedShaderTable table;
        vertex_code = table.get(embeddedShaderKey(vertexPath));
        fragment_code = table.get(embeddedShaderKey(fragmentPath));
        if (!geometryPath.empty()) geometry_code = table.get(embeddedShaderKey(geometryPath));
    } else {
        registerShaderPaths(vertexPath, fragmentPath, geometryPath);
        vertex_code = reader.readTextFile(vertexPath);
        fragment_code = reader.readTextFile(fragmentPath);
        if (!geometryPath.empty()) geometry_code = reader.readTextFile(geometryPath);
    }

    GLuint vertex = compileStage(*this, GL_VERTEX_SHADER, vertex_code, "VERTEX", vertexPath);
    GLuint fragment = compileStage(*this, GL_FRAGMENT_SHADER, fragment_code, "FRAGMENT", fragmentPath);
    // An empty geometry text drops the stage without a report.
    GLuint geometry = geometry_code.empty()
                          ? 0
                          : compileStage(*this, GL_GEOMETRY_SHADER, geometry_code, "GEOMETRY", geometryPath);

    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    if (geometry) glAttachShader(program, geometry);
    glLinkProgram(program);
    checkBuildStatus(program, "PROGRAM", "program");
    GLint linkStatus = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linkStatus);
    linked = linkStatus != 0;

    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (geometry) glDeleteShader(geometry);
}

void Shader::use() {
    if (linked) {
        glUseProgram(program);
        return;
    }
    // GL would keep the previous program current, and the caller's draws would run with it.
    if (!unlinkedUseReported) {
        std::cerr << "Shader program " << program << " did not link: it draws nothing" << std::endl;
        unlinkedUseReported = true;
    }
    glUseProgram(0);
}

void Shader::setBool(const std::string& name, bool value) { glUniform1i(location(name), value ? 1 : 0); }

void Shader::setInt(const std::string& name, int value) { glUniform1i(location(name), value); }

void Shader::setFloat(const std::string& name, float value) { glUniform1f(location(name), value); }

void Shader::setVec2(const std::string& name, const glm::vec2& value) {
    glUniform2fv(location(name), 1, glm::value_ptr(value));
}

void Shader::setVec2(const std::string& name, float x, float y) { glUniform2f(location(name), x, y); }

void Shader::setVec3(const std::string& name, const glm::vec3& value) {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}

void Shader::setVec3(const std::string& name, float x, float y, float z) { glUniform3f(location(name), x, y, z); }

void Shader::setMat4(const std::string& name, const glm::mat4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::setFloatArray(const std::string& name, const float* values, int count) {
    glUniform1fv(location(name), count, values);
}

void Shader::checkBuildStatus(GLuint object, std::string type, std::string file) {
    GLint success = 0;
    char infoLog[1024] = {};
    const char* heading = nullptr;
    if (type != "PROGRAM") {
        glGetShaderiv(object, GL_COMPILE_STATUS, &success);
        if (success) return;
        glGetShaderInfoLog(object, sizeof infoLog, nullptr, infoLog);
        heading = "ERROR::SHADER_COMPILATION_ERROR of type: ";
    } else {
        glGetProgramiv(object, GL_LINK_STATUS, &success);
        if (success) return;
        glGetProgramInfoLog(object, sizeof infoLog, nullptr, infoLog);
        heading = "ERROR::PROGRAM_LINKING_ERROR of type: ";
    }
    std::cerr << heading << type << "\n" << "File: " << file << "\n" << infoLog
              << "\n -- --------------------------------------------------- -- " << std::endl;
}
