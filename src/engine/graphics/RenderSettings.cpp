/*
 * Keeps the fog switch, quality level and refresh count in variables that outlast a scene, and
 * finds the current atmosphere in the list that SceneAtmosphere joins and leaves as it is enabled
 * and disabled.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/scene/EnabledList.h"

namespace vantrel {
namespace {

bool fogIsOn = true;
int qualityLevel = QualitySettings::HIGHEST_LEVEL;
int refreshesPerFrame = 0;

}  // namespace

void SceneAtmosphere::Describe(Fields& fields) {
    atmosphere.Describe(fields);
}

void SceneAtmosphere::Enabled() {
    EnabledList<SceneAtmosphere>().push_back(this);
}

void SceneAtmosphere::Disabled() {
    std::erase(EnabledList<SceneAtmosphere>(), this);
}

const Atmosphere& RenderSettings::atmosphere() {
    static const Atmosphere fairDay;
    const auto& enabled = EnabledList<SceneAtmosphere>();
    // When the latest is disabled, the one enabled before it takes over again. The reference is to
    // a component's own field, so it must not be kept past that component.
    return enabled.empty() ? fairDay : enabled.back()->atmosphere;
}

bool RenderSettings::fog() {
    return fogIsOn;
}

void RenderSettings::setFog(bool on) {
    fogIsOn = on;
}

int QualitySettings::GetQualityLevel() {
    return qualityLevel;
}

void QualitySettings::SetQualityLevel(int level) {
    // Levels outside the range go to the nearest end: 12 becomes 8.
    qualityLevel = std::clamp(level, 0, HIGHEST_LEVEL);
}

DrawQuality QualitySettings::drawQuality() {
    const bool highest = qualityLevel == HIGHEST_LEVEL;
    return {.smoothEdges = highest, .smoothMipmaps = highest};
}

int QualitySettings::vSyncCount() {
    return refreshesPerFrame;
}

void QualitySettings::setVSyncCount(int count) {
    refreshesPerFrame = std::max(count, 0);
}

}  // namespace vantrel
