// The bar across the top of the menus: a title with a back button, and the player's level, coins, oil and helmets,
// each of which opens its screen. It follows the counters by itself, and lays its row out from the right to fit them.
// It is embedded in the screen that opens it.
#pragma once

#include <functional>
#include <string>

#include "foundation/tools/Timers.h"
#include "foundation/ui/UI.h"

namespace vantrel {

class Label;
class Sprite;

class UI_Top final : public UI {
public:
    enum class TitleFrameColor { Purple, Red, Blue };
    /// It may be empty. The bar dies with its parent, which the action may therefore capture.
    using Action = std::function<void()>;

    // The title is a key of the string table.
    static UI_Top* Show(const std::string& title, Action onBackClick, Action onQuitClick, Parent parent, bool quit);
    static UI_Top* Show(const std::string& title, const Color& titleFrameColor, Action onBackClick, Action onQuitClick,
                        Parent parent, bool quit);
    static UI_Top* Show(const std::string& title, TitleFrameColor titleFrameColor, Action onBackClick,
                        Action onQuitClick, Parent parent, bool quit);

    void Describe(Fields& fields) override;

    const std::string& title() const;
    /// An empty title hides its frame and the back button.
    void setTitle(const std::string& title);

    void UI_OnBackClick();
    void UI_OnQuitClick();
    void UI_OnUserClick();
    void UI_OnCoinClick();
    void UI_OnOilClick();
    void UI_OnHelmetClick();
    void UI_OnCameraClick();

    // The layout, in widget units.
    Vector3 INFORMATION_BASE_POSITION{560, 330, 0};  ///< The right end of the row.
    int INFORMATION_FRAME_WIDTH_OFFSET = 140;
    Vector3 INFORMATION_BUTTON_SIZE{0, 60, 0};
    float INFORMATION_ITEM_SORT_SECTION_SPACE = 35;
    float INFORMATION_ITEM_SORT_SPACE = 10;
    float INFORMATION_LEVEL_TITLE_SPACE = 5;
    float INFORMATINO_QUIT_ICON_WIDTH = 0;
    float INFORMATINO_CAMERA_ICON_WIDTH = 0;

    /// One entry of the row. Its parts are authored under flat names, such as `UI_informationCoinLabel`.
    struct Item {
        Ref<Tween> tweener;
        Ref<Transform> button;
        Ref<Sprite> icon;
        Ref<Label> label;
    };

    Ref<GameObject> UI_title;
    Ref<Sprite> UI_titleFrame;
    Ref<Label> UI_titleLabel;
    Ref<GameObject> UI_lineFrame;
    Ref<Sprite> UI_informationFrame;
    Item UI_informationUser, UI_informationCoin, UI_informationOil, UI_informationHelmet;
    Item UI_informationCamera, UI_informationQuit;  ///< These have a button and an icon only.
    Ref<Label> UI_informationLevelTitle;
    Ref<Label> UI_informationHelmetChargeTimeLabel;
    bool updateUIPosition = false;  ///< Asks the authoring pass for a layout.

private:
    /// What an item takes besides its label, in widget units.
    struct Widths {
        float icon = 0;
        float iconOffset = 0;
        float labelOffset = 0;
        float extraTouch = 0;
    };

    void Created() override;
    void Enabled() override;
    void EveryFrame() override;
    void OnDrawGizmos() override;

    /// True when the value is not the one on display, which it then becomes.
    bool Watch(const Item& item, int& shown, int value, const char* sound);
    void UpdateHelmetChargeTime(bool force);
    void LayOut();
    /// Returns the item's width.
    float Place(const Item& item, float x, const Widths& widths) const;

    static inline bool _nextQuit = true;  ///< Carries `quit` from `Show` into `Created`.

    bool _quit = true;
    int _level = -1;
    int _coin = -1;
    int _oil = -1;
    int _helmet = -1;
    TimeCount _updateHelmetChargeTimeCount{0.5f, false};
    Action _onBackClick;
    Action _onQuitClick;
    bool _updateUIPosition = false;
};

}  // namespace vantrel
