// The settings that all cameras share: the scene's atmosphere, the fog switch and the quality level.
#pragma once

#include "engine/graphics/FramePlan.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Gives its scene a sky, ambient light and fog, for as long as it is enabled.
class SceneAtmosphere : public Component {
public:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    Atmosphere atmosphere;
};

namespace RenderSettings {

/// That of the `SceneAtmosphere` enabled last, or a fair day.
const Atmosphere& atmosphere();

/// On at first. It outlasts a scene.
bool fog();
void setFog(bool on);

}  // namespace RenderSettings

namespace QualitySettings {

inline constexpr int HIGHEST_LEVEL = 8;

/// 0..8, the highest at first. Only the highest has smooth edges and blends between mipmaps.
int GetQualityLevel();
void SetQualityLevel(int level);
DrawQuality drawQuality();

/// 0 leaves the pace to the platform, which follows the display; n shows a frame every n-th refresh.
int vSyncCount();
void setVSyncCount(int count);

}  // namespace QualitySettings

}  // namespace vantrel
