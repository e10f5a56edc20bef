/*
 * Lays the popup out from the sizes of its title, text and buttons, working outwards. Started fits
 * the text first, then derives the height of the column and the width of the widest part, and
 * hands the resulting coordinates to the Place methods, which position and size the widgets. y
 * grows upwards, so whatever lies further down is found by subtracting. Spacing depends on whether
 * there is a title and on how many button slots are in use.
 */
#include "foundation/ui/UI_Popup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/Linkers.h"

namespace vantrel {
namespace {

constexpr float BUTTON_LABEL_MARGIN = 10;
constexpr float FRAME_SHADOW_OFFSET = 5;

void Place(Widget& widget, float x, float y, const Vector2& size) {
    widget.transform().setLocalPosition({x, y, 0});
    widget.setSize(size);
}

}  // namespace

/// Title, text and buttons form a column that is centred on the origin.
void UI_Popup::Started() {
    // Must come first: it can change the text's size, which the sums below read.
    FitContents();
    const bool hasButtons = !_useButtons.empty();
    const float textBottom = TitleBlockHeight() + UI_contents->size().y - UI_contents->lineSpacing();
    // With buttons this gap lies inside the column, between text and buttons; without them it
    // becomes the margin under the column.
    const float belowText = hasTitle() ? CONTENTS_BOTTOM_SPACE : TITLE_BOTTOM_SPACE;
    const float columnHeight = textBottom + (hasButtons ? belowText + BUTTON_TOP_SPACE + BUTTON_SIZE.y : 0);
    const float belowColumn = hasButtons ? BUTTON_BOTTOM_SPACE : belowText;
    const float top = columnHeight / 2;
    const float innerWidth = std::max({FRAME_MIN_WIDTH, UI_title->size().x, UI_contents->size().x, ButtonRowWidth()});
    const float frameWidth = innerWidth + 2 * FRAME_WIDTH_SPACE;

    PlaceTitle(top, frameWidth);
    UI_contents->transform().setLocalPosition({0, top - TitleBlockHeight(), 0});
    PlaceButtons(top - textBottom - belowText - BUTTON_TOP_SPACE);
    UI_quitButton->setLocalPosition({innerWidth / 2, top, 0});
    PlaceFrame(top + TITLE_TOP_SPACE, {frameWidth, columnHeight + belowColumn + TITLE_TOP_SPACE});

    UI_buttonFrame->gameObject().SetActive(hasButtons);
    const float stripHeight = BUTTON_BOTTOM_SPACE + BUTTON_SIZE.y + BUTTON_TOP_SPACE + BUTTON_FRAME_HEIGHT_OFFSET;
    Place(*UI_buttonFrame, 0, -(top + BUTTON_BOTTOM_SPACE), {frameWidth, stripHeight});
}

bool UI_Popup::hasTitle() const {
    return !UI_title->text().empty();
}

// Width goes first, because wrapping makes the text taller. A text of 1500 by 40 is set to 1100
// wide and grows in height; only if that passes 310 does it shrink into 1100 by 310.
void UI_Popup::FitContents() {
    if (UI_contents->size().x > CONTENTS_MAX_SIZE.x) {
        UI_contents->setOverflow(Label::Overflow::ResizeHeight);
        UI_contents->setWidth(CONTENTS_MAX_SIZE.x);
    }
    if (UI_contents->size().y > CONTENTS_MAX_SIZE.y) {
        UI_contents->setOverflow(Label::Overflow::Shrink);
        UI_contents->setSize(CONTENTS_MAX_SIZE);
    }
}

/// From the top of the column to the top of the text.
float UI_Popup::TitleBlockHeight() const {
    if (!hasTitle()) return 0;
    return UI_title->size().y + TITLE_BOTTOM_SPACE + TITLE_LINE_TOP_SPACE + UI_titleLine->size().y +
           TITLE_LINE_BOTTOM_SPACE + CONTENTS_TOP_SPACE;
}

float UI_Popup::ButtonRowWidth() const {
    // Three buttons of 200 with gaps of 20 give 220 * 3 - 20 = 640.
    return (BUTTON_SIZE.x + BUTTON_WIDTH_SPACE) * static_cast<float>(_useButtons.size()) - BUTTON_WIDTH_SPACE;
}

void UI_Popup::PlaceTitle(float top, float frameWidth) {
    UI_titleLine->gameObject().SetActive(hasTitle());
    UI_title->transform().setLocalPosition({0, top, 0});
    // These terms are part of the sum in TitleBlockHeight, so a change there belongs here too.
    const float lineTop = top - (TITLE_BOTTOM_SPACE + UI_title->size().y + TITLE_LINE_TOP_SPACE);
    Place(*UI_titleLine, 0, lineTop, {frameWidth, UI_titleLine->size().y});
}

/// A button's origin is its top left corner.
void UI_Popup::PlaceButtons(float top) {
    const Vector2 middle(BUTTON_SIZE.x / 2, -BUTTON_SIZE.y / 2);
    float x = -ButtonRowWidth() / 2;
    for (const Ref<MonoBehaviourLinker>& slot : _useButtons) {
        Button& button = *slot->Get<Button>(BUTTON);
        button.transform().setLocalPosition({x, top, 0});
        button.center = middle;
        button.size = BUTTON_SIZE;
        slot->Get<Sprite>(BACKGROUND)->setSize(BUTTON_SIZE);
        Place(*slot->Get<Label>(LABEL), middle.x, middle.y, BUTTON_SIZE - BUTTON_LABEL_MARGIN);
        x += BUTTON_SIZE.x + BUTTON_WIDTH_SPACE;
    }
}

void UI_Popup::PlaceFrame(float top, const Vector2& size) {
    Place(*UI_frame, 0, top, size);
    // One unit up and two units larger in both directions, so it reaches one unit beyond the frame
    // on every side.
    Place(*UI_frameGuide, 0, top + 1, size + 2.0f);
    Place(*UI_frameShadow, FRAME_SHADOW_OFFSET, top - FRAME_SHADOW_OFFSET, size);
}

}  // namespace vantrel
