/*
 * Compiles and links a vertex and fragment shader pair and sets its uniforms, and holds the GLSL
 * sources of the built-in programs. initWithSources() builds the new program completely before it
 * replaces the held one, so a failed attempt leaves an earlier program usable and the reason in
 * _error. The uniform setters act on the program GL has in use, so use() must come before them.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {

GLProgram::~GLProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

unsigned GLProgram::compile(unsigned type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zero byte keeps the text terminated even when the driver reports a log length
        // of 0.
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        _error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    // The fragment shader is compiled only after the vertex shader succeeded, so _error describes
    // the first failure.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, POSITION, "a_position");
    glBindAttribLocation(program, COLOR, "a_color");
    glBindAttribLocation(program, TEX_COORD, "a_texCoord");
    glLinkProgram(program);
    // Deleting attached shaders only marks them; GL keeps them until the program they are attached
    // to is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        _error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    if (_program != 0) {
        glDeleteProgram(_program);
    }
    _program = program;
    // glUniform1i writes to the program in use, hence the call before it. The sampler is tied to
    // texture unit 0 once and keeps that value; the new program stays in use on return.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "u_texture"), 0);
    return true;
}

void GLProgram::use() const {
    glUseProgram(_program);
}

// GL returns -1 for a name the linked program doesn't have, and the glUniform calls ignore that
// location.
int GLProgram::getUniformLocation(const char* name) const {
    return glGetUniformLocation(_program, name);
}

void GLProgram::setUniformMatrix(const char* name, const float* matrix4x4) const {
    // The matrix is column-major; ES 2 accepts only GL_FALSE for the transpose argument.
    glUniformMatrix4fv(getUniformLocation(name), 1, GL_FALSE, matrix4x4);
}

void GLProgram::setUniformFloat(const char* name, float value) const {
    glUniform1f(getUniformLocation(name), value);
}

const char* GLProgram::defaultVertexSource() {
    return R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
}

const char* GLProgram::textureColorFragmentSource() {
    return R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";
}

// Discarding, rather than writing a clear colour, is what keeps a fragment from touching the
// stencil buffer. With a threshold of 0 only wholly clear fragments are dropped.
const char* GLProgram::alphaTestFragmentSource() {
    return R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = color;
}
)";
}

} // namespace engine
