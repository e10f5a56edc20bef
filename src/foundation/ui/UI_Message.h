// A speech bubble: a text, an optional icon to its left and a close button, in a frame that fits them. The tip of its
// pointer is the bubble's origin, so placing the bubble at a point makes it point there.
#pragma once

#include <functional>

#include "foundation/ui/UI.h"

namespace vantrel {

class Label;
class Sprite;
class TouchArea;

class UI_Message final : public UI {
public:
    /// The side of the frame that carries the pointer.
    enum class PointPosition { Top, Bottom, Left, Right };
    /// Hears "Close", and decides whether to close the bubble. Without one the bubble closes itself.
    using OnButtonClick = std::function<void(UI_Message& message, const std::string& button)>;

    static constexpr float DEFAULT_AUTO_CLOSE_TIME = 5;  ///< Seconds.
    static constexpr int ICON_HEIGHT = 35;
    static constexpr float ICON_SPACE = 20;

    /// `icon` is a sprite's name and `contents` a key of the string table. The ratio runs from the left or the top of
    /// the pointer's side. A `limitWidth` of -1 and an `autoCloseTime` of 0 are none.
    static UI_Message* Show(Parent parent, const std::string& icon, int iconHeight, const std::string& contents,
                            PointPosition pointPosition, float pointPositionRatio, OnButtonClick onButtonClick,
                            int limitWidth = -1, float autoCloseTime = 0);
    static UI_Message* Show(Parent parent, const std::string& contents, PointPosition pointPosition,
                            float pointPositionRatio, OnButtonClick onButtonClick, int limitWidth = -1,
                            float autoCloseTime = 0);

    void Describe(Fields& fields) override;
    void ContentsRefresh();
    void ContentsRefresh(PointPosition pointPosition, float pointPositionRatio);
    void OnBack();

    float FRAME_WIDHT_SPACE = 50;  ///< Margins around the contents, on each side.
    float FRAME_HEIGHT_SPACE = 20;
    Vector2 CLOSE_BUTTON_SPACE{0, 0};  ///< From the frame's top right corner.
    std::string SHOW_AUDIO_ID = "efx_ui_buy_get_10";

    Ref<Transform> UI_action;
    Ref<Sprite> UI_frame;
    Ref<Sprite> UI_frameShadow;
    Ref<Sprite> UI_frameGuide;
    Ref<TouchArea> UI_frameBoxCollider;
    Ref<Transform> UI_point;
    Ref<Transform> UI_quitButton;
    Ref<Sprite> UI_icon;  ///< Null in a bubble without one.
    Ref<Label> UI_contents;

private:
    void Started() override;
    void Enabled() override;

    void SetIcon(const std::string& icon, int height);
    /// Returns the size of the icon and the text together.
    Vector2 LayOutContents();
    void PlacePointer(const Vector2& frameSize);

    bool _start = false;
    std::string _contents;
    PointPosition _pointPosition = PointPosition::Top;
    float _pointPositionRatio = 0;
    OnButtonClick _onButtonClick;
    int _limitWidth = -1;
};

}  // namespace vantrel
