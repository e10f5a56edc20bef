#pragma once

#include <string>

#include "engine/math/Math.h"

namespace vantrel::ColorTool {

inline constexpr Color zero{0, 0, 0, 0}, one{1, 1, 1, 1}, clear = zero;
inline constexpr Color black{0, 0, 0, 1}, gray{0.5f, 0.5f, 0.5f, 1}, grey = gray, white = one;
inline constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
inline constexpr Color cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1};

/// `t` is clamped to 0..1.
inline Color Lerp(const Color& baseColor, const Color& targetColor, float t) {
    return baseColor + (targetColor - baseColor) * Clamp01(t);
}

/// Steps each channel by `v` toward the target without passing it.
Color LerpValue(const Color& baseColor, const Color& targetColor, float v);
Color Clamp(const Color& color, const Color& min, const Color& max);

/// From channels in 0..255.
constexpr Color IntColor(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

/// To channels in 0..255, not rounded.
inline Color ToInt(const Color& color) {
    return color * 255.f;
}

/// "RGBA(r, g, b, a)" of channels that are already in 0..255.
std::string ToIntString(const Color& color);

/// An opaque colour.
Color random();

}  // namespace vantrel::ColorTool
