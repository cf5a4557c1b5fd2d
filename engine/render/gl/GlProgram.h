#pragma once
// A linked OpenGL shader program and the uniforms it is fed by name.

#include <map>
#include <string>

#include <GL/glew.h>
#include <glm/glm.hpp>

namespace wm {

class GlProgram {
public:
    // Throws std::runtime_error with the driver's log when a stage fails to build.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

private:
    GLint Location(const char* name);
    GLuint id_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace wm
