#pragma once

// The meshes and materials of a motorbike's showroom shadow, wheel dirt and lit brake light. All models share them.

namespace vantrel {

class MeshRenderer;

namespace MotorbikeEffects {

/// A soft shadow on the ground, about the middle of a motorbike with a wheel base of `SHADOW_WHEEL_BASE` metres.
void MakeShadow(MeshRenderer& renderer);
inline constexpr float SHADOW_WHEEL_BASE = 1.4f;

/// These two give only the material.
void MakeDirt(MeshRenderer& renderer);
void MakeLitBrakeLight(MeshRenderer& renderer);

}  // namespace MotorbikeEffects

}  // namespace vantrel
