// The screen of the scene "Garage": three sliding lists of the motorbikes, suits and helmets that the player owns,
// beside the selected ones on the stand. A choice is saved at once.
#pragma once

#include <array>
#include <string>

#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

class UI_Garage final : public UI_BasicMonitor {
public:
    static constexpr Color TITLE_FRAME_COLOR = ColorTool::IntColor(48, 143, 203);
    static constexpr int BOTTOM_SIZE = 5;
    static constexpr int INSIDE_SIZE = 3;
    static constexpr int IMAGE_HEIGHT = 100;

    void Describe(Fields& fields) override;
    /// Closes the open tab, or else leaves.
    void OnBack() override;
    void OnQuit();
    /// -1 opens none.
    void ShowInside(int index);

    void UI_OnMotorbikeClick() { ShowInside(MOTORBIKE_TAB); }
    void UI_OnSuitClick() { ShowInside(SUIT_TAB); }
    void UI_OnHelmetClick() { ShowInside(HELMET_TAB); }
    // Each takes the row, or any object in it.
    void UI_OnMotorbikeSelectClick(GameObject& row);
    void UI_OnSuitSelectClick(GameObject& row);
    void UI_OnHelmetSelectClick(GameObject& row);

    Ref<Light> light;
    std::array<UI_Shop::CameraEffect, INSIDE_SIZE + 1> cameraEffects;  ///< With no tab open, then for each tab.
    std::string audioID;                                               ///< The music; empty for none.
    Ref<Transform> motorbikeStand;
    std::array<UI_Shop::Bottom, BOTTOM_SIZE> UI_bottoms;  ///< The first is on while no tab is; the tabs' come last.
    std::array<UI_Shop::Inside, INSIDE_SIZE> UI_insides;

private:
    enum Tab { NO_TAB = -1, MOTORBIKE_TAB, SUIT_TAB, HELMET_TAB };

    void Created() override;
    void Started() override;
    void EveryFrame() override;
    void OnLeave() override;
    void OnReturn() override;

    void ShowMotorbike() const;
    /// Names the tab's button, and fills its list from the row above the selected one.
    template <class Row>
    void SetUpTab(Tab tab, const std::string& key, std::size_t count, int selectedIndex, void (*fill)(Row&)) const;

    Ref<AudioObject> _BGM;
    int _inside = NO_TAB;
};

}  // namespace vantrel
