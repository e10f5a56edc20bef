// The one shader of all materials. Each combination of features is a program of its own that pays for nothing else.
#pragma once

#include <memory>

namespace vantrel {

class ShaderProgram;

namespace SurfaceShader {

enum Feature : unsigned {
    LIT = 1 << 0,
    GLOSSY = 1 << 1,
    TEXTURE = 1 << 2,
    EMISSION_TEXTURE = 1 << 3,
    CUTOUT = 1 << 4,
    TRANSPARENT = 1 << 5,
    FOG = 1 << 6,
    CLIP = 1 << 7,
};

inline constexpr unsigned VARIANT_COUNT = 1 << 8;

std::unique_ptr<ShaderProgram> Compile(unsigned features);

}  // namespace SurfaceShader

}  // namespace vantrel
