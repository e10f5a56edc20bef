/*
 * Compiles and links a pair of shaders, and remembers the bytes of each uniform last sent. The
 * `Set` overloads all go through `SetValue`, which finds the uniform, skips a value that has not
 * changed, and otherwise stores it along with a function that knows its type. `Relink` uses those
 * stored bytes and functions to restore the uniforms that linking resets. Uniform calls act on the
 * program in use, so `Use` must come before them.
 */
#include "desktop/drawing/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <type_traits>

#include "desktop/drawing/DriverWarmUp.h"
#include "desktop/drawing/GlContext.h"

namespace vantrel {
namespace {

// `#version` has to come first in the text, so this precedes even the prelude. Fragment shaders in
// GLSL ES have no default precision for floats, hence the second line.
constexpr std::string_view HEADER = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr int LOG_LENGTH = 1024;

/// Throws with the driver's log unless a shader or a program reached `status`, as `query` tells it.
void RequireSuccess(GLuint object, GLenum status, void (*query)(GLuint, GLenum, GLint*),
                    void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    // Starts empty, so that the message stays valid if the driver writes no log. A longer log is
    // cut to 1023 characters and its terminator.
    char log[LOG_LENGTH] = "";
    readLog(object, LOG_LENGTH, nullptr, log);
    throw DisplayError(DisplayError::Lack::OpenGl,
                       std::string("The graphics driver refused one of the game's shaders: ") + log);
}

void Attach(GLuint program, GLenum stage, const std::string& prelude, std::string_view source) {
    // Joining the parts into a string also supplies the terminating null that `glShaderSource`
    // relies on when it is given no lengths; a `string_view` need not have one.
    const std::string text = std::string(HEADER) + prelude + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    RequireSuccess(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

/// Passes a uniform's value, kept as bytes, on to the driver as a `T`.
template <typename T>
void Send(int location, const unsigned char* bytes) {
    // Integers have a branch of their own because a sampler's unit may be set only through the
    // integer call.
    if constexpr (std::is_same_v<T, int>) {
        int value = 0;
        std::memcpy(&value, bytes, sizeof(value));
        glUniform1i(location, value);
    } else {
        std::array<float, sizeof(Matrix4) / sizeof(float)> floats{};  // room for the largest
        // Only the value's own bytes are copied: 12 for a `Vector3`, 36 for a 3 by 3 matrix, out
        // of room for 64. Matrices go untransposed, since glm stores them by column as OpenGL
        // does.
        std::memcpy(floats.data(), bytes, sizeof(T));
        if constexpr (std::is_same_v<T, float>) glUniform1fv(location, 1, floats.data());
        if constexpr (std::is_same_v<T, Vector2>) glUniform2fv(location, 1, floats.data());
        if constexpr (std::is_same_v<T, Vector3>) glUniform3fv(location, 1, floats.data());
        if constexpr (std::is_same_v<T, Vector4>) glUniform4fv(location, 1, floats.data());
        if constexpr (std::is_same_v<T, glm::mat3>) glUniformMatrix3fv(location, 1, GL_FALSE, floats.data());
        if constexpr (std::is_same_v<T, Matrix4>) glUniformMatrix4fv(location, 1, GL_FALSE, floats.data());
    }
}

}  // namespace

// Vertices 0, 1 and 2 land at (-1, -1), (-1, 3) and (3, -1). The long side passes through (1, 1),
// so the triangle just contains the viewport, and `vUv` is 1 at that corner. The depth of 1 is the
// far plane.
const char* const COVERING_VERTEX_SHADER = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID == 2 ? 2.0 : 0.0, gl_VertexID == 1 ? 2.0 : 0.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

void DrawCoveringTriangle() {
    // The shader reads no attributes, so the default vertex array is enough, and no mesh's array
    // stays bound.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DriverWarmUp::AfterDraw(GL_TRIANGLES);
}

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, const std::string& prelude)
    : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    Link(_program);
}

ShaderProgram::~ShaderProgram() {
    // Keeps `inUse` from returning a program that no longer exists.
    if (_inUse == this) _inUse = nullptr;
    glDeleteProgram(_program);
}

void ShaderProgram::Use() {
    glUseProgram(_program);
    _inUse = this;
}

void ShaderProgram::Relink() {
    // The shaders stay attached after their deletion, for just this.
    Link(_program);
    // Linking sets every uniform back to zero and may move its location, so locations are asked
    // for again and values sent again. A uniform with no `send` was never given anything but zero
    // bytes, and needs nothing.
    Use();
    for (Uniform& uniform : _uniforms) {
        uniform.location = glGetUniformLocation(_program, uniform.name);
        if (uniform.location >= 0 && uniform.send) uniform.send(uniform.location, uniform.value.data());
    }
}

ShaderProgram::Uniform& ShaderProgram::Find(const char* name) {
    for (Uniform& uniform : _uniforms) {
        // Compares addresses, not text. A name that the program lacks is stored too, with location
        // -1, so the driver is asked about it only once.
        if (uniform.name == name) return uniform;
    }
    return _uniforms.emplace_back(Uniform{name, glGetUniformLocation(_program, name)});
}

template <typename T>
void ShaderProgram::SetValue(const char* name, const T& value) {
    Uniform& uniform = Find(name);
    const void* bytes = &value;
    // The stored bytes start at zero like the driver's own, so setting a sampler to unit 0 at
    // first makes no call.
    if (uniform.location < 0 || std::memcmp(uniform.value.data(), bytes, sizeof(T)) == 0) return;
    std::memcpy(uniform.value.data(), bytes, sizeof(T));
    // The type is known only here, so the matching function is kept for `Relink`, which sees
    // nothing but bytes.
    uniform.send = &Send<T>;
    uniform.send(uniform.location, uniform.value.data());
}

void ShaderProgram::SetSampler(const char* name, int unit) {
    SetValue(name, unit);
}

void ShaderProgram::Set(const char* name, float value) {
    SetValue(name, value);
}

void ShaderProgram::Set(const char* name, const Vector2& value) {
    SetValue(name, value);
}

void ShaderProgram::Set(const char* name, const Vector3& value) {
    SetValue(name, value);
}

void ShaderProgram::Set(const char* name, const Vector4& value) {
    SetValue(name, value);
}

void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    SetValue(name, value);
}

void ShaderProgram::Set(const char* name, const Matrix4& value) {
    SetValue(name, value);
}

}  // namespace vantrel
