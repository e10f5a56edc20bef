// Selections without models, until the motorbike and the rider can be built.

#include "data/GameData.h"

namespace vantrel {

void GameData::SetSuitToRider(RiderController*, GameObject*) {}
void GameData::SetHelmetToRider(RiderController*, GameObject*) {}
void GameData::setSelectPurchaseMotorbikeIndex(int index) {
    _motorbikes.Select(index);
}
void GameData::setSelectPurchaseRiderIndex(int index) {
    _riders.Select(index);
}
void GameData::DeactivateSelectedModels() {}

}  // namespace vantrel
