/*
 * Fills the views from what the caller passes in, and turns clicks into the callbacks that came
 * with it. Show opens a template first and then writes to the widgets that Describe names.
 * Choosing a row, trying again or quitting closes the view, and the callback is posted to run
 * after the view has gone inactive. The list cuts its sections into pages that fit the template's
 * row slots, and fills those same slots anew at each turn of a page.
 */
#include "desktop/services/ServiceViews.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {

namespace {

template <class T>
T& Child(const Transform& parent, std::string_view name) {
    return *parent.Find(name)->gameObject().GetComponent<T>();
}

void ShowRow(const ServiceListView::Row& row, const Transform& slot) {
    Label& name = Child<Label>(slot, "Name");
    // A name that isn't a key is escaped, or characters in it could be read as markup.
    row.name.isKey ? name.setKey(row.name.value) : name.setText(Markup::Escape(row.name.value));
    Child<Label>(slot, "Detail").setText(row.detail);
    Child<Sprite>(slot, "Icon").setSpriteName(row.icon);
    slot.Find("Highlight")->gameObject().SetActive(row.isHighlighted);
    slot.gameObject().GetComponent<Button>()->setEnabled(row.onChosen != nullptr);
}

}  // namespace

void SignInBanner::Show(const std::string& userName) {
    Open<SignInBanner>()._userName->setText(Markup::Escape(userName));
}

void SignInBanner::Describe(Fields& fields) {
    PlatformView::Describe(fields);
    fields.Add("userName", _userName);
    fields.Add("plate", _plate);
    fields.Add("showTime", _showTime);
}

void SignInBanner::Tick(float age) {
    constexpr float FADE_TIME = 0.3f;
    // The smaller of the time gone and the time left sets the opacity. With 3 seconds to show,
    // ages 0.15 and 2.85 both give 0.5.
    _plate->opacity = Clamp01(std::min(age, _showTime - age) / FADE_TIME);
    if (age >= _showTime) Close(nullptr);
}

ServiceListView& ServiceListView::Show(const std::string& titleKey, const std::vector<Section>& sections) {
    auto& view = Open<ServiceListView>();
    view._title->setKey(titleKey);
    for (const Section& section : sections) {
        view._pages.push_back({section.headingKey});
        for (const Row& row : section.rows) {
            // A full page is followed by another under the same heading: with 5 slots, 12 rows
            // become pages of 5, 5 and 2. A section without rows still gets its one page.
            if (view._pages.back().rows.size() == view._rows->children().size()) {
                view._pages.push_back({section.headingKey});
            }
            view._pages.back().rows.push_back(row);
        }
    }
    // ShowPage reads the current page unconditionally, so there has to be at least one.
    if (view._pages.empty()) view._pages.emplace_back();
    view.ShowPage();
    return view;
}

void ServiceListView::Describe(Fields& fields) {
    PlatformView::Describe(fields);
    fields.Add("title", _title);
    fields.Add("heading", _heading);
    fields.Add("pageNumber", _pageNumber);
    fields.Add("pager", _pager);
    fields.Add("emptyNote", _emptyNote);
    fields.Add("rows", _rows);
    fields.Handler("OnRowClick", &ServiceListView::OnRowClick);
    fields.Handler("OnTurnClick", &ServiceListView::OnTurnClick);
}

void ServiceListView::OnRowClick(GameObject& row) {
    const auto slots = _rows->children();
    // ShowPage puts row i into slot i, so the slot's index finds the row.
    Close(_pages[_page].rows.at(std::ranges::find(slots, &row.transform()) - slots.begin()).onChosen);
}

void ServiceListView::OnTurnClick(int pages) {
    const int count = static_cast<int>(_pages.size());
    // Adding the count keeps a step back from going negative: of 3 pages, -1 from page 0 gives 2.
    _page = (_page + pages + count) % count;
    ShowPage();
}

void ServiceListView::ShowPage() {
    const Section& page = _pages[_page];
    _heading->setKey(page.headingKey);
    _pageNumber->setText(fmt::format("{} / {}", _page + 1, _pages.size()));
    _pager->SetActive(_pages.size() > 1);
    _emptyNote->SetActive(page.rows.empty());

    const auto slots = _rows->children();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->gameObject().SetActive(i < page.rows.size());
        if (i < page.rows.size()) ShowRow(page.rows[i], *slots[i]);
    }
}

ServiceFileView& ServiceFileView::Show(const std::string& message, std::function<void()> onTryAgain,
                                       std::function<void()> onQuit) {
    auto& view = Open<ServiceFileView>();
    view._message->setText(message);
    // Copied here before the next line moves it away, as the back key and the button both need it.
    view.onDismissed = onTryAgain;
    view._onTryAgain = std::move(onTryAgain);
    view._onQuit = std::move(onQuit);
    return view;
}

void ServiceFileView::Describe(Fields& fields) {
    PlatformView::Describe(fields);
    fields.Add("message", _message);
    fields.Handler("OnTryAgainClick", &ServiceFileView::OnTryAgainClick);
    fields.Handler("OnQuitClick", &ServiceFileView::OnQuitClick);
}

}  // namespace vantrel
