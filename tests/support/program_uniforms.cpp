/*
 * Reads the value of every uniform outside a block, in every linked program, one array element at
 * a time, together with its program, location and type. current() walks the program names below a
 * fresh one. restore() walks the saved list and writes each value back with glProgramUniform*, so
 * the bound program never changes.
 */
#include "tests/support/program_uniforms.h"

#include <string>

namespace {
// Decides which glGetUniform call reads a value and which array of Uniform holds it.
enum class Kind { floats, ints, uints, doubles };

// Any type not listed under floats, uints or doubles falls to ints.
Kind kindOf(GLenum type) {
    switch (type) {
    case GL_FLOAT: case GL_FLOAT_VEC2: case GL_FLOAT_VEC3: case GL_FLOAT_VEC4:
    case GL_FLOAT_MAT2: case GL_FLOAT_MAT3: case GL_FLOAT_MAT4: case GL_FLOAT_MAT2x3: case GL_FLOAT_MAT2x4:
    case GL_FLOAT_MAT3x2: case GL_FLOAT_MAT3x4: case GL_FLOAT_MAT4x2: case GL_FLOAT_MAT4x3:
        return Kind::floats;
    case GL_UNSIGNED_INT: case GL_UNSIGNED_INT_VEC2: case GL_UNSIGNED_INT_VEC3: case GL_UNSIGNED_INT_VEC4:
        return Kind::uints;
    case GL_DOUBLE: case GL_DOUBLE_VEC2: case GL_DOUBLE_VEC3: case GL_DOUBLE_VEC4:
    case GL_DOUBLE_MAT2: case GL_DOUBLE_MAT3: case GL_DOUBLE_MAT4: case GL_DOUBLE_MAT2x3: case GL_DOUBLE_MAT2x4:
    case GL_DOUBLE_MAT3x2: case GL_DOUBLE_MAT3x4: case GL_DOUBLE_MAT4x2: case GL_DOUBLE_MAT4x3:
        return Kind::doubles;
    default:  // int and bool vectors, samplers and images
        return Kind::ints;
    }
}

// If the query fails, GL leaves the output alone, so the result stays 0; that makes a failed link
// status or uniform count read as none.
GLint programValue(GLuint program, GLenum name) {
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

// The name of element k of a uniform that glGetActiveUniform lists as "name[0]".
std::string elementName(const std::string& listed, GLint size, GLint k) {
    // With size 3 and k = 2, "weights[0]" becomes "weights[2]". A size of 1 keeps the listed name.
    if (size == 1) return listed;
    return listed.substr(0, listed.rfind('[')) + "[" + std::to_string(k) + "]";
}
}  // namespace

ProgramUniforms ProgramUniforms::current() {
    ProgramUniforms state;
    // Program names are handed out in rising order: those below a new one are all there are.
    const GLuint next = glCreateProgram();
    glDeleteProgram(next);
    // Names start at 1. Shader names share this range, so glIsProgram filters them out. Unlinked
    // programs have no active uniforms to read.
    for (GLuint program = 1; program < next; ++program) {
        if (!glIsProgram(program) || !programValue(program, GL_LINK_STATUS)) continue;
        const GLint active = programValue(program, GL_ACTIVE_UNIFORMS);
        // The buffer is sized to the longest name including its terminator; the length that comes
        // back excludes the terminator.
        std::string name(static_cast<std::size_t>(programValue(program, GL_ACTIVE_UNIFORM_MAX_LENGTH)), '\0');
        for (GLint index = 0; index < active; ++index) {
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(program, static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), &length, &size,
                               &type, name.data());
            const Kind kind = kindOf(type);
            if (kind == Kind::doubles) continue;  // no program of the show has one
            const std::string listed = name.substr(0, static_cast<std::size_t>(length));
            // Each array element has its own location and is read on its own, because glGetUniform
            // returns a single element.
            for (GLint k = 0; k < size; ++k) {
                Uniform uniform{program, glGetUniformLocation(program, elementName(listed, size, k).c_str()), type, {}, {}, {}};
                if (uniform.location < 0) continue;  // a member of a block, or built in
                // The 16 floats fit a mat4, the largest float type here.
                if (kind == Kind::floats) glGetUniformfv(program, uniform.location, uniform.floats.data());
                if (kind == Kind::ints) glGetUniformiv(program, uniform.location, uniform.ints.data());
                if (kind == Kind::uints) glGetUniformuiv(program, uniform.location, uniform.uints.data());
                state.uniforms_.push_back(uniform);
            }
        }
    }
    return state;
}

// current() pushes uniforms program by program, so glIsProgram is asked once per run of one
// program. Because the first program is never 0, the first entry always triggers the check.
void ProgramUniforms::restore() const {
    GLuint program = 0;
    bool exists = false;
    for (const Uniform& uniform : uniforms_) {
        if (uniform.program != program) {
            program = uniform.program;
            exists = glIsProgram(program);
        }
        if (exists) set(uniform);
    }
}

// glGetUniformfv returns matrices in column-major order, so they are written back with transpose
// false. Bool types use the integer setters, and samplers and images must use glProgramUniform1iv.
void ProgramUniforms::set(const Uniform& u) {
    const GLuint p = u.program;
    const GLint l = u.location;
    const GLfloat* f = u.floats.data();
    const GLint* i = u.ints.data();
    const GLuint* n = u.uints.data();
    switch (u.type) {
    case GL_FLOAT: return glProgramUniform1fv(p, l, 1, f);
    case GL_FLOAT_VEC2: return glProgramUniform2fv(p, l, 1, f);
    case GL_FLOAT_VEC3: return glProgramUniform3fv(p, l, 1, f);
    case GL_FLOAT_VEC4: return glProgramUniform4fv(p, l, 1, f);
    case GL_FLOAT_MAT2: return glProgramUniformMatrix2fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT3: return glProgramUniformMatrix3fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT4: return glProgramUniformMatrix4fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT2x3: return glProgramUniformMatrix2x3fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT2x4: return glProgramUniformMatrix2x4fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT3x2: return glProgramUniformMatrix3x2fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT3x4: return glProgramUniformMatrix3x4fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT4x2: return glProgramUniformMatrix4x2fv(p, l, 1, GL_FALSE, f);
    case GL_FLOAT_MAT4x3: return glProgramUniformMatrix4x3fv(p, l, 1, GL_FALSE, f);
    case GL_UNSIGNED_INT: return glProgramUniform1uiv(p, l, 1, n);
    case GL_UNSIGNED_INT_VEC2: return glProgramUniform2uiv(p, l, 1, n);
    case GL_UNSIGNED_INT_VEC3: return glProgramUniform3uiv(p, l, 1, n);
    case GL_UNSIGNED_INT_VEC4: return glProgramUniform4uiv(p, l, 1, n);
    case GL_INT_VEC2: case GL_BOOL_VEC2: return glProgramUniform2iv(p, l, 1, i);
    case GL_INT_VEC3: case GL_BOOL_VEC3: return glProgramUniform3iv(p, l, 1, i);
    case GL_INT_VEC4: case GL_BOOL_VEC4: return glProgramUniform4iv(p, l, 1, i);
    default: return glProgramUniform1iv(p, l, 1, i);  // int, bool, samplers and images
    }
}
