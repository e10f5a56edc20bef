// A linked vertex and fragment shader. Setting a uniform to the value that it has costs no call to the driver,
// which on a software renderer would rebuild its state; one that the program lacks is passed over.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class ShaderProgram {
public:
    /// `prelude` goes before both sources. Throws `DisplayError` when the driver refuses them.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, const std::string& prelude = {});
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Call it before any `Set`.
    void Use() const;

    /// Each `name` is a string literal: uniforms are remembered by its address.
    void SetSampler(const char* name, int unit);
    void Set(const char* name, float value);
    void Set(const char* name, const Vector2& value);
    void Set(const char* name, const Vector3& value);
    void Set(const char* name, const Vector4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Matrix4& value);

private:
    struct Uniform {
        const char* name;
        int location;
        std::array<unsigned char, sizeof(Matrix4)> value{};  ///< The driver starts every uniform at zero too.
    };

    Uniform& Find(const char* name);
    /// The location to write the value to, or -1 when there is no need.
    template <typename T>
    int LocationIfChanged(const char* name, const T& value);

    unsigned _program;
    std::vector<Uniform> _uniforms;
};

/// A vertex shader for `DrawCoveringTriangle`. It gives `vUv`, 0..1 across the viewport.
extern const char* const COVERING_VERTEX_SHADER;
/// One triangle over the whole viewport, made from the vertex numbers alone.
void DrawCoveringTriangle();

}  // namespace vantrel
