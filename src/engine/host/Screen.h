#pragma once

#include "engine/math/Math.h"

/// The size that the game lays out for and that touches are given in. The front end scales it to fit the display.
namespace vantrel::Screen {

/// 1280 × 720 until the display's size or a resolution is set.
int width();
int height();
inline Vector2 size() {
    return Vector2(width(), height());
}

/// The game's choice of a resolution. Until it makes one, the resolution follows the display.
void SetResolution(int width, int height);
/// Drops the game's choice, so that the resolution follows the display again.
void ClearResolution();

/// The real pixels of the window.
Vector2Int displaySize();
void setDisplaySize(const Vector2Int& size);

/// Asks the platform to keep the display awake. The desktop does so anyway, for as long as the window is open.
inline bool neverSleep = false;

}  // namespace vantrel::Screen
