/*
 * Registers the views of the local adverts and game service, with two assets at fixed paths: the
 * advert settings and the service's listing.
 */
#include "app/registry/Floors.h"

#include "desktop/services/LocalAdverts.h"
#include "desktop/services/LocalGameService.h"
#include "desktop/services/ServiceViews.h"
#include "engine/assets/Registry.h"
#include "services/ads/AdvertHelper.h"

namespace vantrel {

void RegisterServices(Registry& registry) {
    registry.AddAsset<AdvertSettings>(AdvertSettings::ASSET_PATH);
    registry.Add<AdvertCard, ServiceFileView, ServiceListView, SignInBanner>();
    registry.AddAsset<GameServiceListing>(GameServiceListing::ASSET_PATH);
}

}  // namespace vantrel
