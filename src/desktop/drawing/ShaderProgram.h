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
    void Use();
    /// Links the program again from its sources, and gives its uniforms the values that they had.
    void Relink();
    /// The program last put in use, while it lives.
    static ShaderProgram* inUse() { return _inUse; }
    /// The driver's name for it.
    unsigned name() const { return _program; }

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
        void (*send)(int location, const unsigned char* value) = nullptr;  ///< Passes `value` on, as its type
    };

    Uniform& Find(const char* name);
    /// Passes `value` on when it differs from the uniform's last.
    template <typename T>
    void SetValue(const char* name, const T& value);

    unsigned _program;
    std::vector<Uniform> _uniforms;
    static inline ShaderProgram* _inUse = nullptr;
};

/// A vertex shader for `DrawCoveringTriangle`. It gives `vUv`, 0..1 across the viewport.
extern const char* const COVERING_VERTEX_SHADER;
/// One triangle over the whole viewport, made from the vertex numbers alone.
void DrawCoveringTriangle();

}  // namespace vantrel
