/*
 * Runs the shop's life and its stand, where a separate motorbike and rider show whatever is being
 * previewed. Starting hides the lobby's models, builds the stand and then fills the lists, and
 * leaving shows the lobby's models again. Each preview changes the model, notes its ID and
 * refreshes the list, whose rows compare themselves with that ID to place the selection mark. The
 * purchase code uses the same previews when the player chooses to use a new item.
 */
#include "screens/lobby/shop/UI_Shop.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/TransformTool.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

/// The tab button of the first panel.
constexpr int FIRST_TAB_BOTTOM = 2;
constexpr float LABEL_X_BESIDE_BADGE = 16;

void SetLobbyModelsShown(bool shown) {
    const GameData& gameData = GameData::instance();
    // Either model may be absent, so each is tested by itself.
    if (gameData.selectMotorbike()) gameData.selectMotorbike()->gameObject().SetActive(shown);
    if (gameData.selectRider()) gameData.selectRider()->gameObject().SetActive(shown);
}

int GearIDOf(const GameObject& row) {
    return row.GetComponentInParent<UI_Shop_UILinker>()->record<const GameObjectData>().ID;
}

}  // namespace

Color UI_Shop::GetMotorbikeClassColor(std::string_view class_) {
    // The order must match the numbers that ClassToInt gives, since its result is used as the
    // index unchecked.
    constexpr std::array COLORS{MOTORBIKE_C_CLASS_COLOR, MOTORBIKE_B_CLASS_COLOR, MOTORBIKE_A_CLASS_COLOR,
                                MOTORBIKE_S_CLASS_COLOR, MOTORBIKE_SS_CLASS_COLOR};
    return COLORS[GameTables::ClassToInt(class_)];
}

void UI_Shop::Describe(Fields& fields) {
    UI_Showroom::Describe(fields);
    fields.Handler("UI_OnMotorbikeSelectColorChangeClick", &UI_Shop::UI_OnMotorbikeSelectColorChangeClick);
    fields.Handler("UI_OnSuitSelectClick", &UI_Shop::UI_OnSuitSelectClick);
    fields.Handler("UI_OnHelmetSelectClick", &UI_Shop::UI_OnHelmetSelectClick);
    fields.Handler("UI_OnMotorbikeBuyClick", &UI_Shop::UI_OnMotorbikeBuyClick);
    fields.Handler("UI_OnSuitBuyClick", &UI_Shop::UI_OnSuitBuyClick);
    fields.Handler("UI_OnHelmetBuyClick", &UI_Shop::UI_OnHelmetBuyClick);
}

void UI_Shop::Created() {
    UI_Showroom::Created();
    ShowTopBar("SHOP");
}

void UI_Shop::Started() {
    UI_Showroom::Started();
    SetLobbyModelsShown(false);
    // Sets the three IDs of what is on the stand. The rows filled further down compare with them,
    // so this has to run before FillLists.
    BuildStand();
    for (Inside& inside : UI_insides) inside.Initialize(false);

    const GameData& gameData = GameData::instance();
    if (gameData.isNewMotorbikeProduct()) ShowNewBadge(MOTORBIKE_TAB);
    if (gameData.isNewSuitProduct()) ShowNewBadge(SUIT_TAB);
    if (gameData.isNewHelmetProduct()) ShowNewBadge(HELMET_TAB);
    FillLists();
    ShowInside(MOTORBIKE_TAB);
}

void UI_Shop::Destroyed() {
    // Shows whatever is selected by now, which may be a motorbike bought here and hidden by its
    // purchase.
    SetLobbyModelsShown(true);
}

void UI_Shop::ShowNewBadge(Tab tab) {
    // The panels' buttons start at place 2 in the bottom bar, so tab 1 has button 3.
    const Bottom& bottom = UI_bottoms[FIRST_TAB_BOTTOM + tab];
    bottom.newBadge->SetActive(true);
    TransformTool::LocalPositionX(bottom.label->transform(), LABEL_X_BESIDE_BADGE);
}

void UI_Shop::BuildStand() {
    GameData& gameData = GameData::instance();
    _suitID = gameData.selectPurchaseSuit()->ID;
    _helmetID = gameData.selectPurchaseHelmet()->ID;
    // The rider must exist before PutOnStand, which seats it on the motorbike.
    _rider = gameData.CreateRider(gameData.selectPurchaseRider()->ID, _suitID, _helmetID);
    // The first motorbike wears the tires that the player has fitted, while a preview wears the
    // model's default ones.
    PutOnStand(gameData.selectPurchaseMotorbike()->ID, gameData.selectPurchaseMotorbike()->tireID);
}

void UI_Shop::PutOnStand(int motorbikeID, int tireID) {
    // There is nothing to remove on the first call. Later calls replace the motorbike but keep the
    // rider, who is seated anew at the end.
    if (_motorbike) Destroy(&_motorbike->gameObject());
    _motorbikeID = motorbikeID;
    _motorbike = GameData::instance().CreateMotorbike(motorbikeID, tireID);
    _motorbike->InitializeShow(Vector3(0), Vector3(0), true);
    UI_Lobby::SetMotorbikeStand(*_motorbike, *motorbikeStand);
    _rider->InitializeShow(*_motorbike, RiderController::ShowType::IdleOnly);
}

void UI_Shop::UI_OnMotorbikeSelectColorChangeClick(GameObject& row) {
    MotorbikeSelectColorChange(*row.GetComponentInParent<UI_Shop_MotorbikeUILinker>(), true);
}

void UI_Shop::MotorbikeSelectColorChange(UI_Shop_MotorbikeUILinker& row, bool page) {
    // The first tap on a row puts its shown colour on the stand, and a further tap moves on to the
    // next colour. From the last page it wraps round: (2 + 1) % 3 = 0. Without `page` the colour
    // stays as it is.
    if (page && MotorbikeOnPage(row).ID == _motorbikeID) {
        int& shownPage = _motorbikePages[row.itemIndex];
        shownPage = (shownPage + 1) % UI_Shop_MotorbikeUILinker::PAGE_COUNT;
        RefreshMotorbikeItem(row);
    }
    PreviewMotorbike(MotorbikeOnPage(row));
}

void UI_Shop::PreviewMotorbike(const MotorbikeData& data) {
    // Keeps a purchase of the motorbike already on the stand from rebuilding it.
    if (data.ID == _motorbikeID) return;
    PutOnStand(data.ID, data.defaultTireID);
    // Refreshes the whole list, because the mark must also leave the row that had it.
    ListOf(MOTORBIKE_TAB).Refresh();
}

void UI_Shop::UI_OnSuitSelectClick(GameObject& row) {
    PreviewSuit(GearIDOf(row));
}

void UI_Shop::PreviewSuit(int ID) {
    GameData::SetSuitToRider(_rider, GameData::instance().CreateSuit(ID));
    // Set before the refresh, as the rows read it to place the mark.
    _suitID = ID;
    ListOf(SUIT_TAB).Refresh();
}

void UI_Shop::UI_OnHelmetSelectClick(GameObject& row) {
    PreviewHelmet(GearIDOf(row));
}

void UI_Shop::PreviewHelmet(int ID) {
    // Done while the rider's model still refers to the old helmet, before the new one is set.
    Destroy(_rider->modelOriginal->helmet.get());
    GameData::SetHelmetToRider(_rider, GameData::instance().CreateHelmet(ID));
    _helmetID = ID;
    ListOf(HELMET_TAB).Refresh();
}

}  // namespace vantrel
