/*
 * Registers UI_AdminAudio and UI_AdminMotorbike, so that authored files can name them.
 */
#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "screens/lobby/admin/UI_AdminAudio.h"
#include "screens/lobby/admin/UI_AdminMotorbike.h"

namespace vantrel {

void RegisterAdminScreens(Registry& registry) {
    registry.Add<UI_AdminAudio, UI_AdminMotorbike>();
}

}  // namespace vantrel
