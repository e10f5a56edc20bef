// The operations of the game's data that build motorbikes and riders, or reach into them.

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "data/TableCheck.h"
#include "engine/graphics/Renderer.h"
#include "foundation/tools/GameObjectTool.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"

namespace vantrel {
namespace {

/// A copy of the record's template that knows its record. Null when there is no record or no template.
template <class Controller, class Record>
Controller* Build(const Record* record) {
    if (!record) return nullptr;
    auto* controller = GameObjectTool::InstantiateResources<Controller>(record->itemTemplate, false);
    // The copy refers to the table's record, so that code such as AddAdminMotorbike can read the
    // record later.
    if (controller) controller->data = record;
    return controller;
}

/// Empty when the gears will do.
std::string GearError(const MotorbikeController& motorbike, const MotorbikeData& record) {
    // Returns the text instead of throwing, so that BuildMotorbike can throw it while
    // TemplateErrors collects it with the others.
    if (motorbike.changeGearSpeedRatios.size() >= 2) return {};
    return "the template '" + record.itemTemplate + "' needs at least two gears";
}

MotorbikeController* BuildMotorbike(const MotorbikeData* record) {
    auto* motorbike = Build<MotorbikeController>(record);
    if (!motorbike) return nullptr;
    // The game's start loads no template that it does not need, so each is checked as it is first used.
    if (const std::string error = GearError(*motorbike, *record); !error.empty()) throw AssetError(error);
    // From here the record's numbers replace those that came with the template.
    motorbike->speed.top = record->speed;
    motorbike->torque = record->torque;
    motorbike->curveResistance = record->curve;
    motorbike->brakeTorque = record->brake;
    return motorbike;
}

void Dress(RiderController* rider, GameObject* suit, GameObject* helmet) {
    // Any of the three may be null: both setters leave things as they are when either argument is
    // null.
    GameData::SetSuitToRider(rider, suit);
    GameData::SetHelmetToRider(rider, helmet);
}

void CopyMaterial(const GameObject& from, Renderer* to) {
    const auto* source = from.GetComponent<Renderer>();
    // Shares the material rather than copying it, so both renderers use the same one. Without a
    // renderer on either side the target keeps what it has.
    if (source && to) to->setSharedMaterial(source->sharedMaterial());
}

GameObject* ObjectOf(const Component* component) {
    return component ? &component->gameObject() : nullptr;
}

template <class Needed, class Table>
void RequireComponent(const Table& table, std::vector<std::string>& errors) {
    for (const GameObjectData& record : table) {
        if (GameObjectTool::ComponentOf<Needed>(record.LoadTemplate())) continue;
        errors.push_back("the template '" + record.itemTemplate + "' has no " + std::string(TypeName<Needed>()));
    }
}

}  // namespace

MotorbikeController* GameData::CreateMotorbike(int ID) const {
    return BuildMotorbike(GetMotorbikeData(ID));
}

MotorbikeController* GameData::CreateMotorbike(int ID, int tireID) const {
    MotorbikeController* motorbike = CreateMotorbike(ID);
    SetTireToMotorbike(motorbike, CreateTire(tireID));
    return motorbike;
}

MotorbikeController* GameData::CreateRandomMotorbike(std::string_view class_) const {
    MotorbikeController* motorbike = BuildMotorbike(GetRandomMotorbikeData(class_));
    // The test is needed because the record is read through `motorbike->data`, which Build has set
    // by then.
    if (motorbike) SetTireToMotorbike(motorbike, CreateRandomTire(*motorbike->data));
    return motorbike;
}

RiderController* GameData::CreateRider(int ID) const {
    return Build<RiderController>(GetRiderData(ID));
}

RiderController* GameData::CreateRider(int riderID, int suitID, int helmetID) const {
    RiderController* rider = CreateRider(riderID);
    // Tested before the arguments are evaluated, so without a rider no suit or helmet is created.
    if (rider) Dress(rider, CreateSuit(suitID), CreateHelmet(helmetID));
    return rider;
}

RiderController* GameData::CreateRandomRider() const {
    // Draws a position in the table and then takes that record's ID, since CreateRider expects an
    // ID. The upper end of the range is exclusive, so the size itself is not drawn.
    return CreateRider(riderDatas.at(Random::Range(0, static_cast<int>(riderDatas.size()))).ID);
}

RiderController* GameData::CreateRandomRiderSuitHelmet() const {
    RiderController* rider = CreateRandomRider();
    if (rider) Dress(rider, CreateRandomSuit(), CreateRandomHelmet());
    return rider;
}

void GameData::SetTireToMotorbike(MotorbikeController* motorbike, GameObject* tire) {
    if (!motorbike || !tire) return;
    // The tire object only lends its material to the wheels; it is not attached to the motorbike.
    for (Renderer* renderer : motorbike->modelOriginal->frontTires) CopyMaterial(*tire, renderer);
    for (Renderer* renderer : motorbike->modelOriginal->rearTires) CopyMaterial(*tire, renderer);
}

void GameData::SetSuitToRider(RiderController* rider, GameObject* suit) {
    if (rider && suit) CopyMaterial(*suit, rider->modelOriginal->suit->GetComponent<Renderer>());
}

void GameData::SetHelmetToRider(RiderController* rider, GameObject* helmet) {
    if (!rider || !helmet) return;
    // Unlike a suit or a tire, the helmet object itself becomes part of the rider: it hangs under
    // helmetPosition, so destroying the rider destroys it too.
    rider->modelOriginal->helmet = helmet;
    Transform& mounted = helmet->transform();
    mounted.SetParent(rider->modelOriginal->helmetPosition, false);
    mounted.setLocalPosition({0, 0, 0});
    mounted.setLocalRotation({});
    mounted.setLocalScale({1, 1, 1});
    helmet->SetLayerOfTree(rider->gameObject().layer());
}

void GameData::setSelectPurchaseMotorbikeIndex(int index) {
    if (index == _motorbikes.index()) return;
    Destroy(ObjectOf(_selectMotorbike));
    const PurchaseMotorbike* purchase = _motorbikes.Select(index);
    _selectMotorbike = purchase ? CreateMotorbike(purchase->ID, purchase->tireID) : nullptr;
    if (_selectMotorbike) {
        DontDestroyOnLoad(_selectMotorbike->gameObject());
    } else {
        // Without a model the selection goes back to none, so that index and model agree and a
        // later call with the index that failed tries again.
        _motorbikes.Select(-1);
    }
}

void GameData::setSelectPurchaseRiderIndex(int index) {
    if (index == _riders.index()) return;
    // The previous rider is destroyed last because the selected helmet hangs on it. Dress first
    // moves the helmet to the new rider; destroyed earlier, the old one would take the helmet
    // along.
    GameObject* previous = ObjectOf(_selectRider);
    const PurchaseRider* purchase = _riders.Select(index);
    _selectRider = purchase ? CreateRider(purchase->ID) : nullptr;
    if (_selectRider) {
        DontDestroyOnLoad(_selectRider->gameObject());
        Dress(_selectRider, _selectSuit, _selectHelmet);
    } else if (purchase) {
        // A purchase whose rider cannot be built clears the suit and helmet selections as well.
        _riders.Select(-1);
        setSelectPurchaseSuitIndex(-1);
        setSelectPurchaseHelmetIndex(-1);
    }
    Destroy(previous);
}

void GameData::DeactivateSelectedModels() {
    // Only the active flag changes; the selections and their objects stay.
    for (GameObject* model : {ObjectOf(_selectMotorbike), ObjectOf(_selectRider), selectSuit(), selectHelmet()}) {
        if (model) model->SetActive(false);
    }
}

void GameSetting::AddAdminMotorbike(MotorbikeController& motorbike) {
    const AdminMotorbike* offsets = motorbike.data ? FindAdminMotorbike(motorbike.data->companyModelName()) : nullptr;
    if (!offsets) return;
    // The amounts are added, so a second call for the same motorbike counts them twice. They go to
    // the first set of offsets, while AIController::FollowUser overwrites the second.
    motorbike.speed.topOffset1 += offsets->speed;
    motorbike.torqueOffset1 += offsets->torque;
    motorbike.curveResistanceOffset1 += offsets->curve * MotorbikeData::SHOW_CURVE_DIV;
    motorbike.brakeTorqueOffset1 += offsets->brake;
}

std::vector<std::string> TableCheck::TemplateErrors(const GameData& data) {
    std::vector<std::string> errors;
    RequireComponent<MotorbikeController>(data.motorbikeDatas, errors);
    RequireComponent<RiderController>(data.riderDatas, errors);
    RequireComponent<Renderer>(data.suitDatas, errors);
    RequireComponent<Renderer>(data.tireDatas, errors);
    for (const MotorbikeData& record : data.motorbikeDatas) {
        const auto* motorbike = GameObjectTool::ComponentOf<MotorbikeController>(record.LoadTemplate());
        // A template without the controller has been reported by the check above, so it adds no
        // second error here.
        const std::string error = motorbike ? GearError(*motorbike, record) : "";
        if (!error.empty()) errors.push_back(error);
    }
    return errors;
}

}  // namespace vantrel
