/*
 * Builds a popup, fills it and passes its presses to the caller. The ShowOK and No/Yes variants
 * and the shorter Show overloads all end in the Show with nine arguments, which creates the
 * object, sets the texts, claims button slots and stores the callback. The claimed slots are kept
 * in _useButtons, which Started later reads to lay them out. Presses, the back button and the
 * auto-close all meet in Report, the single place where the callback runs.
 */
#include "foundation/ui/UI_Popup.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/Linkers.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

constexpr const char* HIGHLIGHT_SPRITE = "Frame - Round Rectangle Orange Gradient (128)";

constexpr Color PLAIN = UI_Popup::DEFAULT_BUTTON_COLOR;
constexpr Color ORANGE = UI_Popup::DEFAULT_BUTTON_HIGHLIGHT1_COLOR;
constexpr Color BLACK = UI_Popup::DEFAULT_BUTTON_LABLE_BLACK_COLOR;
constexpr Color WHITE = UI_Popup::DEFAULT_BUTTON_LABLE_WHITE_COLOR;

UI_Popup::Buttons NoAndYes() {
    return {Localization::Get("No"), Localization::Get("Yes")};
}

}  // namespace

// Slot, text and colours share one index, so both colour lists need entries up to the last slot
// with a text; a list that is too short makes at() throw std::out_of_range. With {nullopt, "Yes"}
// the second slot and the second colours are used, while the layout sees one button and centres
// it.
UI_Popup* UI_Popup::Show(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                         const Buttons& buttons, const Colors& buttonColors, const Colors& buttonLabelColors,
                         OnButtonClick onButtonClick, bool shadow, float autoCloseTime) {
    UI_Popup* popup = UI::Show<UI_Popup>();
    if (!shadow) popup->RemoveShadow();
    popup->UI_title->setText(title);
    popup->UI_contents->setText(Localization::Get(contents));
    popup->UI_contents->setAlignment(contentsAlignment);

    popup->_useButtons.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        popup->UseButton(*popup->UI_buttons.at(i), *buttons[i], buttonColors.at(i), buttonLabelColors.at(i));
    }
    popup->_onButtonClick = std::move(onButtonClick);
    // The timer only reports "Close" through OnBack, so the popup stays until the callback closes
    // it.
    if (autoCloseTime > 0) popup->Invoke(autoCloseTime, [popup] { popup->OnBack(); });
    return popup;
}

UI_Popup* UI_Popup::Show(const std::string& title, const std::string& contents, const Buttons& buttons,
                         const Colors& buttonColors, const Colors& buttonLabelColors, OnButtonClick onButtonClick,
                         bool shadow, float autoCloseTime) {
    return Show(title, contents, TextAlignment::Center, buttons, buttonColors, buttonLabelColors,
                std::move(onButtonClick), shadow, autoCloseTime);
}

// Both colour lists hold two entries, so a text in a third slot would throw.
UI_Popup* UI_Popup::Show(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                         const Buttons& buttons, OnButtonClick onButtonClick, bool shadow) {
    return Show(title, contents, contentsAlignment, buttons, {PLAIN, ORANGE}, {BLACK, WHITE}, std::move(onButtonClick),
                shadow, 0);
}

UI_Popup* UI_Popup::ShowOK(const std::string& title, const std::string& contents, bool shadow, float autoCloseTime) {
    return ShowOK(title, contents, OnClosed(), shadow, autoCloseTime);
}

UI_Popup* UI_Popup::ShowOK(const std::string& title, const std::string& contents, OnClosed onClose, bool shadow,
                           float autoCloseTime) {
    return ShowOK(title, contents, TextAlignment::Center, std::move(onClose), shadow, autoCloseTime);
}

UI_Popup* UI_Popup::ShowOK(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                           OnClosed onClose, bool shadow, float autoCloseTime) {
    // The button's name is ignored, so OK, the back button and the auto-close all end the popup in
    // the same way.
    const auto closeAndTell = [onClose = std::move(onClose)](UI_Popup& popup, const std::string&) {
        popup.Close();
        if (onClose) onClose();
    };
    // The explicit type selects the OnButtonClick overload. That one centres the text, which is
    // why the alignment is set again afterwards.
    UI_Popup* popup = ShowOK(title, contents, OnButtonClick(closeAndTell), shadow, autoCloseTime);
    popup->UI_contents->setAlignment(contentsAlignment);
    return popup;
}

UI_Popup* UI_Popup::ShowOK(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                           bool shadow, float autoCloseTime) {
    return Show(title, contents, {Localization::Get("OK")}, {ORANGE}, {WHITE}, std::move(onButtonClick), shadow,
                autoCloseTime);
}

UI_Popup* UI_Popup::ShowNoYes(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                              bool shadow) {
    return Show(title, contents, NoAndYes(), {PLAIN, PLAIN}, {BLACK, BLACK}, std::move(onButtonClick), shadow, 0);
}

UI_Popup* UI_Popup::ShowNoYES(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                              bool shadow) {
    return Show(title, contents, NoAndYes(), {PLAIN, ORANGE}, {BLACK, WHITE}, std::move(onButtonClick), shadow, 0);
}

UI_Popup* UI_Popup::ShowNOYes(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                              bool shadow) {
    return Show(title, contents, NoAndYes(), {ORANGE, PLAIN}, {WHITE, BLACK}, std::move(onButtonClick), shadow, 0);
}

void UI_Popup::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("FRAME_MIN_WIDTH", FRAME_MIN_WIDTH);
    fields.Add("FRAME_WIDTH_SPACE", FRAME_WIDTH_SPACE);
    fields.Add("TITLE_TOP_SPACE", TITLE_TOP_SPACE);
    fields.Add("TITLE_BOTTOM_SPACE", TITLE_BOTTOM_SPACE);
    fields.Add("TITLE_LINE_TOP_SPACE", TITLE_LINE_TOP_SPACE);
    fields.Add("TITLE_LINE_BOTTOM_SPACE", TITLE_LINE_BOTTOM_SPACE);
    fields.Add("CONTENTS_TOP_SPACE", CONTENTS_TOP_SPACE);
    fields.Add("CONTENTS_MAX_SIZE", CONTENTS_MAX_SIZE);
    fields.Add("CONTENTS_BOTTOM_SPACE", CONTENTS_BOTTOM_SPACE);
    fields.Add("BUTTON_FRAME_HEIGHT_OFFSET", BUTTON_FRAME_HEIGHT_OFFSET);
    fields.Add("BUTTON_TOP_SPACE", BUTTON_TOP_SPACE);
    fields.Add("BUTTON_SIZE", BUTTON_SIZE);
    fields.Add("BUTTON_WIDTH_SPACE", BUTTON_WIDTH_SPACE);
    fields.Add("BUTTON_BOTTOM_SPACE", BUTTON_BOTTOM_SPACE);
    fields.Add("UI_shadow", UI_shadow);
    fields.Add("UI_frame", UI_frame);
    fields.Add("UI_frameShadow", UI_frameShadow);
    fields.Add("UI_frameGuide", UI_frameGuide);
    fields.Add("UI_quitButton", UI_quitButton);
    fields.Add("UI_title", UI_title);
    fields.Add("UI_titleLine", UI_titleLine);
    fields.Add("UI_contents", UI_contents);
    fields.Add("UI_buttonFrame", UI_buttonFrame);
    fields.Add("UI_buttons", UI_buttons);
    fields.Handler("UI_OnButtonClick", &UI_Popup::UI_OnButtonClick);
}

/// The darkening goes, and its touch area stays where it was.
void UI_Popup::RemoveShadow() {
    const float width = UI_shadow->size().x;
    TransformTool::LocalPositionX(UI_shadow->transform(), UI_shadow->transform().localPosition().x - width);
    UI_shadow->setSize({0, 0});
    UI_shadow->GetComponent<TouchArea>()->center.x += width;
}

// Only slots that get a text come here and are activated, so the others have to be inactive
// already.
void UI_Popup::UseButton(MonoBehaviourLinker& slot, const std::string& text, const Color& color,
                         const Color& labelColor) {
    Button& button = *slot.Get<Button>(BUTTON);
    button.gameObject().SetActive(true);
    // The highlight colour acts as a marker: it is answered with a sprite of its own and is not
    // applied as a colour. The comparison leaves room for rounding.
    if (NearlyEqual(color, DEFAULT_BUTTON_HIGHLIGHT1_COLOR)) {
        button.setNormalSprite(HIGHLIGHT_SPRITE);
    } else {
        button.setNormalColor(color);
    }
    slot.Get<Label>(LABEL)->setText(text);
    slot.Get<Label>(LABEL)->setColor(labelColor);
    _useButtons.emplace_back(slot);
}

// The name of the pressed object is what the callback receives, so renaming a button's object
// changes what callers have to compare with.
void UI_Popup::UI_OnButtonClick(GameObject& button) {
    Report(button.name);
}

void UI_Popup::OnBack() {
    UI_BasicMonitor::OnBack();
    Report("Close");
}

void UI_Popup::Report(const std::string& button) {
    // Once isClose is set nothing more is reported, so a late timer or a second press cannot run
    // the callback again.
    if (!isClose && _onButtonClick) _onButtonClick(*this, button);
}

void UI_Popup::SetContentsColor(const Color& color) {
    UI_contents->setColor(color);
}

}  // namespace vantrel
