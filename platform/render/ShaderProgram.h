#pragma once
// ShaderProgram: a linked GL program made from one vertex and one fragment source. The sources are
// written once for GLSL ES 3.00 and desktop GLSL 3.30; the header line is chosen by the context. A
// program is compiled when it is first used, so a screen pays only for the programs it draws with.

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

namespace fen {

class ShaderProgram {
public:
    // Keeps the sources; the first use compiles and links them and throws std::runtime_error with the
    // driver's log on failure.
    ShaderProgram(bool es, std::string_view vertexBody, std::string_view fragmentBody);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() { glUseProgram(linked()); }
    GLint uniform(const char* name);

    void set(const char* name, float v) { glUniform1f(uniform(name), v); }
    void set(const char* name, int v) { glUniform1i(uniform(name), v); }
    void set(const char* name, const glm::vec2& v) { glUniform2f(uniform(name), v.x, v.y); }
    void set(const char* name, const glm::vec3& v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, const glm::vec4& v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m[0][0]); }
    void set(const char* name, const glm::mat4* m, int count) {
        glUniformMatrix4fv(uniform(name), count, GL_FALSE, &m[0][0][0]);
    }

private:
    GLuint linked() {
        if (!program) link();
        return program;
    }
    void link();

    bool es;
    std::string vertexSource, fragmentSource;
    GLuint program = 0;
    std::unordered_map<std::string, GLint> locations;
};

}  // namespace fen
