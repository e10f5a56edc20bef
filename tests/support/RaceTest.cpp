#include "support/RaceTest.h"

#include "race/input/InputController.h"

namespace vantrel {

void RaceTest::StartOnProvingGround(const std::string& extras, const std::string& class_) {
    WriteAsset("Scenes/InGame - Proving Ground.yaml", R"(
template: Prefab/Race/Stage
children:
  Manager:
    InGameManager: {mapName: Proving Ground, motorbikeStartPosition: .}
  Asphalt:
    layer: 11
    BoxCollider: {center: [0, -0.5, 0], size: [9000, 1, 9000]}
)" + extras);
    race.emplace(TrialRace::Options{.mapName = "Proving Ground", .class_ = class_, .computerRidesPlayer = false});
    race->player().input->onInput.Clear();
    rider().setAcceleratorBrake(0);
    race->Start();
}

}  // namespace vantrel
