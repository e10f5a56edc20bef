#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace vantrel {

/// Widgets under the 2D root. Points are widget units from the middle of the screen.
class WidgetTest : public EngineTest {
protected:
    /// Instantiates a template given as text, under the root.
    GameObject& SpawnWidgets(const std::string& yaml);

    template <class T>
    static T& Part(const GameObject& tree, std::string_view path) {
        return *Ref<T>(Ref<Transform>(tree.transform().Find(path))->gameObject().GetComponent<T>());
    }

    static void Tap(const Vector2& point);
    /// Taps the reachable button with this text; fails the test when there is none.
    static void TapButton(const std::string& text);
    /// Moves a finger evenly, rests it for `restFrames`, and lifts it.
    static void Drag(const Vector2& from, const Vector2& to, int frames, int restFrames = 0);
    static void PressBack();

    /// The screen as it is now, on black. The first call of a case attaches a drawing device, which goes with the case.
    static Image Capture();
    static Pixel PixelAt(const Image& screen, const Vector2& point);
    static Vector2 ToScreen(const Vector2& point);
};

}  // namespace vantrel
