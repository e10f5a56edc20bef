/*
 * Sizes a speech bubble around its text and optional icon, and sets a pointer on one of its edges.
 * Show stores the settings; ContentsRefresh then measures the contents, fits the frame to them and
 * places the pointer from the frame's size. The layout runs on the first start, on each later
 * enabling and whenever a caller asks. Closing by button or by timer goes through OnBack.
 */
#include "foundation/ui/UI_Message.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

/// From the frame's edge to the pointer's tip.
constexpr float POINTER_LENGTH = 11;

}  // namespace

UI_Message* UI_Message::Show(Parent parent, const std::string& icon, int iconHeight, const std::string& contents,
                             PointPosition pointPosition, float pointPositionRatio, OnButtonClick onButtonClick,
                             int limitWidth, float autoCloseTime) {
    UI_Message* message = UI::Show<UI_Message>(parent);
    message->SetIcon(icon, iconHeight);
    message->_contents = contents;
    message->_pointPosition = pointPosition;
    message->_pointPositionRatio = pointPositionRatio;
    message->_onButtonClick = std::move(onButtonClick);
    message->_limitWidth = limitWidth;
    // The timer acts like a press on the close button, callback included. A time of 0 or less sets
    // no timer.
    if (autoCloseTime > 0) message->Invoke(autoCloseTime, [message] { message->OnBack(); });
    if (message->_start) message->ContentsRefresh();  // a pooled bubble was enabled before it had its new text
    return message;
}

UI_Message* UI_Message::Show(Parent parent, const std::string& contents, PointPosition pointPosition,
                             float pointPositionRatio, OnButtonClick onButtonClick, int limitWidth,
                             float autoCloseTime) {
    return Show(parent, "", ICON_HEIGHT, contents, pointPosition, pointPositionRatio, std::move(onButtonClick),
                limitWidth, autoCloseTime);
}

void UI_Message::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("FRAME_WIDHT_SPACE", FRAME_WIDHT_SPACE);
    fields.Add("FRAME_HEIGHT_SPACE", FRAME_HEIGHT_SPACE);
    fields.Add("CLOSE_BUTTON_SPACE", CLOSE_BUTTON_SPACE);
    fields.Add("SHOW_AUDIO_ID", SHOW_AUDIO_ID);
    fields.Add("UI_action", UI_action);
    fields.Add("UI_frame", UI_frame);
    fields.Add("UI_frameShadow", UI_frameShadow);
    fields.Add("UI_frameGuide", UI_frameGuide);
    fields.Add("UI_frameBoxCollider", UI_frameBoxCollider);
    fields.Add("UI_point", UI_point);
    fields.Add("UI_quitButton", UI_quitButton);
    fields.Add("UI_icon", UI_icon);
    fields.Add("UI_contents", UI_contents);
    fields.Handler("OnBack", &UI_Message::OnBack);
}

void UI_Message::SetIcon(const std::string& icon, int height) {
    if (!UI_icon) return;
    UI_icon->setSpriteName(icon);
    if (UI_icon->hasSprite()) return UI_icon->FitHeight(static_cast<float>(height));
    Destroy(&UI_icon->gameObject());
    // The null reference tells LayOutContents to reserve no room for an icon.
    UI_icon = nullptr;
}

void UI_Message::Started() {
    _start = true;
    ContentsRefresh();
    if (auto* audio = AudioController::instance()) audio->Play(SHOW_AUDIO_ID, nullptr);
}

void UI_Message::Enabled() {
    // The first enabling comes before Started, which does the first layout itself.
    if (_start) ContentsRefresh();
}

void UI_Message::ContentsRefresh(PointPosition pointPosition, float pointPositionRatio) {
    // Stored, so that later refreshes keep the pointer where it was last put.
    _pointPosition = pointPosition;
    _pointPositionRatio = pointPositionRatio;
    ContentsRefresh();
}

void UI_Message::ContentsRefresh() {
    // The margins count twice, once for each side.
    const Vector2 size = LayOutContents() + 2.0f * Vector2(FRAME_WIDHT_SPACE, FRAME_HEIGHT_SPACE);
    // Sprites of whole pixels keep sharp edges; the touch area, the close button and the pointer keep the exact size.
    UI_frame->setSize(glm::trunc(size));
    UI_frameShadow->setSize(glm::trunc(size));
    UI_frameBoxCollider->size = size;
    UI_frameGuide->setSize(glm::trunc(size + 2.0f));
    UI_quitButton->setLocalPosition({size / 2.0f + CLOSE_BUTTON_SPACE, 0});
    PlacePointer(size);
}

Vector2 UI_Message::LayOutContents() {
    // Free resizing comes first, to learn the natural width. Only a text wider than the limit is
    // then set to that width and left to grow in height; a limit of -1 means none.
    UI_contents->setOverflow(Label::Overflow::ResizeFreely);
    UI_contents->setText(Localization::Get(_contents));
    if (_limitWidth != -1 && _limitWidth < UI_contents->width()) {
        UI_contents->setOverflow(Label::Overflow::ResizeHeight);
        UI_contents->setWidth(static_cast<float>(_limitWidth));
    }

    const Vector2 text = UI_contents->size();
    const Vector2 icon = UI_icon ? UI_icon->size() + Vector2(ICON_SPACE, 0) : Vector2(0);
    // Centres icon, gap and text as one group, with the text placed by its left edge and the icon
    // by its right. If icon and gap take 40, 10 of it the gap, and the text 100, the text runs
    // from -30 to 70 and the icon from -70 to -40.
    const float textLeft = (icon.x - text.x) / 2;
    TransformTool::LocalPositionX(UI_contents->transform(), textLeft);
    if (UI_icon) TransformTool::LocalPositionX(UI_icon->transform(), textLeft - ICON_SPACE);
    return {icon.x + text.x, std::max(icon.y, text.y)};
}

void UI_Message::PlacePointer(const Vector2& frameSize) {
    // The ratio runs from left to right on the top and bottom edges, and from top to bottom on the
    // sides. For a frame of 200 by 100 and a ratio of 0.25, along is (-50, 25) and beyond is (111,
    // 61), so a top tip is at (-50, 61) and a left one at (-111, 25).
    const Vector2 along = frameSize * Vector2(_pointPositionRatio - 0.5f, 0.5f - _pointPositionRatio);
    const Vector2 beyond = frameSize / 2.0f + POINTER_LENGTH;
    Vector3 tip(0);
    float turn = 0;
    switch (_pointPosition) {
        case PointPosition::Top: tip = {along.x, beyond.y, 0}; break;
        case PointPosition::Bottom: tip = {along.x, -beyond.y, 0}; break;
        case PointPosition::Left:
            tip = {-beyond.x, along.y, 0};
            turn = 90;
            break;
        case PointPosition::Right:
            tip = {beyond.x, along.y, 0};
            turn = -90;
            break;
    }
    UI_point->setLocalPosition(tip);
    UI_point->setLocalEulerAngles({0, 0, turn});
    // The bottom pointer is mirrored instead of turned. The other sides set 1 again, because a
    // refresh may move the pointer away from the bottom.
    TransformTool::LocalScaleY(*UI_point, _pointPosition == PointPosition::Bottom ? -1 : 1);
    // The opposite shift cancels the tip's offset for whatever lies under this node.
    UI_action->setLocalPosition(-tip);
}

void UI_Message::OnBack() {
    // The timer and a press can both arrive, and the second must not call back again.
    if (isClose) return;
    if (!_onButtonClick) return Close();
    // With a callback the bubble stays open unless the callback closes it.
    _onButtonClick(*this, "Close");
}

}  // namespace vantrel
