#include "screens/lobby/shop/UI_Shop.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Light.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/TransformTool.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {
namespace {

/// The tab button of the first panel.
constexpr int FIRST_TAB_BOTTOM = 2;
constexpr float LABEL_X_BESIDE_BADGE = 16;

void SetLobbyModelsShown(bool shown) {
    const GameData& gameData = GameData::instance();
    if (gameData.selectMotorbike()) gameData.selectMotorbike()->gameObject().SetActive(shown);
    if (gameData.selectRider()) gameData.selectRider()->gameObject().SetActive(shown);
}

int GearIDOf(const GameObject& row) {
    return row.GetComponentInParent<UI_Shop_UILinker>()->record<const GameObjectData>().ID;
}

}  // namespace

void UI_Shop::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("light", light);
    fields.Add("cameraEffects", cameraEffects);
    fields.Add("audioID", audioID);
    fields.Add("motorbikeStand", motorbikeStand);
    fields.Add("UI_bottoms", UI_bottoms);
    fields.Add("UI_insides", UI_insides);
    fields.Handler("UI_OnMotorbikeClick", &UI_Shop::UI_OnMotorbikeClick);
    fields.Handler("UI_OnSuitClick", &UI_Shop::UI_OnSuitClick);
    fields.Handler("UI_OnHelmetClick", &UI_Shop::UI_OnHelmetClick);
    fields.Handler("UI_OnMotorbikeSelectColorChangeClick", &UI_Shop::UI_OnMotorbikeSelectColorChangeClick);
    fields.Handler("UI_OnSuitSelectClick", &UI_Shop::UI_OnSuitSelectClick);
    fields.Handler("UI_OnHelmetSelectClick", &UI_Shop::UI_OnHelmetSelectClick);
    fields.Handler("UI_OnMotorbikeBuyClick", &UI_Shop::UI_OnMotorbikeBuyClick);
    fields.Handler("UI_OnSuitBuyClick", &UI_Shop::UI_OnSuitBuyClick);
    fields.Handler("UI_OnHelmetBuyClick", &UI_Shop::UI_OnHelmetBuyClick);
}

void UI_Shop::Created() {
    UI_BasicMonitor::Created();
    // The bar is a part of this screen, and cannot outlive it.
    const auto back = [this] { OnBack(); };
    const auto quit = [this] { OnQuit(); };
    UI_Top::Show("SHOP", TITLE_FRAME_COLOR, back, quit, this, true);
}

void UI_Shop::Started() {
    UI_BasicMonitor::Started();
    GameEnvironment::instance().setLight(light);
    cameraEffects[0].Update();
    if (!audioID.empty()) _BGM = AudioController::instance()->Play(audioID, nullptr);
    SetLobbyModelsShown(false);
    BuildStand();
    for (Inside& inside : UI_insides) inside.Initialize(false);

    const GameData& gameData = GameData::instance();
    if (gameData.isNewMotorbikeProduct()) ShowNewBadge(MOTORBIKE_TAB);
    if (gameData.isNewSuitProduct()) ShowNewBadge(SUIT_TAB);
    if (gameData.isNewHelmetProduct()) ShowNewBadge(HELMET_TAB);
    FillLists();
    ShowInside(MOTORBIKE_TAB);
}

void UI_Shop::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    for (Inside& inside : UI_insides) inside.Update();
}

void UI_Shop::Destroyed() {
    SetLobbyModelsShown(true);
}

void UI_Shop::OnLeave() {
    UI_BasicMonitor::OnLeave();
    LobbyCameraEffect::instance()->setTouchRotation(false);
}

void UI_Shop::OnReturn() {
    UI_BasicMonitor::OnReturn();
    LobbyCameraEffect::instance()->setTouchRotation(true);
}

void UI_Shop::OnBack() {
    if (_inside == NO_TAB) return OnQuit();
    ShowInside(NO_TAB);
    UI_bottoms[0].uiToggle->setValue(true);
    LobbyCameraEffect::instance()->autoTouchRotationZoom->touchZoomRatio = 0;
}

void UI_Shop::OnQuit() {
    UI_Lobby::LoadLevel("Lobby", _BGM);
}

void UI_Shop::ShowInside(int index) {
    _inside = index;
    cameraEffects[index + 1].Update();
    for (int tab = 0; tab < INSIDE_SIZE; ++tab) UI_insides[tab].setShow(tab == index);
}

void UI_Shop::ShowNewBadge(Tab tab) {
    const Bottom& bottom = UI_bottoms[FIRST_TAB_BOTTOM + tab];
    bottom.newBadge->SetActive(true);
    TransformTool::LocalPositionX(bottom.label->transform(), LABEL_X_BESIDE_BADGE);
}

void UI_Shop::BuildStand() {
    GameData& gameData = GameData::instance();
    _suitID = gameData.selectPurchaseSuit()->ID;
    _helmetID = gameData.selectPurchaseHelmet()->ID;
    _rider = gameData.CreateRider(gameData.selectPurchaseRider()->ID, _suitID, _helmetID);
    PutOnStand(gameData.selectPurchaseMotorbike()->ID, gameData.selectPurchaseMotorbike()->tireID);
}

void UI_Shop::PutOnStand(int motorbikeID, int tireID) {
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
    if (page && MotorbikeOnPage(row).ID == _motorbikeID) {
        int& shownPage = _motorbikePages[row.itemIndex];
        shownPage = (shownPage + 1) % UI_Shop_MotorbikeUILinker::PAGE_COUNT;
        RefreshMotorbikeItem(row);
    }
    PreviewMotorbike(MotorbikeOnPage(row));
}

void UI_Shop::PreviewMotorbike(const MotorbikeData& data) {
    if (data.ID == _motorbikeID) return;
    PutOnStand(data.ID, data.defaultTireID);
    ListOf(MOTORBIKE_TAB).Refresh();
}

void UI_Shop::UI_OnSuitSelectClick(GameObject& row) {
    PreviewSuit(GearIDOf(row));
}

void UI_Shop::PreviewSuit(int ID) {
    GameData::SetSuitToRider(_rider, GameData::instance().CreateSuit(ID));
    _suitID = ID;
    ListOf(SUIT_TAB).Refresh();
}

void UI_Shop::UI_OnHelmetSelectClick(GameObject& row) {
    PreviewHelmet(GearIDOf(row));
}

void UI_Shop::PreviewHelmet(int ID) {
    Destroy(_rider->modelOriginal->helmet.get());
    GameData::SetHelmetToRider(_rider, GameData::instance().CreateHelmet(ID));
    _helmetID = ID;
    ListOf(HELMET_TAB).Refresh();
}

}  // namespace vantrel
