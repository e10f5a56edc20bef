// The rows of the three lists. The catalogue holds a model's three colours one after another, and a row pages through
// them.
#include "screens/lobby/shop/UI_Shop.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/TransformTool.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

// The marker table below is written out for three pages, so a change of this count needs new
// positions there.
constexpr int PAGE_COUNT = UI_Shop_MotorbikeUILinker::PAGE_COUNT;
/// For each page, where the markers stand.
constexpr float PAGE_MARKER_X[PAGE_COUNT][PAGE_COUNT] = {{-16, 0, 16}, {0, -16, 16}, {16, -16, 0}};

/// Where a motorbike's texts begin, beside its badge.
float TextX(const MotorbikeData& data) {
    // The texts move right to make room: 52 units for one badge, from -285 to -233, and 20 more
    // for the second, to -213.
    if (data.newProduct && data.hitProduct) return -213;
    return data.newProduct || data.hitProduct ? -233 : -285;
}

// Only the two tire captions are translated. The engine and tire types are shown as the catalogue
// has them.
std::string PartsText(const MotorbikeData& data) {
    return data.engineType + "  " + Localization::Get("Front Tire") + " " + data.frontTireType + "  " +
           Localization::Get("Rear Tire") + " " + data.rearTireType;
}

void ShowBar(Slider& bar, Label& label, float value, float maximum) {
    bar.setValue(value / maximum);
    label.setText(SingleTool::ToStringN_(value));
}

void ShowPerformance(UI_Shop_MotorbikeUILinker& row, const MotorbikeData& data) {
    // Speed does not go through ShowBar because its text depends on the player's unit. The bar is
    // filled from the unconverted speed, so it looks the same in either unit.
    row.speed->setValue(data.speed / UI_Shop::MAX_SPEED);
    row.speedValue->setText(GameEnvironment::ToLocalizeSpeedString(data.speed, false));
    row.speedUnit->setText(GameEnvironment::localizeSpeedUnit());
    ShowBar(*row.torque, *row.torqueValue, data.torque, UI_Shop::MAX_TORQUE);
    // The label shows the divided curve too, not the catalogue's raw number.
    ShowBar(*row.curve, *row.curveValue, data.curve / UI_Shop::SHOW_CURVE_DIV, UI_Shop::MAX_CURVE);
    ShowBar(*row.brake, *row.brakeValue, data.brake, UI_Shop::MAX_BRAKE);
}

void SetGearItem(UI_Shop_UILinker& row, const GameObjectData& data, bool isOwned) {
    // The select and buy handlers find the tapped item through this pointer, so the row must have
    // it before it can be used.
    row.data = &data;
    row.title->setText(data.fullName());
    row.contents->setText(Localization::Get(data.contents1));
    row.ShowForSale(data, isOwned);
}

}  // namespace

UIScrollViewHelper& UI_Shop::ListOf(Tab tab) const {
    return *UI_insides[tab].uiScrollViewHelper;
}

void UI_Shop::FillLists() {
    const GameData& gameData = GameData::instance();
    // One entry for each model, all starting at the first colour: 30 motorbikes make 10 rows. This
    // has to come before the lists are initialised, since filling a row reads its page. The
    // division assumes that every model has its full set of colours.
    _motorbikePages.assign(gameData.motorbikeDatas.size() / PAGE_COUNT, 0);
    const auto setMotorbikeItem = [this](UI_Shop_MotorbikeUILinker& row) { SetMotorbikeItem(row); };
    const auto setSuitItem = [this](UI_Shop_UILinker& row) { SetSuitItem(row); };
    const auto setHelmetItem = [this](UI_Shop_UILinker& row) { SetHelmetItem(row); };
    ListOf(MOTORBIKE_TAB).Initialize<UI_Shop_MotorbikeUILinker>(std::ssize(_motorbikePages), setMotorbikeItem);
    ListOf(SUIT_TAB).Initialize<UI_Shop_UILinker>(std::ssize(gameData.suitDatas), setSuitItem);
    ListOf(HELMET_TAB).Initialize<UI_Shop_UILinker>(std::ssize(gameData.platformHelmetDatas), setHelmetItem);
}

const MotorbikeData& UI_Shop::MotorbikeOnPage(const UI_Shop_MotorbikeUILinker& row) const {
    // Row 4 on page 2 is entry 4 * 3 + 2 = 14.
    return GameData::instance().motorbikeDatas[row.itemIndex * PAGE_COUNT + _motorbikePages[row.itemIndex]];
}

void UI_Shop::SetMotorbikeItem(UI_Shop_MotorbikeUILinker& row) const {
    // The name, parts, class and performance are taken from the model's first colour and stay the
    // same on each page. What differs by colour is left to RefreshMotorbikeItem.
    const MotorbikeData& model = GameData::instance().motorbikeDatas[row.itemIndex * PAGE_COUNT];
    row.title->setText(model.companyModelName());
    row.contents->setText(PartsText(model));
    row.ShowClass(model.class_);
    ShowPerformance(row, model);
    RefreshMotorbikeItem(row);
}

// Also called alone when a row is paged, so whatever depends on the shown colour has to be set
// here and not in SetMotorbikeItem.
void UI_Shop::RefreshMotorbikeItem(UI_Shop_MotorbikeUILinker& row) const {
    const MotorbikeData& data = MotorbikeOnPage(row);
    row.ShowForSale(data, GameData::instance().ContainsPurchaseMotorbike(data.ID));
    // The mark follows the motorbike on the stand, not the one the player has selected, and only
    // shows while the row is on that very colour.
    row.select->SetActive(data.ID == _motorbikeID);
    TransformTool::LocalPositionX(row.title->transform(), TextX(data));
    TransformTool::LocalPositionX(row.contents->transform(), TextX(data));
    const int page = _motorbikePages[row.itemIndex];
    for (int marker = 0; marker < PAGE_COUNT; ++marker) {
        // On page 1 the markers stand at 0, -16 and 16.
        TransformTool::LocalPositionX(*row.pageNumbers[marker], PAGE_MARKER_X[page][marker]);
    }
    // Comes after ShowForSale, so the button ends up hidden whatever that call did with it. A row
    // may have no such button.
    if (row.advertiseButton) row.advertiseButton->gameObject().SetActive(false);
}

void UI_Shop::SetSuitItem(UI_Shop_UILinker& row) const {
    const SuitData& suit = GameData::instance().suitDatas[row.itemIndex];
    SetGearItem(row, suit, GameData::instance().ContainsPurchaseSuit(suit.ID));
    row.select->SetActive(suit.ID == _suitID);
}

void UI_Shop::SetHelmetItem(UI_Shop_UILinker& row) const {
    // This list holds pointers, unlike the suits, and the row's index is a place in it, not a
    // helmet ID.
    const HelmetData& helmet = *GameData::instance().platformHelmetDatas[row.itemIndex];
    SetGearItem(row, helmet, GameData::instance().ContainsPurchaseHelmet(helmet.ID));
    row.select->SetActive(helmet.ID == _helmetID);
}

}  // namespace vantrel
