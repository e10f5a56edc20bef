#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Curve.h"
#include "foundation/tools/EasyScriptableObject.h"
#include "foundation/tools/ScreenTool.h"

namespace vantrel {

class Light;
class Material;
enum class Shader;

/// The tuning that all races share, the unit conversions with their texts, and the tint of unlit materials.
class GameEnvironment : public EasyScriptableObject<GameEnvironment> {
public:
    struct Motorbike {
        float physicsRaycastGroundCheckGap = 0.01f;  ///< metres
        Curve neutralRPMTurnOffFadeGraph;            ///< tire slip over the launch, both 0..1
        Curve beginLeanAngleRatioGraph;              ///< share of the full lean over km/h
        float xAngleOnFly = 20;                      ///< degrees that the nose drops to in the air
        float xAngleOnFlyFade = 2;
        float moveResistance = 0.1f;
        float moveResistanceMinForce = 5;
        float angleMoveResistance = 0.01f;
        float torqueResistance = 9.943182f;       ///< percent of the torque lost for each 100 km/h
        float brakeTorqueResistance = 1.088701f;  ///< percent of the braking lost for each 100 km/h
        float translateVectorFadeTime = 0.1f;     ///< seconds
        float gravityToSuspensionHeightForce = 0.05f;
        float rednerPositionFadeTime = 0.01f;  ///< seconds
        float renderRotationFadeTime = 0.01f;  ///< seconds
        Curve roadLimitCrashAudioVolumeGraph;  ///< volume over the km/h lost to a wall
        TemplatePath AIController;
        TemplatePath userInputControllerPath;
        TemplatePath halfShadow;
        std::vector<TemplatePath> effects;

        void Describe(Fields& fields);
    };

    struct Rider {
        float motionFade = 14;
        Curve breathGraph;  ///< degrees of the spine's bend over the 3 seconds of a breath

        void Describe(Fields& fields);
    };

    /// A material that has one shader while it is authored and another in a build.
    struct ChangeShader {
        std::string name;
        bool use = true;
        std::shared_ptr<Material> targetMaterial;
        Shader defaultShader{};
        Shader buildShader{};

        void Describe(Fields& fields);
    };

    static constexpr const char* ASSET_PATH = "Prefab/Manager/GameEnvironment";
    static constexpr int TARGET_RESOLUTION_WIDTH = ScreenTool::LAYOUT_WIDTH;
    static constexpr int TARGET_RESOLUTION_HEIGHT = ScreenTool::LAYOUT_HEIGHT;

    float gravityAcceleration = 9.81f;  ///< m/s²
    float KPH_To_msec = 3.6f;
    float physicsRaycastGap = 0.001f;  ///< metres
    float shadowDepth = 10;            ///< metres
    float shadowHeight = 0.02f;        ///< metres above the ground
    Motorbike motorbike;
    Rider rider;
    std::vector<ChangeShader> changeShaders;
    std::vector<std::shared_ptr<Material>> noDiffuseTransparentMaterials;

    static GameEnvironment& instance() { return CachedInstance(); }
    void Describe(Fields& fields);

    float KPH_to_msec(float kph) const { return kph / KPH_To_msec; }
    static float fkm_to_mile(float km) { return km * MILES_PER_KM; }
    static double km_to_mile(double km) { return km * MILES_PER_KM; }
    /// Metres; 0 when the target is no slower.
    float GetBrakingDistance(float now_kmh, float target_kmh, float brakeTorque) const;
    float GravityToMotorbikeSuspensionHeightForce(float gravity, float speed) const;

    /// "KPH" or "MPH", as the settings say.
    static std::string localizeSpeedUnit();
    static std::string ToLocalizeSpeedString(double KPH, bool unit);
    static std::string ToLocalizeDistanceString(double meter, double divUnit, bool unit);

    /// Tints `noDiffuseTransparentMaterials` with the light. Null changes nothing.
    void setLight(const Light* light);
    Light* SetLightOfScene();

    void NowShadersToDefaultShaders();
    void ChangeDefaultShaders() { ApplyShaders(&ChangeShader::defaultShader); }
    void ChangeBuildShaders() { ApplyShaders(&ChangeShader::buildShader); }
    void SortChangeShaders();
    void SortNoDiffuseTransparentMaterials();

private:
    static constexpr float MILES_PER_KM = 0.621371f;

    void ApplyShaders(Shader ChangeShader::*shader);
};

}  // namespace vantrel
