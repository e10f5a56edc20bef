/*
 * Registers the general components that are not tied to one screen: linkers, camera and view
 * helpers, authoring tools, sound objects and debug monitors. It touches nothing but the registry,
 * so it hooks up no events and sets no static state.
 */
#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/AuthoringComponents.h"
#include "foundation/tools/Billboard.h"
#include "foundation/tools/CameraController.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/Frame2D.h"
#include "foundation/tools/LensFlareHelper.h"
#include "foundation/tools/LetterboxController.h"
#include "foundation/tools/Linkers.h"
#include "foundation/tools/TouchRotationZoom.h"
#include "foundation/tools/TransformHelper.h"
#include "foundation/tools/ViewRotate.h"
#include "foundation/tools/debug/EventMonitor.h"
#include "foundation/tools/debug/PerformanceCheck.h"
#include "foundation/tools/debug/UI_PerformanceMonitor.h"

namespace vantrel {

void RegisterFoundation(Registry& registry) {
    registry.Add<GameObjectLinker, MonoBehaviourLinker, TransformHelper>();
    registry.Add<Billboard, CameraController, DistanceLOD, Frame2D, LensFlareHelper, LetterboxController,
                 TouchRotationZoom, ViewRotate>();
    registry
        .Add<AnimationCurveClipboard, BillboardCapture, HelmetCaptruePreshot, LightmappingManager, LightmappingTool,
             MapObjectGenerator, MapObjectPathGenerator, MapObjectReposition, MapPlaneObjectGenerator,
             MapPlaneObjectPathGenerator, MapTelephonePoleLineGenerator, MiniMapCaptruePreshot, MotorbikeCaptruePreshot,
             MotorbikePerformanceCheck, RandomObjectGenerator, RandomObjectTargetGenerator, RoadDataBuilder>();
    // This one is an asset with a path of its own, so it goes through AddAsset and not into the
    // lists of types around it.
    registry.AddAsset<HierarchyOrganizer>(HierarchyOrganizer::ASSET_PATH);
    registry.Add<AudioController, AudioObject>();
    // No condition guards the debug monitors, so authored files can name them in every build.
    registry.Add<EventMonitor, PerformanceCheck, UI_PerformanceMonitor>();
}

}  // namespace vantrel
