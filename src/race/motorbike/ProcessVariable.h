#pragma once

// What one step of a motorbike leaves for the next. A prefix names the step that owns the value: m_ move,
// g_ ground, f_ path probe, r_ road surface, rl_ wall, pt_ post step, sh_ suspension, mf_ muffler, bf_ backfire,
// w_ wheelie and ts_ skid marks.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "foundation/tools/RandomCheck.h"
#include "foundation/tools/Timers.h"
#include "foundation/tools/TrackedValues.h"
#include "foundation/tools/Vector3Raycast.h"
#include "race/motorbike/DriveState.h"

namespace vantrel {

class Material;
class MotorbikeController;
class Transform;

struct ProcessVariable {
    ProcessVariable();

    /// Starts a race. The gear speeds follow the motorbike's offset slots as they stand now.
    void Reset(const MotorbikeController& motorbike);

    float deltaTime = 0;

    float m_topSpeed = 0;
    float m_curveMaxAngle = 0;  ///< The largest turn angle that the grip allows, degrees.
    float m_tireLockElse = 1;   ///< 1 rolling .. 0 locked.
    Vector3 m_translateForwardTarget{0, 0, 1};
    Vector3 m_translateUpTarget{0, 1, 0};

    bool m_CVTSpinReady = true;
    bool m_CVTSpin = false;
    float m_CVTTopSpinTime = 0, m_CVTFadeSpinTime = 0;
    float m_CVTSpinTargetRatio = 0, m_CVTSpinRatio = 0;

    std::vector<float> m_changeGearSpeeds;  ///< Where each gear starts, km/h.
    int m_changeGearSpeedsLastIndex = 0;
    int m_gearPosition = 1;
    int m_DiffGearPosition = 0;
    bool m_changeGear = false;
    bool m_clutch = false;
    bool m_overRPM = false;
    RandomBoxCheck m_gearUpRandomCheck;
    float m_engineAudioRatio = 1;  ///< 1 on the ground .. 0 in the air.
    float m_engineAudioPitch = 0;

    Vector3Raycast g_v3rFrontWheel, g_v3rRearWheel;
    Vector3 g_right_y_zero{1, 0, 0};
    Vector3 g_shadowForward{0, 0, 1};
    float g_shadowDepth = 0;  ///< World height of the shadow.
    float g_shadowZAngle = 0;

    Vector3Raycast f_v3rForward;

    drive::FlagResistance r_roadResistance;  ///< The sum of all surfaces.
    float r_roadResistanceSubRoadCurb = 0;   ///< The sum of the three build-up ratios.
    TimeCount r_timeCount;
    float r_sign = 1;
    float r_wheelPosition = 0;  ///< Bounce of the wheels, metres.
    std::shared_ptr<Material> r_wheelMaterial;
    Color r_wheelColor{0};

    float rl_realtimeSinceStartup = 0;  ///< Game time of the last crash sound.

    Vector3 pt_baseShadowScale{1};
    Ref<Transform> pt_shadow, pt_leftHalfShadow, pt_rightHalfShadow;
    Quaternion pt_renderRotation{1, 0, 0, 0};

    float sh_position = 0;  ///< How far the body has sunk, metres.
    floatPingPong mf_xPingPong, mf_yPingPong;
    RandomBoxCheck bf_activateRandomCheck;
    float w_torque = 0, w_maxNowRatio = 0;
    float ts_brake = 0;
};

}  // namespace vantrel
