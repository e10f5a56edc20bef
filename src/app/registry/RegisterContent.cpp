#include "app/registry/Floors.h"

#include "content/circuit/CircuitBuilder.h"
#include "content/circuit/CircuitLayout.h"
#include "content/circuit/PlainCircuit.h"
#include "content/effects/EffectMeshes.h"
#include "content/sound/SoundLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/graphics/Mesh.h"

namespace vantrel {

void RegisterContent(Registry& registry) {
    registry.AddAsset<CircuitLayout>("Circuits/");
    registry.AddBuilder("Circuit", CircuitBuilder::Build);
    registry.AddBuilder("PlainCircuit", BuildPlainCircuit);
    Resources::Provide<Mesh>(EffectMeshes::PATH_PREFIX, EffectMeshes::Build);
    RegisterSoundLibrary(registry);
}

}  // namespace vantrel
