#include "support/RaceTest.h"

#include "race/input/InputController.h"

namespace vantrel {

void RaceTest::StartOnProvingGround(const std::string& extras, const std::string& class_) {
    // Scenes are kept by path for the whole process, so each ground has a name of its own.
    static int grounds = 0;
    const std::string mapName = "Proving Ground " + std::to_string(++grounds);
    WriteAsset("Scenes/InGame - " + mapName + ".yaml", R"(
template: Prefab/Race/Stage
children:
  Manager:
    InGameManager: {mapName: )" + mapName + R"(, motorbikeStartPosition: .}
  Asphalt:
    layer: 11
    BoxCollider: {center: [0, -0.5, 0], size: [9000, 1, 9000]}
)" + extras);
    race.emplace(TrialRace::Options{.mapName = mapName, .class_ = class_, .computerRidesPlayer = false});
    race->player().input->onInput.Clear();
    rider().setAcceleratorBrake(0);
    race->Start();
}

}  // namespace vantrel
