/*
 * Rows are cloned once from a template and then reused: Initialize places and fills them, and
 * AfterFrame moves them from one end to the other as the panel's clip offset changes. The order of
 * _itemBuffers matches the order on screen, and _itemIndex is the item of its first row. The
 * positions captured while the rows are made are the rest state from which scrolling is measured.
 */
#include "foundation/ui/UIScrollViewHelper.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel {
namespace {

// With rows of 100 and a window of 450 there are 6 + 2 = 8 rows. They reach 800, while the window
// ends at 250 + 450 = 700 when the top row is due to move.
constexpr int SPARE_ROWS = 2;
// With this many rows above the window, the top row goes to the bottom; with this few, the bottom row to the top.
constexpr float MOST_ROWS_ABOVE = 2.5f;
// A move at either limit leaves 1.5 rows above the window (2.5 - 1 or 0.5 + 1), so it can't
// trigger the opposite move at once.
constexpr float FEWEST_ROWS_ABOVE = 0.5f;

}  // namespace

void UIScrollViewHelper::Describe(Fields& fields) {
    fields.Add("uiPanel", uiPanel);
    fields.Add("uiScrollView", uiScrollView);
    fields.Add("itemBase", itemBase);
    fields.Add("itemHeight", itemHeight);
    fields.Add("stretches", stretches);
}

void UIScrollViewHelper::Initialize(int count, OnSetItem onSetItem, int viewItemIndex) {
    if (_itemBuffers.empty()) CreateRows();
    // Back to rest before the rows are placed, or a reset would keep the old scroll offset.
    uiPanel->transform().setLocalPosition(_uiPanelPosition);
    uiPanel->clipOffset = _uiPanelClipOffset;
    _itemCount = count;
    _onSetItem = std::move(onSetItem);
    ShowItemsFrom(viewItemIndex);

    // What the window can't show at once: 20 items of 100 in a window of 450 leave 1550, so item 3
    // is at 300 / 1550, about 0.19. A list that fits has no travel to divide by.
    const float travel = itemHeight * static_cast<float>(count) - _uiPanelViewSize.y;
    const bool scrolls = travel > 0;
    uiScrollView->canDrag = scrolls;
    if (ScrollBar* bar = uiScrollView->verticalScrollBar()) bar->gameObject().SetActive(scrolls);
    uiScrollView->ScrollTo(scrolls ? itemHeight * static_cast<float>(viewItemIndex) / travel : 0);
}

void UIScrollViewHelper::StretchWindow() {
    const float margin = WidgetRoot::margin().y;
    uiPanel->clipSize.y += 2 * margin;
    uiScrollView->PlaceScrollBar();
    itemBase->transform().setLocalPosition(itemBase->transform().localPosition() + Vector3(0, margin, 0));
}

void UIScrollViewHelper::CreateRows() {
    // Stretching comes first because the size and positions captured below must be those of the
    // grown window.
    if (stretches) StretchWindow();
    itemBase->SetActive(false);
    if (!itemBase->GetComponent<UIScrollViewHelperUILinker>()) itemBase->AddComponent<UIScrollViewHelperUILinker>();
    _uiPanelPosition = uiPanel->transform().localPosition();
    _uiPanelClipOffset = uiPanel->clipOffset;
    _uiPanelViewSize = uiPanel->clipSize;
    _itemBasePosition = itemBase->transform().localPosition();
    // One more than fits, for a window that cuts a row at both ends: 450 / 100 rounds up to 5, and
    // 6 can be partly in view.
    _canVisibleItemCount = static_cast<int>(std::ceil(_uiPanelViewSize.y / itemHeight)) + 1;

    for (int i = 0; i < _canVisibleItemCount + SPARE_ROWS; ++i) {
        GameObject& row = Instantiate(*itemBase, itemBase->transform().parent());
        row.name = std::to_string(i);
        _itemBuffers.push_back({row.transform(), row.GetComponent<UIScrollViewHelperUILinker>()});
    }
    Destroy(itemBase.get());

    // The items begin at the top of the window as it was authored, whatever gaps they leave between their widgets.
    uiScrollView->measureContent = [this, top = uiPanel->clipRect().max().y] {
        return ScrollView::Content{top, top - itemHeight * static_cast<float>(_itemCount)};
    };
}

int UIScrollViewHelper::NearestTopItem(int itemIndex) const {
    // With 8 rows, 20 items allow a top item of at most 12; 5 items would give -3, which becomes
    // 0.
    return std::max(std::min(itemIndex, _itemCount - rowCount()), 0);
}

void UIScrollViewHelper::ShowItemsFrom(int itemIndex) {
    _itemIndex = NearestTopItem(itemIndex);
    for (int i = 0; i < rowCount(); ++i) {
        const ItemBuffer& row = _itemBuffers[i];
        Place(row, _itemIndex + i);
        row.t->gameObject().SetActive(i < _itemCount);
        if (i < _itemCount) Fill(row);
    }
}

void UIScrollViewHelper::MakeRowsAhead() {
    if (_itemBuffers.empty() && itemBase) CreateRows();
}

void UIScrollViewHelper::Refresh() {
    for (int i = 0; i < rowCount() && _itemIndex + i < _itemCount; ++i) Fill(_itemBuffers[i]);
}

void UIScrollViewHelper::Place(const ItemBuffer& row, int itemIndex) const {
    row.uiLinker->itemIndex = itemIndex;
    row.t->setLocalPosition(_itemBasePosition - Vector3(0, static_cast<float>(itemIndex) * itemHeight, 0));
}

void UIScrollViewHelper::Fill(const ItemBuffer& row) const {
    if (_onSetItem) _onSetItem(*row.uiLinker);
}

float UIScrollViewHelper::scrolledRows() const {
    // The clip offset falls as the list moves on: from 0 at rest to -250 with rows of 100 is 2.5
    // rows.
    return (_uiPanelClipOffset.y - uiPanel->clipOffset.y) / itemHeight;
}

/// After the scroll view has moved, so that no frame is drawn with a gap.
void UIScrollViewHelper::AfterFrame() {
    if (_itemBuffers.empty() || _itemCount <= rowCount()) return;
    const int topItem = NearestTopItem(static_cast<int>(scrolledRows()));
    // After a jump no row can keep its item, so all are refilled in one pass instead of being
    // moved one by one.
    if (std::abs(topItem - _itemIndex) >= rowCount()) ShowItemsFrom(topItem);

    const auto rowsAbove = [this] { return scrolledRows() - static_cast<float>(_itemIndex); };
    while (_itemIndex + rowCount() < _itemCount && rowsAbove() >= MOST_ROWS_ABOVE) Recycle(true);
    while (_itemIndex > 0 && rowsAbove() <= FEWEST_ROWS_ABOVE) Recycle(false);
}

void UIScrollViewHelper::Recycle(bool topToBottom) {
    // A copy, because the rotation changes which row each slot holds.
    const ItemBuffer row = topToBottom ? _itemBuffers.front() : _itemBuffers.back();
    std::ranges::rotate(_itemBuffers, topToBottom ? _itemBuffers.begin() + 1 : _itemBuffers.end() - 1);
    _itemIndex += topToBottom ? 1 : -1;
    Place(row, topToBottom ? _itemIndex + rowCount() - 1 : _itemIndex);
    Fill(row);
}

}  // namespace vantrel
