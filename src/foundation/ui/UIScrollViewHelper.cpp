#include "foundation/ui/UIScrollViewHelper.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"

namespace vantrel {
namespace {

constexpr int SPARE_ROWS = 2;
// A row is recycled this many rows above the first place, or this many below the visible ones.
constexpr float ROWS_ABOVE = 2.5f;
constexpr float ROWS_BELOW = 0.5f;

}  // namespace

void UIScrollViewHelper::Describe(Fields& fields) {
    fields.Add("uiPanel", uiPanel);
    fields.Add("uiScrollView", uiScrollView);
    fields.Add("itemBase", itemBase);
    fields.Add("itemHeight", itemHeight);
}

void UIScrollViewHelper::Initialize(int count, OnSetItem onSetItem, int viewItemIndex) {
    if (_itemBuffers.empty()) CreateRows();
    ResetRows();
    _itemCount = count;
    _onSetItem = std::move(onSetItem);
    viewItemIndex = std::max(viewItemIndex, 0);
    ShowFirstItems(viewItemIndex);

    const bool scrolls = itemHeight * static_cast<float>(count) > _uiPanelViewSize.y;
    uiScrollView->canDrag = scrolls;
    if (ScrollBar* bar = uiScrollView->verticalScrollBar()) bar->gameObject().SetActive(scrolls);
    uiScrollView->ScrollTo(scrolls ? BarValueFor(viewItemIndex) : 0);
}

void UIScrollViewHelper::CreateRows() {
    itemBase->SetActive(false);
    if (!itemBase->GetComponent<UIScrollViewHelperUILinker>()) itemBase->AddComponent<UIScrollViewHelperUILinker>();
    _uiPanelPosition = uiPanel->transform().localPosition();
    _uiPanelClipOffset = uiPanel->clipOffset;
    _uiPanelViewSize = uiPanel->clipSize;
    _itemBasePosition = itemBase->transform().localPosition();
    _canVisibleItemCount = static_cast<int>(std::ceil(_uiPanelViewSize.y / itemHeight)) + 1;

    for (int i = 0; i < _canVisibleItemCount + SPARE_ROWS; ++i) {
        GameObject& row = Instantiate(*itemBase, itemBase->transform().parent());
        row.name = std::to_string(i);
        _itemBuffers.push_back({row.transform(), row.GetComponent<UIScrollViewHelperUILinker>()});
    }
    Destroy(itemBase.get());
    MeasureRowsForScrollView();
}

/// The rows begin at the top of the window as it was authored, whatever gaps they leave between their widgets.
void UIScrollViewHelper::MeasureRowsForScrollView() {
    const float windowTop = uiPanel->clipRect().max().y;
    uiScrollView->measureContent = [this, windowTop] {
        const float top = windowTop + _itemBuffers.front().t->localPosition().y - _itemBasePosition.y;
        return ScrollView::Content{.top = top,
                                   .bottom = top - itemHeight * static_cast<float>(std::min(rowCount(), _itemCount)),
                                   .continuesAbove = _itemIndex > 0,
                                   .continuesBelow = _itemIndex + rowCount() < _itemCount};
    };
}

void UIScrollViewHelper::ResetRows() {
    uiPanel->transform().setLocalPosition(_uiPanelPosition);
    uiPanel->clipOffset = _uiPanelClipOffset;
    for (int i = 0; i < rowCount(); ++i) {
        _itemBuffers[i].t->setLocalPosition(_itemBasePosition - Vector3(0, static_cast<float>(i) * itemHeight, 0));
    }
}

void UIScrollViewHelper::ShowFirstItems(int viewItemIndex) {
    _itemIndex = std::clamp(_itemCount - rowCount(), 0, viewItemIndex);
    for (int i = 0; i < rowCount(); ++i) {
        const ItemBuffer& row = _itemBuffers[i];
        row.uiLinker->itemIndex = _itemIndex + i;
        row.t->gameObject().SetActive(i < _itemCount);
        if (i < _itemCount) Fill(row, _itemIndex + i);
    }
}

float UIScrollViewHelper::BarValueFor(int viewItemIndex) const {
    const float travel = itemHeight * static_cast<float>(std::min(rowCount(), _itemCount)) - _uiPanelViewSize.y;
    return itemHeight * static_cast<float>(viewItemIndex - _itemIndex) / travel;
}

void UIScrollViewHelper::Refresh() {
    for (int i = 0; i < rowCount() && _itemIndex + i < _itemCount; ++i) Fill(_itemBuffers[i], _itemIndex + i);
}

void UIScrollViewHelper::Fill(const ItemBuffer& row, int itemIndex) const {
    row.uiLinker->itemIndex = itemIndex;
    if (_onSetItem) _onSetItem(*row.uiLinker);
}

float UIScrollViewHelper::Rise(const ItemBuffer& row) const {
    const float scrolled = _uiPanelClipOffset.y - uiPanel->clipOffset.y;
    return row.t->localPosition().y - _itemBasePosition.y + scrolled;
}

void UIScrollViewHelper::EveryFrame() {
    if (_itemBuffers.empty() || _itemCount <= rowCount()) return;
    const float lowest = -(ROWS_BELOW + static_cast<float>(_canVisibleItemCount)) * itemHeight;
    if (_itemIndex + rowCount() < _itemCount && Rise(_itemBuffers.front()) >= ROWS_ABOVE * itemHeight) {
        Recycle(true);
    } else if (_itemIndex > 0 && Rise(_itemBuffers.back()) <= lowest) {
        Recycle(false);
    }
}

void UIScrollViewHelper::Recycle(bool topToBottom) {
    const ItemBuffer row = topToBottom ? _itemBuffers.front() : _itemBuffers.back();
    const Vector3 span(0, static_cast<float>(rowCount()) * itemHeight, 0);
    row.t->setLocalPosition(row.t->localPosition() + (topToBottom ? -span : span));
    std::rotate(_itemBuffers.begin(), topToBottom ? _itemBuffers.begin() + 1 : _itemBuffers.end() - 1,
                _itemBuffers.end());
    _itemIndex += topToBottom ? 1 : -1;
    uiScrollView->UpdateScrollbars();
    Fill(row, topToBottom ? _itemIndex + rowCount() - 1 : _itemIndex);
}

}  // namespace vantrel
