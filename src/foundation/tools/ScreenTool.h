#pragma once

#include "engine/math/Math.h"

/// The screen size that the game lays out for: taken from the engine on first use, and kept until it is refreshed.
namespace vantrel::ScreenTool {

/// The size that screens are authored at.
inline constexpr int LAYOUT_WIDTH = 1280;
inline constexpr int LAYOUT_HEIGHT = 720;

int width();
int height();

void Refresh();
void Refresh(int width, int height);

/// Pixels to fractions of the screen.
Vector2 ToRatio(const Vector2& v);
/// The same for x and y; z passes through.
Vector3 ToRatio(const Vector3& v);

}  // namespace vantrel::ScreenTool
