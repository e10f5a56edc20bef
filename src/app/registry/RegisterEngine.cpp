/*
 * Registers the engine's components for animation, physics, drawing and sound, along with its
 * materials. A new engine component has to join one of these lists before an authored file can
 * name it.
 */
#include "app/registry/Floors.h"

#include "engine/animation/Animation.h"
#include "engine/animation/CameraPathAnimator.h"
#include "engine/assets/Registry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/StaticBatch.h"
#include "engine/graphics/VideoPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"

namespace vantrel {

void RegisterEngine(Registry& registry) {
    registry.Add<Animation, CameraPathAnimator>();
    registry.Add<BoxCollider, MeshCollider, Rigidbody>();
    registry.Add<Camera, Light, SceneAtmosphere, Bloom, Blur, FlareLayer, LensFlare>();
    registry.Add<MeshRenderer, SkinnedMeshRenderer, ParticleSystem, StaticBatch, VideoPlayer>();
    // The path ends in a slash because it stands for a folder of materials, where the ASSET_PATH
    // constants elsewhere stand for one asset.
    registry.AddAsset<Material>("Materials/");
    registry.Add<AudioListener, AudioSource>();
}

}  // namespace vantrel
