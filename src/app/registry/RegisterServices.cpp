#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "services/ads/AdvertHelper.h"

namespace vantrel {

void RegisterServices(Registry& registry) {
    registry.AddAsset<AdvertSettings>(AdvertSettings::ASSET_PATH);
}

}  // namespace vantrel
