/*
 * Passes the one registry through the registration functions of the floors, from the engine up to
 * the screens, the content and the models.
 */
#include "app/Game.h"

#include <utility>

#include "app/registry/Floors.h"
#include "engine/assets/Registry.h"

namespace vantrel {

void RegisterGame() {
    static bool isRegistered = false;
    // The flag goes up before the work, so a call made during the registration returns too.
    if (std::exchange(isRegistered, true)) return;

    Registry& registry = Registry::instance();
    RegisterEngine(registry);
    RegisterWidgets(registry);
    RegisterFoundation(registry);
    RegisterServices(registry);
    RegisterData(registry);
    RegisterRace(registry);
    RegisterLobbyScreens(registry);
    RegisterShopScreens(registry);
    RegisterRaceScreens(registry);
    RegisterAdminScreens(registry);
    RegisterContent(registry);
    RegisterModels(registry);
}

}  // namespace vantrel
