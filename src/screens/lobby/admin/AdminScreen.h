#pragma once

#include <string>
#include <vector>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

/// What the developer's screens share: a grid of named rows, of which one is selected. No player path opens them.
class AdminScreen : public UI_BasicMonitor {
public:
    Ref<Toggle> UI_item;  ///< the first row's template, with a label below it

    void Describe(Fields& fields) override;

    void UI_OnItemClick(GameObject& row);

protected:
    /// Replaces the template by a row for each name, `perLine` side by side, and selects the first.
    void BuildRows(const std::vector<std::string>& names, int perLine, const Vector2& spacing);
    virtual void ShowItem(const std::string& name) = 0;

    Ref<Toggle> _selectedItem;
};

}  // namespace vantrel
