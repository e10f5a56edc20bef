/*
 * Builds three lamp meshes, switched off, and then has each follow the active state of its signal
 * object. AddTo pairs the model's parts with the signals by index, so the parts must come in the
 * order red, yellow, green. EveryFrame waits until it has signals, mirrors them, and disables the
 * component once all are gone.
 */
#include "content/scenery/StartLights.h"

#include "content/scenery/SceneryModel.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "foundation/tools/GameObjectTool.h"
#include "screens/race/hud/UI_InGame_Main.h"

namespace vantrel {

namespace {

constexpr const char* RACE_SCREEN = "/UI Root (3D)/UI_InGame_Main";  // From the top: it looks every frame.
constexpr float REACH = 250;

}  // namespace

StartLights& StartLights::AddTo(GameObject& scenery, const Matrix4& toWorld, float haze) {
    GameObject& root = GameObject::Create("Start Lights", &scenery.transform());
    auto& lights = root.AddComponent<StartLights>();
    const std::vector<SceneryModel::Group>& groups = Catalogued<SceneryModel>(MODEL)->groups();
    if (groups.size() != lights.lamps.size()) {
        throw AssetError(std::string(SceneryModel::FOLDER) + ": '" + MODEL + "' needs a part for each light");
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto& lamp = GameObject::Create("Lamp", &root.transform()).AddComponent<MeshRenderer>();
        // The model's groups are read-only here, so a copy of the shape is moved into place.
        lamp.mesh = ToMesh(Shape(groups[i].shape).Apply(toWorld));
        lamp.setSharedMaterial(groups[i].surface->MakeMaterial(haze));
        lamp.drawDistance = REACH;
        lamp.setEnabled(false);
        lights.lamps[i] = lamp;
    }
    return lights;
}

void StartLights::EveryFrame() {
    // Without this flag the search would start again as soon as the first signal was gone, even
    // while the others remained.
    if (!_started) {
        // Signals set from outside beforehand skip the search; otherwise it is repeated each frame
        // until the screen exists.
        if (!signals[0]) {
            const auto* screen = GameObjectTool::Find<UI_InGame_Main>(RACE_SCREEN);
            if (!screen) return;
            signals = {screen->UI_Default_redSignal, screen->UI_Default_yellowSignal, screen->UI_Default_greenSignal};
        }
        _started = true;
    }
    // A light that is over is gone; one that is yet to come is switched off.
    bool anyLeft = false;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const GameObject* signal = signals[i];
        anyLeft = anyLeft || signal;
        if (lamps[i]) lamps[i]->setEnabled(signal && signal->activeSelf());
    }
    if (!anyLeft) setEnabled(false);
}

}  // namespace vantrel
