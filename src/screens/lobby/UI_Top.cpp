/*
 * Shows the title bar and the row of counters, polling `GameData` for changes. The longer `Show`
 * overloads build on the first, which passes `quit` to the new bar through a static and hands over
 * the callbacks and title afterwards. `Enabled` fills the row silently; from then on `EveryFrame`
 * rewrites changed counters with a tween and, for most, a sound. Anything that may alter a width
 * raises `_updateUIPosition`, and `LayOut` then runs at most once in that frame, after the labels
 * it measures have been written.
 */
#include "screens/lobby/UI_Top.h"

#include <cmath>

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Tween.h"
#include "foundation/audio/AudioController.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/ColorTool.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/TransformTool.h"
#include "screens/lobby/profile/UI_Capture.h"
#include "screens/lobby/profile/UI_User.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseHelmet.h"
#include "screens/lobby/shop/UI_PurchaseOil.h"

namespace vantrel {
namespace {

// This width is fixed, so the row stays still while the digits of the countdown change.
constexpr float CHARGE_TIME_WIDTH = 75;
constexpr float OIL_ICON_OFFSET = -7;
// The order must match `TitleFrameColor`, whose values are used as indices.
constexpr std::array TITLE_FRAME_SPRITES = {"Rectangle Top Frame (Purple)", "Rectangle Top Frame (Red)",
                                            "Rectangle Top Frame (Blue)"};

// The button and the icon are separate objects, so both are switched off. The label is left alone,
// since the items hidden this way have none.
void Hide(const UI_Top::Item& item) {
    item.button->gameObject().SetActive(false);
    item.icon->gameObject().SetActive(false);
}

// Setting the label and the remembered value together keeps `Watch` from taking a value already
// written for a change.
void Write(const UI_Top::Item& item, int& shown, int value) {
    shown = value;
    item.label->setText(Int32Tool::ToStringN0(value));
}

}  // namespace

UI_Top* UI_Top::Show(const std::string& title, Action onBackClick, Action onQuitClick, Parent parent, bool quit) {
    // This must precede `UI::Show`, because `Created` copies the value while the bar is being
    // made. The callbacks are set on the finished bar, so `Created` cannot use them.
    _nextQuit = quit;
    UI_Top* top = UI::Show<UI_Top>(parent);
    top->_onBackClick = std::move(onBackClick);
    top->_onQuitClick = std::move(onQuitClick);
    top->setTitle(title);
    return top;
}

UI_Top* UI_Top::Show(const std::string& title, const Color& titleFrameColor, Action onBackClick, Action onQuitClick,
                     Parent parent, bool quit) {
    UI_Top* top = Show(title, std::move(onBackClick), std::move(onQuitClick), parent, quit);
    top->UI_titleFrame->setColor(titleFrameColor);
    return top;
}

UI_Top* UI_Top::Show(const std::string& title, TitleFrameColor titleFrameColor, Action onBackClick, Action onQuitClick,
                     Parent parent, bool quit) {
    // The colour is carried by the sprite here, so the frame's own colour is set to white.
    UI_Top* top = Show(title, ColorTool::white, std::move(onBackClick), std::move(onQuitClick), parent, quit);
    top->UI_titleFrame->setSpriteName(TITLE_FRAME_SPRITES.at(static_cast<std::size_t>(titleFrameColor)));
    return top;
}

void UI_Top::Describe(Fields& fields) {
    // The camera and quit items pass two names; the other two views are then empty, and the label
    // and tweener stay null. `Place` relies on the null label.
    const auto addItem = [&fields](Item& item, const std::array<std::string_view, 4>& names) {
        fields.Add(names[0], item.button);
        fields.Add(names[1], item.icon);
        if (names[2].empty()) return;
        fields.Add(names[2], item.label);
        fields.Add(names[3], item.tweener);
    };
    UI::Describe(fields);
    // These strings are the names under which the parts are authored, so renaming one here breaks
    // its link to the authored data.
    fields.Add("INFORMATION_BASE_POSITION", INFORMATION_BASE_POSITION);
    fields.Add("INFORMATION_FRAME_WIDTH_OFFSET", INFORMATION_FRAME_WIDTH_OFFSET);
    fields.Add("INFORMATION_BUTTON_SIZE", INFORMATION_BUTTON_SIZE);
    fields.Add("INFORMATION_ITEM_SORT_SECTION_SPACE", INFORMATION_ITEM_SORT_SECTION_SPACE);
    fields.Add("INFORMATION_ITEM_SORT_SPACE", INFORMATION_ITEM_SORT_SPACE);
    fields.Add("INFORMATION_LEVEL_TITLE_SPACE", INFORMATION_LEVEL_TITLE_SPACE);
    fields.Add("INFORMATINO_QUIT_ICON_WIDTH", INFORMATINO_QUIT_ICON_WIDTH);
    fields.Add("INFORMATINO_CAMERA_ICON_WIDTH", INFORMATINO_CAMERA_ICON_WIDTH);
    fields.Add("UI_title", UI_title);
    fields.Add("UI_titleFrame", UI_titleFrame);
    fields.Add("UI_titleLabel", UI_titleLabel);
    fields.Add("UI_lineFrame", UI_lineFrame);
    fields.Add("UI_informationFrame", UI_informationFrame);
    addItem(UI_informationUser, {"UI_informationUserButton", "UI_informationUserIcon", "UI_informationUserLabel",
                                 "UI_informationUserTweener"});
    addItem(UI_informationCoin, {"UI_informationCoinButton", "UI_informationCoinIcon", "UI_informationCoinLabel",
                                 "UI_informationCoinTweener"});
    addItem(UI_informationOil,
            {"UI_informationOilButton", "UI_informationOilIcon", "UI_informationOilLabel", "UI_informationOilTweener"});
    addItem(UI_informationHelmet, {"UI_informationHelmetButton", "UI_informationHelmetIcon",
                                   "UI_informationHelmetLabel", "UI_informationHelmetTweener"});
    addItem(UI_informationCamera, {"UI_informationCameraButton", "UI_informationCameraIcon"});
    addItem(UI_informationQuit, {"UI_informationQuitButton", "UI_informationQuitIcon"});
    fields.Add("UI_informationLevelTitle", UI_informationLevelTitle);
    fields.Add("UI_informationHelmetChargeTimeLabel", UI_informationHelmetChargeTimeLabel);
    fields.Add("updateUIPosition", updateUIPosition);
    fields.Handler("UI_OnBackClick", &UI_Top::UI_OnBackClick);
    fields.Handler("UI_OnQuitClick", &UI_Top::UI_OnQuitClick);
    fields.Handler("UI_OnUserClick", &UI_Top::UI_OnUserClick);
    fields.Handler("UI_OnCoinClick", &UI_Top::UI_OnCoinClick);
    fields.Handler("UI_OnOilClick", &UI_Top::UI_OnOilClick);
    fields.Handler("UI_OnHelmetClick", &UI_Top::UI_OnHelmetClick);
    fields.Handler("UI_OnCameraClick", &UI_Top::UI_OnCameraClick);
}

// This is the label's text; the bar keeps no copy of the key given to `setTitle`.
const std::string& UI_Top::title() const {
    return UI_titleLabel->text();
}

// Either the title group or the plain line is active, never both. An empty title is set as text,
// so no key is looked up for it.
void UI_Top::setTitle(const std::string& title) {
    UI_title->SetActive(!title.empty());
    UI_lineFrame->SetActive(title.empty());
    if (title.empty()) return UI_titleLabel->setText(title);
    UI_titleLabel->setKey(title);
}

void UI_Top::Created() {
    UI::Created();
    _quit = _nextQuit;
}

// Uses `Write` rather than `Watch`, so that opening a screen plays no tween or sound for values
// that were merely not displayed yet.
void UI_Top::Enabled() {
    const GameData& data = GameData::instance();
    if (!_quit) Hide(UI_informationQuit);
    Write(UI_informationUser, _level, data.level.value());
    Write(UI_informationCoin, _coin, data.coin.value());
    Write(UI_informationOil, _oil, data.oil.value());
    // Forced, so that the countdown does not wait for its timer. It must come before `LayOut`,
    // which reserves room according to this text.
    UpdateHelmetChargeTime(true);
    Write(UI_informationHelmet, _helmet, data.helmet.value());
    Hide(UI_informationCamera);
    LayOut();
}

void UI_Top::EveryFrame() {
    UI::EveryFrame();
    const GameData& data = GameData::instance();
    // Cleared first, since the calls below raise it again when the row needs a new layout.
    _updateUIPosition = false;
    Watch(UI_informationUser, _level, data.level.value(), nullptr);
    Watch(UI_informationCoin, _coin, data.coin.value(), "efx_ui_coin_01");
    Watch(UI_informationOil, _oil, data.oil.value(), "efx_ui_oil_01");
    // A changed helmet count forces the countdown to update in the same frame instead of at its
    // next interval.
    UpdateHelmetChargeTime(Watch(UI_informationHelmet, _helmet, data.helmet.value(), "efx_ui_helmet_change_01"));
    if (_updateUIPosition) LayOut();
}

void UI_Top::OnDrawGizmos() {
    UI::OnDrawGizmos();
    // The request is cleared as it is read, so one tick of the authored flag gives one layout.
    if (std::exchange(updateUIPosition, false)) LayOut();
}

// A null sound means a silent change, as for the level.
bool UI_Top::Watch(const Item& item, int& shown, int value, const char* sound) {
    if (shown == value) return false;
    Write(item, shown, value);
    item.tweener->Restart();
    _updateUIPosition = true;
    if (sound) AudioController::instance()->Play(sound, nullptr);
    return true;
}

void UI_Top::UpdateHelmetChargeTime(bool force) {
    // A forced call skips the timer without advancing it.
    if (!force && !_updateHelmetChargeTimeCount.Update(CTime::deltaTime())) return;
    TimeItemData& helmet = GameData::instance().helmet;
    helmet.UpdateDayTry();
    const bool isCharging = helmet.UpdateCharge();
    UI_informationHelmetChargeTimeLabel->setText(isCharging ? "(" + helmet.viewTime() + ")" : "");
    // Without a countdown its room has to be given back, so the row is laid out again.
    if (!isCharging) _updateUIPosition = true;
}

// Works from right to left: `x` is the right end of the space still free, and each `Place` returns
// how much to take off it. The calls therefore have to stay in the order of the row.
void UI_Top::LayOut() {
    const Vector3 base = INFORMATION_BASE_POSITION;
    float x = base.x;
    if (_quit) x -= Place(UI_informationQuit, x, {.icon = INFORMATINO_QUIT_ICON_WIDTH});

    const float chargeWidth = UI_informationHelmetChargeTimeLabel->text().empty() ? 0 : CHARGE_TIME_WIDTH;
    UI_informationHelmetChargeTimeLabel->transform().setLocalPosition({x, base.y, base.z});
    x -= chargeWidth;

    // The helmet icon's width serves the oil and coin items too, which gives the three the same
    // icon column.
    const float iconWidth = UI_informationHelmet.icon->size().x;
    // The countdown lies to the right of the helmet item, and the extra touch width makes it part
    // of the helmet button.
    x -= Place(UI_informationHelmet, x, {.icon = iconWidth, .extraTouch = chargeWidth});
    x -= Place(UI_informationOil, x, {.icon = iconWidth, .iconOffset = OIL_ICON_OFFSET});
    x -= Place(UI_informationCoin, x, {.icon = iconWidth});

    // The level title goes to the left of the level number, and its room is passed on as
    // `labelOffset`. With x at 200, a number 30 wide and a title 40 wide, the title is placed at
    // 165 and 45 units are reserved for it.
    const float levelTitleX = x - INFORMATION_LEVEL_TITLE_SPACE - UI_informationUser.label->size().x;
    const float levelTitleWidth = INFORMATION_LEVEL_TITLE_SPACE + UI_informationLevelTitle->size().x;
    UI_informationLevelTitle->transform().setLocalPosition({levelTitleX, base.y, base.z});
    x -= Place(UI_informationUser, x, {.icon = UI_informationUser.icon->size().x, .labelOffset = levelTitleWidth});

    // `x` is now the left end of the row, so the frame grows with the contents. With the default
    // base of 560 and offset of 140, a row ending at 100 gives a width of 600.
    UI_informationFrame->setWidth(std::trunc(static_cast<float>(INFORMATION_FRAME_WIDTH_OFFSET) + base.x - x));
}

// Places label, icon and button leftwards from `x`. With x at 500, a label 60 wide, an icon 40
// wide and the default spaces, the icon's centre is at 500 - 70 - 20 = 410, the button at 355, and
// the result is 145.
float UI_Top::Place(const Item& item, float x, const Widths& widths) const {
    const auto put = [this](Transform& part, float partX) {
        part.setLocalPosition(TransformTool::With(INFORMATION_BASE_POSITION, 0, partX));
    };
    float width = 0;
    if (item.label) {
        put(item.label->transform(), x);
        width = INFORMATION_ITEM_SORT_SPACE + item.label->size().x + widths.labelOffset;
    }
    put(item.icon->transform(), x - width - widths.icon / 2);
    // The icon offset is added after the icon has been placed, so it shifts the button and the
    // items further left, but not the icon itself.
    width += INFORMATION_ITEM_SORT_SECTION_SPACE + widths.icon + widths.iconOffset;
    put(*item.button, x - width);

    TouchArea& area = *item.button->gameObject().GetComponent<TouchArea>();
    area.size = {width + widths.extraTouch, INFORMATION_BUTTON_SIZE.y};
    // Keeps the area's left edge half a section space right of the button, so neighbouring areas
    // meet without overlapping: for a width of 145 the centre is 90 and the edges are 17.5 and
    // 162.5. Extra touch width extends the right edge only.
    area.center = {(area.size.x + INFORMATION_ITEM_SORT_SECTION_SPACE) / 2, 0};
    return width;
}

void UI_Top::UI_OnBackClick() {
    // Calling an empty `std::function` throws, and a screen may pass none.
    if (_onBackClick) _onBackClick();
}

void UI_Top::UI_OnQuitClick() {
    if (_onQuitClick) _onQuitClick();
}

void UI_Top::UI_OnUserClick() {
    UI::Show<UI_User>();
}

void UI_Top::UI_OnCoinClick() {
    UI::Show<UI_PurchaseCoin>();
}

void UI_Top::UI_OnOilClick() {
    UI::Show<UI_PurchaseOil>();
}

void UI_Top::UI_OnHelmetClick() {
    UI::Show<UI_PurchaseHelmet>();
}

void UI_Top::UI_OnCameraClick() {
    UI::Show<UI_Capture>();
}

}  // namespace vantrel
