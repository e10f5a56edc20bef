/*
 * Fills the scene with copies at the start and remembers their renderers, so that one pass can
 * give them all the shared material. The overlay shows the frame rate on a button that resets the
 * average, and offers a second button that applies the material again.
 */
#include "foundation/tools/debug/PerformanceCheck.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Renderer.h"
#include "foundation/tools/Vector3Tool.h"
#include "foundation/tools/debug/EasyGUI.h"
#include "foundation/tools/debug/FPS.h"

namespace vantrel {

void PerformanceCheck::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("count", count);
    fields.Add("positionRange", positionRange);
    fields.Add("material", material);
}

void PerformanceCheck::Started() {
    for (int i = 0; i < count; ++i) {
        const GameObject& copy = *GameObjectTool::Instantiate(target->gameObject(), true);
        // A range of 5 on an axis spreads the copies from -5 to 5 in local coordinates.
        copy.transform().setLocalPosition(Vector3Tool::Random(-positionRange, positionRange, false));
        _renderers.emplace_back(copy.GetComponent<Renderer>());
    }
    // Must follow the loop, because it walks the list that the loop fills.
    ApplyMaterial();
}

void PerformanceCheck::ApplyMaterial() const {
    for (Renderer* renderer : _renderers) {
        // A copy without a renderer leaves a null entry, which is skipped.
        if (renderer) renderer->setSharedMaterial(material);
    }
}

void PerformanceCheck::DrawOverlay() {
    Overlay::style().buttonFontSize = 10;
    EasyGUI& gui = EasyGUI::instance();
    // The shared cursor moves down with each button, so it is put back on every pass. The second
    // button lands at y 53: 50 of height and a gap of 3.
    gui.Set(0, 0, 100, 50);
    gui.Button(FPS::instance()->text(), [] { FPS::instance()->Reset(); });
    gui.Button("Change Material", [this] { ApplyMaterial(); });
}

}  // namespace vantrel
