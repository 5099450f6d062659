#pragma once

#include <string>

namespace engine {

// A linked pair of GLSL ES shaders. Every program the engine draws with takes the same vertex layout
// (position, colour, texture coordinate at fixed attribute slots) and a model-view-projection matrix,
// so one batch format serves all of them. Needs a current GL context; owns its GL object.
class GLProgram {
public:
    enum Attribute { POSITION = 0, COLOR = 1, TEX_COORD = 2 };

    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // False with getError() when a shader fails to compile or the program to link.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    const std::string& getError() const { return _error; }

    void use() const;
    unsigned getHandle() const { return _program; }
    int getUniformLocation(const char* name) const;
    void setUniformMatrix(const char* name, const float* matrix4x4) const;
    void setUniformFloat(const char* name, float value) const;

    // The vertex shader that every built-in program shares.
    static const char* defaultVertexSource();
    // Texture times vertex colour, premultiplied alpha.
    static const char* textureColorFragmentSource();
    // As above, but drops fragments whose alpha is at or below u_alphaThreshold (stencil masks).
    static const char* alphaTestFragmentSource();

private:
    unsigned compile(unsigned type, const std::string& source);

    unsigned _program = 0;
    std::string _error;
};

} // namespace engine
