/*
 * Keeps the window's size and the game's own choice apart, so that dropping the choice brings back
 * the window's latest size.
 */
#include "engine/host/Screen.h"

#include <optional>

namespace vantrel::Screen {

namespace {

constinit Vector2Int display(1280, 720);
constinit std::optional<Vector2Int> resolution;

}  // namespace

int width() {
    return resolution.value_or(display).x;
}

int height() {
    return resolution.value_or(display).y;
}

void SetResolution(int width, int height) {
    // At least 1 each way: 0 by -5 becomes 1 by 1.
    resolution = Vector2Int(std::max(width, 1), std::max(height, 1));
}

void ClearResolution() {
    resolution.reset();
}

Vector2Int displaySize() {
    return display;
}

void setDisplaySize(const Vector2Int& size) {
    display = glm::max(size, Vector2Int(1));
}

}  // namespace vantrel::Screen
