/*
 * Lists the owned motorbikes, suits and helmets in three tabs and lets one of each be selected.
 * Started fills the tabs through SetUpTab, which gives each scroll list a function that fills a
 * row by its index. A click stores and saves the new index in GameData, then refreshes the list so
 * that the mark moves. The selected motorbike is also shown on the stand, with the rider on it.
 */
#include "screens/lobby/garage/UI_Garage.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Localization.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/garage/MotorbikeCard.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

// The clicked object may lie below the row, so the index is taken from the ItemRow found among its
// parents.
int ItemIndexOf(const GameObject& row) {
    return row.GetComponentInParent<ItemRow>()->itemIndex;
}

void MarkSelection(ItemRow& row, int selectedIndex) {
    const bool isSelected = row.itemIndex == selectedIndex;
    row.select->SetActive(isSelected);
    // The selected row's buttons are disabled, so it can't be selected a second time.
    row.imageButton->setIsEnabled(!isSelected);
    row.selectButton->setIsEnabled(!isSelected);
}

void FillMotorbikeRow(UI_Shop_MotorbikeUILinker& row) {
    const GameData& data = GameData::instance();
    MarkSelection(row, data.selectPurchaseMotorbikeIndex());
    MotorbikeCard::Fill(row, data.purchaseMotorbikes()[row.itemIndex], UI_Garage::IMAGE_HEIGHT,
                        MotorbikeCard::Values::Totals);
}

void FillGearRow(ItemRow& row, const GameObjectData& record, int selectedIndex) {
    MarkSelection(row, selectedIndex);
    row.title->setText(record.fullName());
    row.contents->setKey(record.contents1);
    row.ShowImage(record.preshotSpriteName, UI_Garage::IMAGE_HEIGHT);
}

void FillSuitRow(UI_Shop_UILinker& row) {
    const GameData& data = GameData::instance();
    // Two steps: the row's index finds the owned suit, and that suit's dataIndex finds its record
    // in the catalogue.
    FillGearRow(row, data.suitDatas[data.purchaseSuits()[row.itemIndex].dataIndex], data.selectPurchaseSuitIndex());
}

void FillHelmetRow(UI_Shop_UILinker& row) {
    const GameData& data = GameData::instance();
    FillGearRow(row, data.helmetDatas[data.purchaseHelmets()[row.itemIndex].dataIndex],
                data.selectPurchaseHelmetIndex());
}

}  // namespace

void UI_Garage::Describe(Fields& fields) {
    UI_Showroom::Describe(fields);
    fields.Handler("UI_OnMotorbikeSelectClick", &UI_Garage::UI_OnMotorbikeSelectClick);
    fields.Handler("UI_OnSuitSelectClick", &UI_Garage::UI_OnSuitSelectClick);
    fields.Handler("UI_OnHelmetSelectClick", &UI_Garage::UI_OnHelmetSelectClick);
}

void UI_Garage::Created() {
    UI_Showroom::Created();
    ShowTopBar("GARAGE");
}

template <class Row>
void UI_Garage::SetUpTab(Tab tab, const std::string& key, std::size_t count, int selectedIndex,
                         void (*fill)(Row&)) const {
    // The tabs use the last INSIDE_SIZE entries of UI_bottoms. If there were five bottoms and
    // three insides, tab 0 would label the bottom at index 2.
    UI_bottoms[BOTTOM_SIZE - INSIDE_SIZE + tab].label->setText(fmt::format("{} ({})", Localization::Get(key), count));
    // Passes the row before the selected one as the start: a selection of 4 gives 3, while 0 is
    // held at 0 by std::max.
    UI_insides[tab].uiScrollViewHelper->Initialize<Row>(static_cast<int>(count), fill, std::max(selectedIndex - 1, 0));
}

void UI_Garage::Started() {
    UI_Showroom::Started();
    ShowMotorbike();
    // Bottoms and insides are initialized before SetUpTab writes their labels and lists, and the
    // first tab is opened last.
    for (Bottom& bottom : UI_bottoms) bottom.Initialize(false);
    for (Inside& inside : UI_insides) inside.Initialize(false);

    const GameData& data = GameData::instance();
    SetUpTab(MOTORBIKE_TAB, "MOTORBIKE", data.purchaseMotorbikes().size(), data.selectPurchaseMotorbikeIndex(),
             FillMotorbikeRow);
    SetUpTab(SUIT_TAB, "SUIT", data.purchaseSuits().size(), data.selectPurchaseSuitIndex(), FillSuitRow);
    SetUpTab(HELMET_TAB, "HELMET", data.purchaseHelmets().size(), data.selectPurchaseHelmetIndex(), FillHelmetRow);
    ShowInside(MOTORBIKE_TAB);
}

void UI_Garage::ShowMotorbike() const {
    const GameData& data = GameData::instance();
    // Read from GameData on each call, so a selection must be stored there first. It is
    // dereferenced without a check, so there must be a selected motorbike.
    MotorbikeController& motorbike = *data.selectMotorbike();
    motorbike.InitializeShow(Vector3(0), Vector3(0), true);
    UI_Lobby::SetMotorbikeStand(motorbike, *motorbikeStand);
    // The rider comes after the motorbike, which it is given once that has been set up and put on
    // the stand.
    data.selectRider()->InitializeShow(motorbike, RiderController::ShowType::IdleOnly);
}

void UI_Garage::UI_OnMotorbikeSelectClick(GameObject& row) {
    GameData::instance().setSelectPurchaseMotorbikeIndex(ItemIndexOf(row));
    GameData::instance().SaveSelectPurchaseMotorbikeIndex();
    ShowMotorbike();
    // Filling the rows again runs MarkSelection, which frees the old row's buttons and disables
    // the new one's.
    UI_insides[MOTORBIKE_TAB].uiScrollViewHelper->Refresh();
}

// The same steps as for a motorbike but without ShowMotorbike, as the motorbike on the stand stays
// the same.
void UI_Garage::UI_OnSuitSelectClick(GameObject& row) {
    GameData::instance().setSelectPurchaseSuitIndex(ItemIndexOf(row));
    GameData::instance().SaveSelectPurchaseSuitIndex();
    UI_insides[SUIT_TAB].uiScrollViewHelper->Refresh();
}

void UI_Garage::UI_OnHelmetSelectClick(GameObject& row) {
    GameData::instance().setSelectPurchaseHelmetIndex(ItemIndexOf(row));
    GameData::instance().SaveSelectPurchaseHelmetIndex();
    UI_insides[HELMET_TAB].uiScrollViewHelper->Refresh();
}

}  // namespace vantrel
