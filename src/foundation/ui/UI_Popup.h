// The modal message box: a title, a text and up to three buttons, laid out around the text before its first frame. The
// title and the button texts are shown as given, and the text is a key of the string table. It reports a press by the
// button's name, "1", "2" or "3" from the left, or "Close" for the back button, the corner button and the auto-close.
// It never closes itself: the callback does.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/TextLayout.h"
#include "foundation/tools/ColorTool.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class MonoBehaviourLinker;
class Sprite;

class UI_Popup final : public UI_BasicMonitor {
public:
    using OnButtonClick = std::function<void(UI_Popup& popup, const std::string& button)>;
    using OnClosed = std::function<void()>;
    /// A slot without a text stays unused.
    using Buttons = std::vector<std::optional<std::string>>;
    using Colors = std::vector<Color>;

    static constexpr const char* DEFAULT_TITLE = "VANTREL";
    static constexpr float DEFAULT_AUTO_CLOSE_TIME = 5;
    static constexpr Color DEFAULT_BUTTON_COLOR = ColorTool::IntColor(255, 255, 255, 240);
    static constexpr Color DEFAULT_BUTTON_HIGHLIGHT1_COLOR = ColorTool::IntColor(255, 181, 0, 255);
    static constexpr Color DEFAULT_BUTTON_HIGHLIGHT2_COLOR = ColorTool::IntColor(73, 210, 255, 240);
    static constexpr Color DEFAULT_BUTTON_HIGHLIGHT3_COLOR = ColorTool::IntColor(95, 190, 10, 240);
    static constexpr Color DEFAULT_BUTTON_LABLE_BLACK_COLOR = ColorTool::IntColor(0, 0, 0, 179);
    static constexpr Color DEFAULT_BUTTON_LABLE_WHITE_COLOR = ColorTool::IntColor(255, 255, 255, 240);

    // `shadow` darkens what is behind; touches are blocked either way. An `autoCloseTime` of 0 is none.
    static UI_Popup* Show(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                          const Buttons& buttons, const Colors& buttonColors, const Colors& buttonLabelColors,
                          OnButtonClick onButtonClick, bool shadow, float autoCloseTime);
    static UI_Popup* Show(const std::string& title, const std::string& contents, const Buttons& buttons,
                          const Colors& buttonColors, const Colors& buttonLabelColors, OnButtonClick onButtonClick,
                          bool shadow, float autoCloseTime);
    /// At most two buttons; the second is highlighted.
    static UI_Popup* Show(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                          const Buttons& buttons, OnButtonClick onButtonClick, bool shadow);

    // These three close the popup, and then call `onClose`.
    static UI_Popup* ShowOK(const std::string& title, const std::string& contents, bool shadow, float autoCloseTime);
    static UI_Popup* ShowOK(const std::string& title, const std::string& contents, OnClosed onClose, bool shadow,
                            float autoCloseTime);
    static UI_Popup* ShowOK(const std::string& title, const std::string& contents, TextAlignment contentsAlignment,
                            OnClosed onClose, bool shadow, float autoCloseTime);
    static UI_Popup* ShowOK(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                            bool shadow, float autoCloseTime);

    // "No" is "1" and "Yes" is "2". Capitals mark the highlighted one.
    static UI_Popup* ShowNoYes(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                               bool shadow);
    static UI_Popup* ShowNoYES(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                               bool shadow);
    static UI_Popup* ShowNOYes(const std::string& title, const std::string& contents, OnButtonClick onButtonClick,
                               bool shadow);

    void Describe(Fields& fields) override;
    void UI_OnButtonClick(GameObject& button);
    void OnBack() override;
    void SetContentsColor(const Color& color);

    // The layout, in widget units.
    float FRAME_MIN_WIDTH = 0;
    float FRAME_WIDTH_SPACE = 0;
    float TITLE_TOP_SPACE = 0;
    float TITLE_BOTTOM_SPACE = 0;  ///< Below the title, or below the text when there is no title.
    float TITLE_LINE_TOP_SPACE = 0;
    float TITLE_LINE_BOTTOM_SPACE = 0;
    float CONTENTS_TOP_SPACE = 0;
    Vector2 CONTENTS_MAX_SIZE{1100, 310};
    float CONTENTS_BOTTOM_SPACE = 0;
    float BUTTON_FRAME_HEIGHT_OFFSET = 0;
    float BUTTON_TOP_SPACE = 0;
    Vector2 BUTTON_SIZE{0, 0};
    float BUTTON_WIDTH_SPACE = 0;
    float BUTTON_BOTTOM_SPACE = 0;

    Ref<Sprite> UI_shadow;
    Ref<Sprite> UI_frame;
    Ref<Sprite> UI_frameShadow;
    Ref<Sprite> UI_frameGuide;
    Ref<Transform> UI_quitButton;
    Ref<Label> UI_title;
    Ref<Sprite> UI_titleLine;
    Ref<Label> UI_contents;
    Ref<Sprite> UI_buttonFrame;
    std::vector<Ref<MonoBehaviourLinker>> UI_buttons;

private:
    /// The entries of a button's linker.
    enum SlotPart { BUTTON, BACKGROUND, LABEL };

    void Started() override;

    void RemoveShadow();
    void UseButton(MonoBehaviourLinker& slot, const std::string& text, const Color& color, const Color& labelColor);
    void Report(const std::string& button);

    bool hasTitle() const;
    void FitContents();
    float TitleBlockHeight() const;
    float ButtonRowWidth() const;
    void PlaceTitle(float top, float frameWidth);
    void PlaceButtons(float top);
    void PlaceFrame(float top, const Vector2& size);

    std::vector<Ref<MonoBehaviourLinker>> _useButtons;
    OnButtonClick _onButtonClick;
};

}  // namespace vantrel
