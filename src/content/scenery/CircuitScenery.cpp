/*
 * Sets the sky and the sunlight when the component is created, and builds the circuit's
 * surroundings once, as soon as there is a graphics device. Started and the renderer's Prepare
 * both lead to Build, whichever comes first. Build gathers road, barriers, models and land in one
 * SceneryMeshes, works out the shadows on the way, and then has renderers made from it.
 */
#include "content/scenery/CircuitScenery.h"

#include "content/scenery/Barriers.h"
#include "content/scenery/Mountains.h"
#include "content/scenery/Placement.h"
#include "content/scenery/RoadPaint.h"
#include "content/scenery/RoadShade.h"
#include "content/scenery/Roadway.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/ShadowMap.h"
#include "content/scenery/StartLights.h"
#include "content/scenery/Terrain.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "foundation/tools/LensFlareHelper.h"

namespace vantrel {
namespace {

constexpr float FLARE_DISTANCE = 30;
constexpr float LAND_SHADE_CELL = 2.5f;
constexpr Vector3 LAND_SHADE_MARGIN{200, 10, 200};

}  // namespace

void CircuitScenery::Describe(Fields& fields) {
    fields.Add("circuit", circuit);
    fields.Add("light", light);
    fields.Optional("lensFlare", lensFlare);
}

void CircuitScenery::Created() {
    const CircuitLook& look = CircuitLook::Of(*circuit);
    gameObject().AddComponent<SceneAtmosphere>().atmosphere = look.sky;
    // The light shines along its forward axis, so it is turned to look away from the sun.
    light->transform().setRotation(LookRotation(-look.sun.direction()));
    light->color = look.sun.color;
    light->intensity = look.sun.intensity;
    if (lensFlare) lensFlare->offset = look.sun.direction() * FLARE_DISTANCE;
}

void CircuitScenery::Started() {
    Prepare();
}

void CircuitScenery::Prepare() {
    // Without a device _built stays false, so a later call can still build.
    if (Graphics::hasDevice()) Build();
}

void CircuitScenery::Build() {
    // The flag is set before the work, so a call after a build that threw does nothing either.
    if (std::exchange(_built, true)) return;
    const CircuitLook& look = CircuitLook::Of(*circuit);
    const Roadway roadway(*circuit, look);
    const Terrain terrain(*circuit, look);

    SceneryMeshes meshes;
    roadway.AddTo(meshes);
    AddRoadPaint(meshes, roadway, look);
    AddBarriers(meshes, roadway, look);
    PlaceModels(meshes, *circuit, look, terrain);
    meshes.PaintSurfaces();
    AddMountains(gameObject(), *circuit, look);

    // The casters are made while the meshes hold the road, barriers and models but not yet the
    // land, which is given their shadows below. The mountains go straight to the object and are
    // not among them.
    const ShadowCasters casters(meshes, look.sun.direction());
    const Bounds surroundings{circuit->bounds().min - LAND_SHADE_MARGIN, circuit->bounds().max + LAND_SHADE_MARGIN};
    terrain.AddTo(meshes, ShadowMap(casters, surroundings, LAND_SHADE_CELL));
    AddRoadShade(gameObject(), roadway, look, meshes, casters);
    meshes.AddRenderers(gameObject(), look.haze);
    StartLights::AddTo(gameObject(), SpanAt(*circuit, 0), look.haze);
}

}  // namespace vantrel
