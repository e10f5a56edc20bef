#include "desktop/drawing/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "desktop/drawing/GlContext.h"

namespace vantrel {
namespace {

constexpr std::string_view HEADER = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr int LOG_LENGTH = 1024;

[[noreturn]] void Refused(const char* log) {
    throw DisplayError(std::string("The graphics driver refused one of the game's shaders: ") + log);
}

void Attach(GLuint program, GLenum stage, const std::string& prelude, std::string_view source) {
    const std::string text = std::string(HEADER) + prelude + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[LOG_LENGTH] = "";
        glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log);
        Refused(log);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

const char* const COVERING_VERTEX_SHADER = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID == 2 ? 2.0 : 0.0, gl_VertexID == 1 ? 2.0 : 0.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

void DrawCoveringTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, const std::string& prelude)
    : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LOG_LENGTH] = "";
        glGetProgramInfoLog(_program, LOG_LENGTH, nullptr, log);
        Refused(log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

ShaderProgram::Uniform& ShaderProgram::Find(const char* name) {
    for (Uniform& uniform : _uniforms) {
        if (uniform.name == name) return uniform;
    }
    return _uniforms.emplace_back(Uniform{name, glGetUniformLocation(_program, name)});
}

template <typename T>
int ShaderProgram::LocationIfChanged(const char* name, const T& value) {
    Uniform& uniform = Find(name);
    const void* bytes = &value;
    if (uniform.location < 0 || std::memcmp(uniform.value.data(), bytes, sizeof(T)) == 0) return -1;
    std::memcpy(uniform.value.data(), bytes, sizeof(T));
    return uniform.location;
}

void ShaderProgram::SetSampler(const char* name, int unit) {
    if (const int location = LocationIfChanged(name, unit); location >= 0) glUniform1i(location, unit);
}

void ShaderProgram::Set(const char* name, float value) {
    if (const int location = LocationIfChanged(name, value); location >= 0) glUniform1f(location, value);
}

void ShaderProgram::Set(const char* name, const Vector2& value) {
    if (const int location = LocationIfChanged(name, value); location >= 0) glUniform2fv(location, 1, &value.x);
}

void ShaderProgram::Set(const char* name, const Vector3& value) {
    if (const int location = LocationIfChanged(name, value); location >= 0) glUniform3fv(location, 1, &value.x);
}

void ShaderProgram::Set(const char* name, const Vector4& value) {
    if (const int location = LocationIfChanged(name, value); location >= 0) glUniform4fv(location, 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    const int location = LocationIfChanged(name, value);
    if (location >= 0) glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(const char* name, const Matrix4& value) {
    const int location = LocationIfChanged(name, value);
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace vantrel
