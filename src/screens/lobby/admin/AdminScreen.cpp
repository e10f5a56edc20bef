/*
 * Clones the template UI_item once per name and passes the chosen row's name to the derived
 * screen's ShowItem, both for the first row and on later clicks.
 */
#include "screens/lobby/admin/AdminScreen.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace vantrel {

void AdminScreen::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_item", UI_item);
    fields.Handler("UI_OnItemClick", &AdminScreen::UI_OnItemClick);
}

void AdminScreen::BuildRows(const std::vector<std::string>& names, int perLine, const Vector2& spacing) {
    const Transform& first = UI_item->transform();
    for (int i = 0; i < std::ssize(names); ++i) {
        GameObject& row = Instantiate(first.gameObject(), first.parent());
        row.name = names[i];
        row.GetComponentInChildren<Label>()->setText(names[i]);
        // The line number is negated so that later lines go towards negative y: with perLine 5, i
        // = 7 gives cell (2, -1).
        const Vector2 cell(i % perLine, -(i / perLine));
        row.transform().setLocalPosition(first.localPosition() + Vector3(cell * spacing, 0));
        if (i == 0) UI_OnItemClick(row);
    }
    // The template goes last, because the loop copies it and reads its parent and position.
    DestroyImmediate(&first.gameObject());
}

void AdminScreen::UI_OnItemClick(GameObject& row) {
    _selectedItem = row.GetComponent<Toggle>();
    _selectedItem->setValue(true);
    ShowItem(row.name);
}

}  // namespace vantrel
