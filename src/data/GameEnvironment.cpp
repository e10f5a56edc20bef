/*
 * Registers the shared tuning fields and turns speeds and distances into texts in the player's
 * unit. It also works out braking and suspension values, and recolours or reshades shared
 * materials in place, which affects every object that uses them. The shader methods work on
 * `changeShaders`: one records the current shaders as defaults, and `ApplyShaders` puts either the
 * default or the build set on the materials.
 */
#include "data/GameEnvironment.h"

#include <algorithm>

#include "data/GameSetting.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "foundation/tools/GameObjectTool.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

bool UsesMiles() {
    // Read on each call, so a changed setting shows in the next text that is made.
    return GameSetting::instance().speedUnit == SpeedUnit::MPH;
}

}  // namespace

void GameEnvironment::Motorbike::Describe(Fields& fields) {
    // The strings are the registered field names and do not follow a renamed member by themselves.
    fields.Add("physicsRaycastGroundCheckGap", physicsRaycastGroundCheckGap);
    fields.Add("neutralRPMTurnOffFadeGraph", neutralRPMTurnOffFadeGraph);
    fields.Add("beginLeanAngleRatioGraph", beginLeanAngleRatioGraph);
    fields.Add("xAngleOnFly", xAngleOnFly);
    fields.Add("xAngleOnFlyFade", xAngleOnFlyFade);
    fields.Add("moveResistance", moveResistance);
    fields.Add("moveResistanceMinForce", moveResistanceMinForce);
    fields.Add("angleMoveResistance", angleMoveResistance);
    fields.Add("torqueResistance", torqueResistance);
    fields.Add("brakeTorqueResistance", brakeTorqueResistance);
    fields.Add("translateVectorFadeTime", translateVectorFadeTime);
    fields.Add("gravityToSuspensionHeightForce", gravityToSuspensionHeightForce);
    fields.Add("rednerPositionFadeTime", rednerPositionFadeTime);
    fields.Add("renderRotationFadeTime", renderRotationFadeTime);
    fields.Add("roadLimitCrashAudioVolumeGraph", roadLimitCrashAudioVolumeGraph);
    fields.Add("AIController", AIController);
    fields.Add("userInputControllerPath", userInputControllerPath);
    fields.Add("halfShadow", halfShadow);
    fields.Add("effects", effects);
}

void GameEnvironment::Rider::Describe(Fields& fields) {
    fields.Add("motionFade", motionFade);
    fields.Add("breathGraph", breathGraph);
}

void GameEnvironment::ChangeShader::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("use", use);
    fields.Add("targetMaterial", targetMaterial);
    fields.Add("defaultShader", defaultShader);
    fields.Add("buildShader", buildShader);
}

void GameEnvironment::Describe(Fields& fields) {
    fields.Add("gravityAcceleration", gravityAcceleration);
    fields.Add("KPH_To_msec", KPH_To_msec);
    fields.Add("physicsRaycastGap", physicsRaycastGap);
    fields.Add("shadowDepth", shadowDepth);
    fields.Add("shadowHeight", shadowHeight);
    fields.Add("motorbike", motorbike);
    fields.Add("rider", rider);
    fields.Add("changeShaders", changeShaders);
    fields.Add("noDiffuseTransparentMaterials", noDiffuseTransparentMaterials);
}

float GameEnvironment::GetBrakingDistance(float now_kmh, float target_kmh, float brakeTorque) const {
    if (now_kmh <= target_kmh) return 0;
    const float excess = now_kmh - target_kmh;
    // Time to shed the excess, times half the excess in m/s. From 100 to 0 km/h with a torque of
    // 50 this is 2 * 27.78 * 0.5, about 27.8 metres. `brakeTorque` must be above 0, as it divides.
    return excess / brakeTorque * KPH_to_msec(excess) * 0.5f;
}

float GameEnvironment::GravityToMotorbikeSuspensionHeightForce(float gravity, float speed) const {
    // The divisor is held at 1 or more, so low speeds never raise the force above `gravity`. With
    // the default 0.05, it starts to shrink above speed 20, and at 100 a gravity of 9.81 becomes
    // 1.962.
    return gravity / std::max(1.f, motorbike.gravityToSuspensionHeightForce * speed);
}

std::string GameEnvironment::localizeSpeedUnit() {
    return UsesMiles() ? "MPH" : "KPH";
}

std::string GameEnvironment::ToLocalizeSpeedString(double KPH, bool unit) {
    return DoubleTool::ToStringN_(UsesMiles() ? km_to_mile(KPH) : KPH) + (unit ? localizeSpeedUnit() : "");
}

std::string GameEnvironment::ToLocalizeDistanceString(double meter, double divUnit, bool unit) {
    // The mile factor is a plain ratio, so it may be applied to metres before dividing. 5000
    // metres with a `divUnit` of 1000 give 5, or about 3.107 in miles. The "km" and "mi" suffixes
    // hold only for that divisor.
    const std::string number = DoubleTool::ToStringN_((UsesMiles() ? km_to_mile(meter) : meter) / divUnit);
    return unit ? number + (UsesMiles() ? "mi" : "km") : number;
}

void GameEnvironment::setLight(const Light* light) {
    if (!light) return;
    // Intensity may push a channel past 1, hence the clamp: (1, 0.5, 0.2) at 1.5 becomes (1, 0.75,
    // 0.3). Alpha is always 1, whatever the light's colour has.
    const Color tint(glm::clamp(Vector3(light->color) * light->intensity, 0.f, 1.f), 1);
    for (const auto& material : noDiffuseTransparentMaterials) material->color = tint;
}

Light* GameEnvironment::SetLightOfScene() {
    auto* light = GameObjectTool::Find<Light>("Directional light");
    setLight(light);
    return light;
}

// Overwrites the stored defaults, so run it while the materials still have their authored shaders.
// After `ChangeBuildShaders` it would record the build shaders and lose the originals.
void GameEnvironment::NowShadersToDefaultShaders() {
    for (ChangeShader& change : changeShaders) {
        change.name = change.targetMaterial->name;
        change.defaultShader = change.targetMaterial->shader;
    }
}

void GameEnvironment::ApplyShaders(Shader ChangeShader::*shader) {
    for (ChangeShader& change : changeShaders) {
        // Refreshed even for entries that are not in use, because `SortChangeShaders` orders by
        // this copy and not by the material's own name.
        change.name = change.targetMaterial->name;
        if (change.use) change.targetMaterial->shader = change.*shader;
    }
}

void GameEnvironment::SortChangeShaders() {
    std::ranges::sort(changeShaders, {}, &ChangeShader::name);
}

void GameEnvironment::SortNoDiffuseTransparentMaterials() {
    // The projection reads through each pointer, so the list must hold no null entries.
    std::ranges::sort(noDiffuseTransparentMaterials, {}, &Material::name);
}

}  // namespace vantrel
