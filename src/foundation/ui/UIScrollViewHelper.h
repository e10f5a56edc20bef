// A vertical list that shows any number of items with a handful of rows. While it scrolls, rows move from one end to
// the other and are filled again by the screen's callback. The scroll view and its bar span the whole list.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Panel;
class ScrollView;

/// The base of the components through which a screen fills a row.
class UIScrollViewHelperUILinker : public Component {
public:
    int itemIndex = 0;  ///< The item that the row shows.
};

class UIScrollViewHelper final : public Component {
public:
    using OnSetItem = std::function<void(UIScrollViewHelperUILinker& row)>;

    struct ItemBuffer {
        Ref<Transform> t;
        Ref<UIScrollViewHelperUILinker> uiLinker;
    };

    void Describe(Fields& fields) override;

    /// Sets the list up, or resets it, with that item at the top as far as the list is long enough.
    void Initialize(int count, OnSetItem onSetItem, int viewItemIndex = 0);
    /// The same, for a callback that takes the rows' own class: `Initialize<ShopRow>(count, [this](ShopRow& row) {…})`.
    template <class Row, class Fill>
    void Initialize(int count, Fill fill, int viewItemIndex = 0) {
        Initialize(
            count, [fill](UIScrollViewHelperUILinker& row) { fill(dynamic_cast<Row&>(row)); }, viewItemIndex);
    }
    /// Fills every row that shows an item again.
    void Refresh();
    /// Makes the rows that the first `Initialize` would make, ahead of it, while the screen is hidden. The list is not
    /// set up by this.
    void MakeRowsAhead();

    int canVisibleItemCount() const { return _canVisibleItemCount; }
    /// From the top down.
    const std::vector<ItemBuffer>& itemBuffers() const { return _itemBuffers; }

    Ref<Panel> uiPanel;
    Ref<ScrollView> uiScrollView;
    /// The template of the rows: a child of the panel, placed where the first row goes. `Initialize` destroys it.
    Ref<GameObject> itemBase;
    float itemHeight = 100;  ///< From one row to the next.
    bool stretches = false;  ///< The window grows, up and down alike, on a screen that is taller than the layout.

private:
    void AfterFrame() override;

    void StretchWindow();
    void CreateRows();
    /// Puts the rows at that item and those after it, as far as the list is long enough.
    void ShowItemsFrom(int itemIndex);
    int NearestTopItem(int itemIndex) const;
    /// How many rows the list has scrolled from its top.
    float scrolledRows() const;
    void Recycle(bool topToBottom);
    void Place(const ItemBuffer& row, int itemIndex) const;
    void Fill(const ItemBuffer& row) const;
    int rowCount() const { return static_cast<int>(_itemBuffers.size()); }

    Vector3 _uiPanelPosition{0, 0, 0};
    Vector2 _uiPanelClipOffset{0, 0};
    Vector2 _uiPanelViewSize{0, 0};
    Vector3 _itemBasePosition{0, 0, 0};
    int _canVisibleItemCount = 0;
    std::vector<ItemBuffer> _itemBuffers;
    int _itemCount = 0;
    int _itemIndex = 0;  ///< Of the top row.
    OnSetItem _onSetItem;
};

}  // namespace vantrel
