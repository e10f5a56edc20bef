// The engine's touches as the game reads them.
#pragma once

#include "engine/input/Input.h"

namespace vantrel::TouchController {

inline std::span<const Touch> touches() {
    return Input::touches();
}
inline int touchCount() {
    return static_cast<int>(touches().size());
}
inline bool checkTouch() {
    return touchCount() > 0;
}

/// Writes each touch's phase to the debug log.
void ShowTouchStatus();

}  // namespace vantrel::TouchController
