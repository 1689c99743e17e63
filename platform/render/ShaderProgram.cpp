#include "platform/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace fen {

namespace {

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
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(bool es, std::string_view vertexBody, std::string_view fragmentBody) {
    GLuint vs = compile(GL_VERTEX_SHADER, es, vertexBody);
    GLuint fs = compile(GL_FRAGMENT_SHADER, es, fragmentBody);
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

GLint ShaderProgram::uniform(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    GLint location = glGetUniformLocation(program, name);
    locations.emplace(name, location);
    return location;
}

}  // namespace fen
