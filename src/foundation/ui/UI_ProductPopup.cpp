/*
 * Keeps the picture and the value in Show and turns them into widgets in Started, so the popup is
 * filled only when it starts. Both public Show overloads meet in the private one, and the presence
 * of a text decides what is displayed.
 */
#include "foundation/ui/UI_ProductPopup.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {

UI_ProductPopup* UI_ProductPopup::Show(const std::string& image, int value) {
    return Show(image, value, std::nullopt);
}

UI_ProductPopup* UI_ProductPopup::Show(const std::string& image, const std::string& value) {
    // The 0 is never displayed, as the text takes precedence.
    return Show(image, 0, value);
}

UI_ProductPopup* UI_ProductPopup::Show(const std::string& image, int intValue, std::optional<std::string> stringValue) {
    UI_ProductPopup* popup = UI::Show<UI_ProductPopup>();
    popup->_image = image;
    popup->_intValue = intValue;
    popup->_stringValue = std::move(stringValue);
    return popup;
}

void UI_ProductPopup::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("SHOW_AUDIO_ID", SHOW_AUDIO_ID);
    fields.Add("IMAGE_HEIGHT", IMAGE_HEIGHT);
    fields.Add("UI_image", UI_image);
    fields.Add("UI_contents", UI_contents);
}

void UI_ProductPopup::Created() {
    UI_BasicMonitor::Created();
    _instance = this;
}

void UI_ProductPopup::Started() {
    UI_image->setSpriteName(_image);
    UI_image->FitHeight(static_cast<float>(IMAGE_HEIGHT));
    // A negative number brings its own minus: 5 gives "+5", 0 gives "+0" and -5 gives "-5".
    const std::string amount = (_intValue >= 0 ? "+" : "") + Int32Tool::ToStringN0(_intValue);
    UI_contents->setText(_stringValue ? Localization::Get(*_stringValue) : amount);
    // Without an audio controller the popup appears silently.
    if (auto* audio = AudioController::instance()) audio->Play(SHOW_AUDIO_ID, nullptr);
}

}  // namespace vantrel
