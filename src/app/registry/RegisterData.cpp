/*
 * Registers the game's data and settings, each asset under its own fixed path, and then sets up
 * the country flags and the leaderboards' player outside the registry. GameData is the exception
 * among the assets: its function ignores the path and asks for the one instance.
 */
#include "app/registry/Floors.h"
#include "data/Backup.h"
#include "data/CountryFlags.h"
#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GamePlaying.h"
#include "data/GameRealtimeManager.h"
#include "data/GameSetting.h"
#include "data/catalogue/SetupEnviroment.h"
#include "engine/assets/Registry.h"
#include "foundation/storage/IntegritySalts.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {

void RegisterData(Registry& registry) {
    registry.Add<GameRealtimeManager, SetupEnviroment>();

    registry.AddAsset<Backup>(Backup::ASSET_PATH);
    registry.AddAsset<GameEnvironment>(GameEnvironment::ASSET_PATH);
    registry.AddAsset<GamePlaying>(GamePlaying::ASSET_PATH);
    registry.AddAsset<GameSetting>(GameSetting::ASSET_PATH);
    registry.AddAsset<IntegritySalts>(IntegritySalts::ASSET_PATH);
    // The files in the folder of the same name are read as parts of the one asset.
    registry.AddAsset(GameData::ASSET_PATH, [](const std::string& /*path*/) { GameData::instance(); });

    CountryFlags::Provide();
    // The leaderboards are told here whose ID to use, by plain assignment to a static member.
    LeaderboardHelper::playerID = GameData::ID;
}

}  // namespace vantrel
