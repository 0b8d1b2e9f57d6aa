#pragma once
// The values that the linked programs of the current context hold for their uniforms (those
// outside blocks), taken at one moment and put back later: a test that sets a uniform of a program
// of the started show, one its frames set only at start-up say, leaves it to no later test.
// Programs made after that moment are the tests' own and are not touched.
#include <GL/glew.h>

#include <array>
#include <vector>

class ProgramUniforms {
public:
    // Reads every uniform of every linked program.
    static ProgramUniforms current();
    // Sets each again to the value read, in the programs that still exist.
    void restore() const;

private:
    struct Uniform {
        GLuint program;
        GLint location;
        GLenum type;
        std::array<GLfloat, 16> floats;  // the value of a float type
        std::array<GLint, 4> ints;       // of an int, bool or sampler type
        std::array<GLuint, 4> uints;     // of an unsigned type
    };
    static void set(const Uniform& uniform);

    std::vector<Uniform> uniforms_;
};
