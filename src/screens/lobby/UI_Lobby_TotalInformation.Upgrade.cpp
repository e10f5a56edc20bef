// The upgrade tab, and the rule of upgrading.
#include <fmt/format.h>

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/audio/AudioController.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UISectionSlider.h"
#include "screens/lobby/UI_Lobby_TotalInformation.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseUpgradePiece.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {
namespace {

// Member pointers let one purchase routine serve every kind. `pieces` and `addLevel` apply to
// GameData, while `level` is read from the selected motorbike.
struct UpgradeKind {
    const char* eventName;
    intItemData GameData::*pieces;
    int PurchaseMotorbike::*level;
    void (GameData::*addLevel)(int);
};

// The entries are looked up by `MotorbikeRating::Kind`, so their order must follow it. Two swapped
// entries would charge for one kind and raise another.
constexpr std::array<UpgradeKind, MotorbikeRating::KIND_COUNT> UPGRADE_KINDS = {{
    {"speed", &GameData::upgradeSpeedPiece, &PurchaseMotorbike::upgradeSpeedLevel, &GameData::AddUpgradeSpeedLevel},
    {"torque", &GameData::upgradeTorquePiece, &PurchaseMotorbike::upgradeTorqueLevel, &GameData::AddUpgradeTorqueLevel},
    {"curve", &GameData::upgradeCurvePiece, &PurchaseMotorbike::upgradeCurveLevel, &GameData::AddUpgradeCurveLevel},
    {"brake", &GameData::upgradeBrakePiece, &PurchaseMotorbike::upgradeBrakeLevel, &GameData::AddUpgradeBrakeLevel},
}};

// The purchase screen opens from the dialog's callback and not at once, so the player is told the
// reason first.
template <class PurchaseScreen>
void TellShortage(const char* text) {
    Dialogs::Tell(text, [] { UI::Show<PurchaseScreen>(); });
}

// Checks nothing itself: UpgradeProcess must already have made sure that the level is below the
// top and that pieces and coins suffice. Payment is a negative Add, so a price of 3 pieces adds
// -3.
void Buy(const UpgradeKind& kind, const MotorbikeData::UpgradeRequired& price) {
    GameData& data = GameData::instance();
    AnalysisHelper::instance().LogRetention(fmt::format("use_piece_upgrade_{}", kind.eventName));
    AnalysisHelper::instance().LogRetention(fmt::format("use_coin_upgrade_{}", kind.eventName));
    (data.*kind.pieces).Add(-price.piece);
    data.coin.Add(-price.coin);
    (data.*kind.addLevel)(1);

    // Read after the level has been raised, so the test below sees the new level. With 5 steps,
    // going from level 4 to 5 reports the full upgrade.
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    const std::string& class_ = motorbike.data->class_;
    data.SetRewardEvent(fmt::format("{} class motorbike first upgrade", class_));
    if (motorbike.*kind.level >= motorbike.data->upgradeSteps()) {
        data.SetRewardEvent(fmt::format("{} class motorbike {} full upgrade", class_, kind.eventName));
    }
}

}  // namespace

void UI_Lobby_TotalInformation::UI_Upgrade::ValueGroup::setShow(bool show) const {
    if (root->activeSelf() != show) root->SetActive(show);
}

void UI_Lobby_TotalInformation::UI_Upgrade::ValueGroup::setColor(const Color& color) const {
    for (Widget* widget : std::initializer_list<Widget*>{value1, arrow, value2, unit}) {
        // The arrow and the unit are optional, so null entries are skipped.
        if (widget) widget->setColor(color);
    }
}

void UI_Lobby_TotalInformation::PiecesRefresh() {
    for (std::size_t kind = 0; kind < UPGRADE_KINDS.size(); ++kind) {
        const int pieces = (GameData::instance().*UPGRADE_KINDS[kind].pieces).value();
        // Stores the new count and compares the old one in a single step. Only a change rewrites
        // the label and asks for a refresh of the tab, since it can alter what the player can
        // afford.
        if (std::exchange(_pieces[kind], pieces) == pieces) continue;
        UI_upgradePieces[kind]->setText(Int32Tool::ToStringN0(pieces));
        _upgradeUpdate = true;
    }
}

// Works from the counts kept in `_pieces`, so PiecesRefresh has to run first for the rows to be
// judged by current numbers.
void UI_Lobby_TotalInformation::UpgradeRefresh() const {
    const PurchaseMotorbike& motorbike = *GameData::instance().selectPurchaseMotorbike();
    const auto ratings = MotorbikeRating::Of(motorbike);
    int levels = 0;
    for (std::size_t kind = 0; kind < ratings.size(); ++kind) {
        UpdateRefresh(UI_upgrades[kind], _pieces[kind], ratings[kind]);
        levels += ratings[kind].level;
    }
    // With four kinds of 5 steps the full sum is 20, so levels 5, 3, 2 and 0 set the slider to
    // 0.5. The casts keep the division from being cut to whole numbers.
    const int allLevels = MotorbikeRating::KIND_COUNT * motorbike.data->upgradeSteps();
    UI_previewUpgrade->setValue(static_cast<float>(levels) / static_cast<float>(allLevels));
    for (const UI_Upgrade::ValueGroup& group : UI_upgrades[MotorbikeRating::SPEED].valueGroups) {
        if (group.unit) group.unit->setText(GameEnvironment::localizeSpeedUnit());
    }
}

void UI_Lobby_TotalInformation::UpdateRefresh(const UI_Upgrade& row, int pieces, const MotorbikeRating& rating) const {
    const MotorbikeData& record = *GameData::instance().selectPurchaseMotorbike()->data;
    const bool isAtTop = rating.level >= record.upgradeSteps();
    const auto& [belowTop, atTop] = row.valueGroups;
    row.level->setText("LV " + std::to_string(rating.level));
    rating.ShowBars(*row.item, *row.upgrade, *row.Base);
    row.levelSection->setValue(rating.level);
    belowTop.setShow(!isAtTop);
    atTop.setShow(isAtTop);
    row.upgradeButton->gameObject().SetActive(!isAtTop);
    row.maximumLevel->SetActive(isAtTop);
    // The return also guards the price lookup below: prices are indexed by the current level, and
    // a motorbike at the top has no next step to look up. At level 0, entry 0 is the price of
    // reaching level 1.
    if (isAtTop) {
        atTop.value1->setText("");
        atTop.value2->setText(rating.itemText());
        return;
    }

    const MotorbikeData::UpgradeRequired& price = record.upgradeRequireds[rating.level];
    const bool isShort = _coin < price.coin || pieces < price.piece;
    belowTop.value1->setText(rating.itemText());
    belowTop.value2->setText(rating.nextText());
    // A shortage only changes the button's look. Pressing it still leads to UpgradeProcess, which
    // tells the player what is missing.
    UI::SetButtonColor(*row.upgradeButton, isShort ? UPGRADE_BUTTON_DISABLE_ALPHA : UPGRADE_BUTTON_ENABLE_ALPHA);
    row.piece->setText(Int32Tool::ToStringN0(price.piece));
    row.coin->setText(Int32Tool::ToStringN0(price.coin));
}

void UI_Lobby_TotalInformation::UpgradeProcess(MotorbikeRating::Kind kind) {
    GameData& data = GameData::instance();
    const UpgradeKind& upgrade = UPGRADE_KINDS[kind];
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    const int level = motorbike.*upgrade.level;
    // Until the tab has caught up, its buttons offer a step that has been bought already.
    if (_upgradeUpdate || level >= motorbike.data->upgradeSteps()) return;

    const MotorbikeData::UpgradeRequired& price = motorbike.data->upgradeRequireds[level];
    // Pieces are tested before coins, so a player short of both hears about the pieces first.
    // Either way nothing has been spent yet.
    if ((data.*upgrade.pieces).value() < price.piece) {
        return TellShortage<UI_PurchaseUpgradePiece>("Upgrade piece is low.");
    }
    if (data.coin.value() < price.coin) return TellShortage<UI_PurchaseCoin>("Coin is low.");

    // The payment and the new level are made inside the same Save call.
    PlayerPrefsTool::Save([&] {
        Buy(upgrade, price);
        return true;
    });
    AudioController::instance()->Play(UPGRADE_AUDIO_ID, nullptr);
    // Set here as well as in PiecesRefresh, which reacts only to a changed piece count and would
    // miss a step that costs no pieces. Until it is cleared, further presses are ignored.
    _upgradeUpdate = true;
}

void UI_Lobby_TotalInformation::UI_OnUpgradePieceAddClick() {
    UI_PurchaseUpgradePiece::Show(true);
}

}  // namespace vantrel
