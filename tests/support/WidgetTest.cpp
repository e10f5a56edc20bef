/*
 * Drives widgets in a test as a player would, by feeding touches and keys to the input and running
 * frames so that the widgets react. Gestures are given in widget units, which ToScreen turns into
 * pixels, and Tap is a Drag that goes nowhere.
 */
#include "support/WidgetTest.h"

#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetInspector.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/ui/UI.h"

namespace vantrel {

GameObject& WidgetTest::SpawnWidgets(const std::string& yaml) {
    GameObject& tree = Spawn(yaml);
    tree.transform().SetParent(&UI::root(), false);
    RunFrames(1);
    return tree;
}

Vector2 WidgetTest::ToScreen(const Vector2& point) {
    return point * WidgetRoot::scale() + Screen::size() / 2.0f;
}

void WidgetTest::Tap(const Vector2& point) {
    Drag(point, point, 0);
}

void WidgetTest::TapButton(const std::string& text) {
    for (const auto& button : WidgetInspector::ReachableButtons()) {
        if (button.text != text) continue;
        // Undoes ToScreen after turning y over, as tap points count y downwards. At scale 2 on an
        // 800 × 600 screen, (500, 200) becomes (50, 50).
        return Tap((button.tapPoint - Screen::size() / 2.0f) * Vector2(1, -1) / WidgetRoot::scale());
    }
    ADD_FAILURE() << "No button reads '" << text << "'.";
}

// With 4 frames the finger moves a quarter of the way in each. With none the loop is skipped, so
// nothing is divided by zero.
void WidgetTest::Drag(const Vector2& from, const Vector2& to, int frames, int restFrames) {
    InputFeed::PressTouch(0, ToScreen(from));
    RunFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::MoveTouch(0, ToScreen(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        RunFrames(1);
    }
    RunFrames(restFrames);
    InputFeed::ReleaseTouch(0);
    RunFrames(1);
}

void WidgetTest::PressBack() {
    InputFeed::SetKey(Key::Escape, true);
    RunFrames(1);
    InputFeed::SetKey(Key::Escape, false);
    RunFrames(1);
}

Image WidgetTest::Capture() {
    if (!Graphics::hasDevice()) Host::Install<DrawingDevice>(CreateOffscreenDevice());
    return Graphics::CaptureScreen();
}

Pixel WidgetTest::PixelAt(const Image& screen, const Vector2& point) {
    const Vector2Int pixel(ToScreen({point.x, -point.y}));
    return screen.at(pixel.x, pixel.y);
}

}  // namespace vantrel
