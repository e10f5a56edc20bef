// The screen of the scene "Garage": three sliding lists of the motorbikes, suits and helmets that the player owns,
// beside the selected ones on the stand. A choice is saved at once.
#pragma once

#include <string>

#include "screens/lobby/showroom/UI_Showroom.h"

namespace vantrel {

class UI_Garage final : public UI_Showroom {
public:
    void Describe(Fields& fields) override;

    // Each takes the row, or any object in it.
    void UI_OnMotorbikeSelectClick(GameObject& row);
    void UI_OnSuitSelectClick(GameObject& row);
    void UI_OnHelmetSelectClick(GameObject& row);

private:
    void Created() override;
    void Started() override;

    void ShowMotorbike() const;
    /// Names the tab's button, and fills its list from the row above the selected one.
    template <class Row>
    void SetUpTab(Tab tab, const std::string& key, std::size_t count, int selectedIndex, void (*fill)(Row&)) const;
};

}  // namespace vantrel
