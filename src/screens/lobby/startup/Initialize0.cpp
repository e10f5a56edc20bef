/*
 * Waits briefly, asks for the next scene and arms a timeout. If that fires, `OnLoadLevelFail`
 * prepares the text, style and rectangle once, and its flag switches on both the drawing in
 * `DrawOverlay` and the quit key in `EveryFrame`.
 */
#include "screens/lobby/startup/Initialize0.h"

#include <clocale>

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/xLocalizeManager.h"

namespace vantrel {
namespace {

constexpr float START_DELAY = 0.1f;
constexpr float FONT_SIZE_PER_WIDTH = 0.018f;
constexpr float WARNING_MARGIN = 30;  ///< Pixels.

}  // namespace

void Initialize0::Created() {
    // Keeps the point as the decimal sign in the C library's number functions, whatever the
    // device's language.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    Screen::neverSleep = true;
}

Routine Initialize0::Boot() {
    co_await Seconds(START_DELAY);
    xLocalizeManager::instance().Alive();
    Scenes::LoadAsync(NEXT_LOAD_LEVEL_NAME);
    Invoke(NEXT_LOAD_LEVEL_TIMEOUT, [this] { OnLoadLevelFail(); });
}

void Initialize0::OnLoadLevelFail() {
    const Vector2 screen = Screen::size();
    _nextLoadLevelFail = true;
    // On a screen 1920 pixels wide the size is 34.56, cut to 34, and the label below is 1860 wide.
    _guiStyle = {.labelFontSize = static_cast<int>(screen.x * FONT_SIZE_PER_WIDTH), .labelIsSubtitle = true};
    _guiLabelRect = {WARNING_MARGIN, 0, screen.x - 2 * WARNING_MARGIN, screen.y - WARNING_MARGIN};

    const xLocalizeManager& texts = xLocalizeManager::instance();
    _warning = texts.GetString("Pre Initialize Warning1") + "\n\n" + texts.GetString("Pre Initialize Warning2");
}

void Initialize0::EveryFrame() {
    if (_nextLoadLevelFail && Input::GetButtonDown("Escape")) Application::Quit();
}

void Initialize0::DrawOverlay() {
    if (!_nextLoadLevelFail) return;
    Overlay::style() = _guiStyle;
    Overlay::Label(_guiLabelRect, _warning);
}

}  // namespace vantrel
