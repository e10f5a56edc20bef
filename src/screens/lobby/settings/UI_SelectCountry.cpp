/*
 * Lists the countries as rows of flags and writes the chosen one into the settings. Started
 * settles on a country first, then opens the list near its row; the scroll view calls FillRow for
 * a row, which hands one country to each flag. The start and the taps both go through Choose, so
 * the setting, the title flag and the caller's callback stay in step.
 */
#include "screens/lobby/settings/UI_SelectCountry.h"

#include <algorithm>

#include "data/CountryFlags.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"

namespace vantrel {
namespace {

constexpr int ROWS_ABOVE_THE_CHOSEN = 3;

}  // namespace

void UI_SelectCountry_FlagUILinker::Describe(Fields& fields) {
    fields.Add("toggle", toggle);
    fields.Add("image", image);
    fields.Add("label", label);
}

void UI_SelectCountry_FlagUILinker::setCountry(const std::string& country) {
    _country = country;
    image->setSpriteName(CountryFlags::SpriteName(country));
    // Only the label gets the spaces, so "New-Zealand" reads "New Zealand". _country keeps the
    // hyphens, because it is what a tap writes into the setting and what the list is searched for.
    std::string name = country;
    std::ranges::replace(name, '-', ' ');
    label->setText(name);

    // The value may be off here, for a flag that is not the chosen one, so having none is allowed
    // just while it is set.
    toggle->allowNone = true;
    toggle->setValue(country == GameSetting::instance().country);
    toggle->allowNone = false;
}

void UI_SelectCountry_UILinker::Describe(Fields& fields) {
    fields.Add("flagUILinkers", flagUILinkers);
}

UI_SelectCountry* UI_SelectCountry::Show(std::function<void()> onChange) {
    UI_SelectCountry* picker = UI::Show<UI_SelectCountry>();
    picker->_onChange = std::move(onChange);
    return picker;
}

void UI_SelectCountry::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("WIDTH_COUNT", WIDTH_COUNT);
    fields.Add("UI_titleFlag", UI_titleFlag);
    fields.Add("UI_scrollViewHelper", UI_scrollViewHelper);
    fields.Add("BOX_COLLIDER_SIZE", BOX_COLLIDER_SIZE);
    fields.Optional("UI_flagBase", UI_flagBase);
    fields.Add("clear", clear);
    fields.Add("update", update);
    fields.Handler("UI_OnFlagClick", &UI_SelectCountry::UI_OnFlagClick);
}

void UI_SelectCountry::Started() {
    // This is a reference to the setting itself. When the setting was empty, Choose fills it with
    // the system's country, and the search below then looks for that one.
    const std::string& country = GameSetting::instance().country;
    Choose(country.empty() ? GameData::systemCountry() : country);

    const CountryList& countries = GameData::instance().countrys;
    const auto found = std::ranges::find(countries, country);
    // A country that is not in the list opens it at the top. With 4 flags in a row, index 22 is in
    // row 5 and the list starts at row 2; index 9 is in row 2, and the start is held at 0.
    // WIDTH_COUNT must not be zero.
    const int chosenRow = found == countries.end() ? 0 : static_cast<int>(found - countries.begin()) / WIDTH_COUNT;
    UI_scrollViewHelper->Initialize<UILinker>(
        static_cast<int>(countries.size()) / WIDTH_COUNT + 1, [this](UILinker& row) { FillRow(row); },
        std::max(chosenRow - ROWS_ABOVE_THE_CHOSEN, 0));
}

void UI_SelectCountry::FillRow(UILinker& row) const {
    const CountryList& countries = GameData::instance().countrys;
    // This relies on a row holding WIDTH_COUNT flags. With 10 countries and 4 flags in a row, row
    // 2 starts at index 8, shows two flags and switches the other two off.
    int index = row.itemIndex * WIDTH_COUNT;
    for (FlagUILinker* flag : row.flagUILinkers) {
        const bool isUsed = index < std::ssize(countries);
        flag->toggle->gameObject().SetActive(isUsed);
        if (isUsed) flag->setCountry(countries[index++]);
    }
}

void UI_SelectCountry::UI_OnFlagClick(GameObject& flag) {
    // The tapped object may lie anywhere inside the flag, so the component is looked for upwards.
    // It has to be found, as the result is used unchecked.
    Choose(flag.GetComponentInParent<FlagUILinker>()->country());
}

void UI_SelectCountry::Choose(const std::string& country) {
    // The setting is written before the callback runs, because a callback may read the country
    // from there, as UI_Setting::ShowFlag does.
    GameSetting::instance().country = country;
    UI_titleFlag->setSpriteName(CountryFlags::SpriteName(country));
    if (_onChange) _onChange();
}

}  // namespace vantrel
