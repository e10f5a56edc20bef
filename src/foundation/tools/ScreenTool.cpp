#include "foundation/tools/ScreenTool.h"

#include "engine/host/Screen.h"

namespace vantrel::ScreenTool {

namespace {

Vector2Int& Size() {
    static Vector2Int size(Screen::width(), Screen::height());
    return size;
}

}  // namespace

int width() {
    return Size().x;
}

int height() {
    return Size().y;
}

void Refresh() {
    Refresh(Screen::width(), Screen::height());
}

void Refresh(int width, int height) {
    Size() = {width, height};
}

Vector2 ToRatio(const Vector2& v) {
    return v / Vector2(Size());
}

Vector3 ToRatio(const Vector3& v) {
    return {ToRatio(Vector2(v)), v.z};
}

}  // namespace vantrel::ScreenTool
