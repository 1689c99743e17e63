/*
 * Turns two kept shader sources into a GL program when use(), set() or uniform() first asks for it
 * through linked(). link() compiles both stages and joins them; the sources stay until that
 * succeeds, so after a failure the next use tries again. Uniform locations are asked of GL once
 * and then served from a map.
 */
#include "platform/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace fen {

namespace {

// The body must not carry its own #version line: GLSL wants that line first, and it is put in
// front here.
GLuint compile(GLenum kind, bool es, std::string_view body) {
    std::string source = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    source += body;
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One zero byte at least, so that an empty log still reads as an ended string.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(bool es, std::string_view vertexBody, std::string_view fragmentBody)
    : es(es), vertexSource(vertexBody), fragmentSource(fragmentBody) {}

void ShaderProgram::link() {
    GLuint vs = compile(GL_VERTEX_SHADER, es, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, es, fragmentSource);
    GLuint made = glCreateProgram();
    glAttachShader(made, vs);
    glAttachShader(made, fs);
    glLinkProgram(made);
    // An attached shader is only marked for deletion here and lives as long as the program needs
    // it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(made, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(made, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(made, length, nullptr, log.data());
        glDeleteProgram(made);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
    program = made;
    vertexSource.clear();
    fragmentSource.clear();
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

GLint ShaderProgram::uniform(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    GLint location = glGetUniformLocation(linked(), name);
    // A name the program does not use gives -1, which is kept too; GL ignores values set there.
    locations.emplace(name, location);
    return location;
}

}  // namespace fen
