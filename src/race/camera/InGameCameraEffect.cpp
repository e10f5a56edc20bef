/*
 * Applies the chosen graphics level to fog, view distance and image effects once, on creation.
 * Blur is left as it was authored then, and changes later through its setter, which looks the
 * level up again.
 */
#include "race/camera/InGameCameraEffect.h"

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/RenderSettings.h"
#include "race/camera/MotorbikeCamera.h"

namespace vantrel {
namespace {

struct Level {
    bool fog;
    float farClipPlane;
    bool imageEffects;
};

const Level& ChosenLevel() {
    // The graphics setting is used directly as the index, so the rows must keep the order of its
    // values, and a new value needs a row here.
    static constexpr Level LEVELS[] = {{false, 500, false}, {true, 750, false}, {true, 1000, true}, {true, 1500, true}};
    return LEVELS[static_cast<int>(GameSetting::instance().graphics)];
}

}  // namespace

void InGameCameraEffect::Describe(Fields& fields) {
    fields.Add("camera", camera);
    fields.Add("motorbikeCamera", motorbikeCamera);
    fields.Add("flareLayer", flareLayer);
    fields.Add("fastBloom", fastBloom);
    fields.Add("blur", blur);
}

void InGameCameraEffect::Created() {
    _instance = this;
    const Level& level = ChosenLevel();
    RenderSettings::setFog(level.fog);
    camera->farClipPlane = level.farClipPlane;
    flareLayer->setEnabled(level.imageEffects);
    fastBloom->setEnabled(level.imageEffects);
}

bool InGameCameraEffect::blurEnable() const {
    return blur->enabled();
}

// At a level without image effects, a request to switch blur off is ignored as well.
void InGameCameraEffect::setBlurEnable(bool value) {
    if (ChosenLevel().imageEffects) blur->setEnabled(value);
}

}  // namespace vantrel
