#pragma once

// The list of everything that authored files may name, a file for each part of the game.

namespace vantrel {

class Registry;

void RegisterEngine(Registry& registry);
void RegisterWidgets(Registry& registry);
void RegisterFoundation(Registry& registry);
void RegisterServices(Registry& registry);
void RegisterData(Registry& registry);
void RegisterRace(Registry& registry);
void RegisterLobbyScreens(Registry& registry);
void RegisterShopScreens(Registry& registry);
void RegisterRaceScreens(Registry& registry);
void RegisterAdminScreens(Registry& registry);
void RegisterContent(Registry& registry);
void RegisterModels(Registry& registry);

}  // namespace vantrel
