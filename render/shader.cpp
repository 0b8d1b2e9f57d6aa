/*
 * Builds GL programs without waiting for their results, queueing each one in pendingBuilds, and
 * collects compile and link logs later in creation order. The constructor reads the stage sources
 * from the embedded table or from files, then compiles, attaches and links them and queues the
 * build. use() or finishShaderBuilds drains the queue through a given program, reporting failures
 * and deleting stage objects. use() then caches the link status. The uniform setters resolve names
 * through a per-object cache.
 */
#include "render/shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"
#include "render/shader_files.h"
#include "render/demo_helper.h"
#include "assets/demo_state.h"

namespace {
// The compile status is not read here; finish reads it when the build is collected.
GLuint compileStage(GLenum stageType, const std::string& code) {
    GLuint stage = glCreateShader(stageType);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    return stage;
}

// A program whose build has been started and whose results nobody has looked at yet.
struct PendingBuild {
    GLuint program;
    struct Stage {
        GLuint object;
        // The label passed to checkBuildStatus; "PROGRAM" is reserved for the link result.
        const char* type;
        std::string file;
    };
    std::vector<Stage> stages;
};

// In the order the programs were made.
std::vector<PendingBuild> pendingBuilds;

// Stage logs come first, then the link log. Deleting attached stages only marks them in GL, which
// frees them once they are detached or the program is deleted.
void finish(const PendingBuild& build) {
    for (const PendingBuild::Stage& stage : build.stages) Shader::checkBuildStatus(stage.object, stage.type, stage.file);
    Shader::checkBuildStatus(build.program, "PROGRAM", "program");
    for (const PendingBuild::Stage& stage : build.stages) glDeleteShader(stage.object);
}

// The program's results and those of every program made before it.
void finishBuildsThrough(GLuint program) {
    auto last = std::find_if(pendingBuilds.begin(), pendingBuilds.end(),
                             [program](const PendingBuild& build) { return build.program == program; });
    // A program that is not queued has already been collected or was never built, such as program
    // 0, and nothing happens.
    if (last == pendingBuilds.end()) return;
    // With A, B and C queued, finishing B reports A and then B and leaves C; the due entries leave
    // the queue before they are reported.
    std::vector<PendingBuild> due(pendingBuilds.begin(), last + 1);
    pendingBuilds.erase(pendingBuilds.begin(), last + 1);
    for (const PendingBuild& build : due) finish(build);
}
}  // namespace

void finishShaderBuilds() {
    if (!pendingBuilds.empty()) finishBuildsThrough(pendingBuilds.back().program);
}

Shader::Shader(std::string vertexPath, std::string fragmentPath, std::string geometryPath, bool) {
    flag = false;
    demoHelper = helperInstance();
    std::string vertex_code;
    std::string fragment_code;
    std::string geometry_code;
    TextFileReader reader;
    // In packed mode the stage texts come from the embedded table; otherwise they are read from
    // the files.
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

    PendingBuild build{glCreateProgram(), {}};
    program = build.program;
    build.stages.push_back({compileStage(GL_VERTEX_SHADER, vertex_code), "VERTEX", vertexPath});
    build.stages.push_back({compileStage(GL_FRAGMENT_SHADER, fragment_code), "FRAGMENT", fragmentPath});
    // An empty geometry text drops the stage without a report.
    if (!geometry_code.empty()) {
        build.stages.push_back({compileStage(GL_GEOMETRY_SHADER, geometry_code), "GEOMETRY", geometryPath});
    }
    for (const PendingBuild::Stage& stage : build.stages) glAttachShader(program, stage.object);
    // Link status is not queried here, so the call need not wait for the driver.
    glLinkProgram(program);
    pendingBuilds.push_back(std::move(build));
}

void Shader::use() {
    // linked is empty until the first use. That use collects the builds through this program, then
    // reads the link status; program 0 gives false.
    if (!linked) {
        finishBuildsThrough(program);
        GLint linkStatus = 0;
        if (program != 0) glGetProgramiv(program, GL_LINK_STATUS, &linkStatus);
        linked = linkStatus != 0;
    }
    if (*linked) {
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

GLint Shader::location(const std::string& name) {
    // When the program member has changed since the last lookup, the old locations are dropped.
    if (locationsProgram != program) {
        locations.clear();
        locationsProgram = program;
    }
    if (auto found = locations.find(name); found != locations.end()) return found->second;
    // A missing or inactive uniform gets location -1, which is cached as well; GL ignores uniform
    // calls at -1.
    return locations.emplace(name, glGetUniformLocation(program, name.c_str())).first->second;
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

// Any type other than "PROGRAM" takes the compile path. A successful build prints nothing, and the
// log is cut at 1023 characters.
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
