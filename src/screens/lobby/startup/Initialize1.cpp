/*
 * Installs the two shared managers from the scene's references, checks the tables and then
 * requests the next scene, in that order within one routine.
 */
#include "screens/lobby/startup/Initialize1.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "data/TableCheck.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "foundation/audio/AudioController.h"

namespace vantrel {
namespace {

constexpr float START_DELAY = 0.1f;

void RefuseFaultyTables(GameData& data) {
    const std::vector<std::string> errors = TableCheck::Errors(data);
    if (!errors.empty()) throw AssetError(fmt::format("The game's tables are faulty:\n{}", fmt::join(errors, "\n")));
}

}  // namespace

void Initialize1::Describe(Fields& fields) {
    fields.Add("audioController", audioController);
    fields.Add("gameData", gameData);
}

Routine Initialize1::Install() {
    co_await Seconds(START_DELAY);
    AudioController::AllocInstance(*audioController);
    GameData::AllocInstance(*gameData);
    // A throw here leaves the routine before `LoadAsync`, so the next scene is not requested with
    // faulty tables; all errors are joined into one message.
    RefuseFaultyTables(*gameData);
    Scenes::LoadAsync(NEXT_LOAD_LEVEL_NAME);
}

}  // namespace vantrel
