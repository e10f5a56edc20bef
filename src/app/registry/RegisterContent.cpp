/*
 * Makes circuits, scenery, map names and sounds available to authored files. Types, builders and
 * file checks go to the registry that is passed in, while the finder of circuit pictures and the
 * maker of effect meshes go to the static SpriteAtlas and Resources.
 */
#include "app/registry/Floors.h"

#include "content/circuit/CircuitBuilder.h"
#include "content/circuit/CircuitLayout.h"
#include "content/effects/EffectMeshes.h"
#include "content/pictures/CircuitPictures.h"
#include "content/scenery/Barrier.h"
#include "content/scenery/CircuitScenery.h"
#include "content/scenery/MapName.h"
#include "content/sound/SoundLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/graphics/Mesh.h"

namespace vantrel {

void RegisterContent(Registry& registry) {
    registry.AddAsset<CircuitLayout>("Circuits/");
    // This name is the key in an authored line such as build: {Circuit: Circuits/Harbour}.
    registry.AddBuilder("Circuit", CircuitBuilder::Build);
    registry.Add<CircuitScenery>();
    registry.AddBuilder("MapName", BuildMapName);
    registry.AddAsset(Surface::FOLDER, CheckCatalogueFile<Surface>);
    registry.AddAsset(SceneryModel::FOLDER, CheckCatalogueFile<SceneryModel>);
    registry.AddAsset(Barrier::FOLDER, CheckCatalogueFile<Barrier>);
    SpriteAtlas::AddProvider(CircuitPictures::Find);
    Resources::Provide<Mesh>(EffectMeshes::PATH_PREFIX, EffectMeshes::Build);
    RegisterSoundLibrary(registry);
}

}  // namespace vantrel
