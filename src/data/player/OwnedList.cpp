/*
 * Keeps owned items sorted by catalogue position, with a selection that follows its item when
 * others are inserted. Load splits the stored list into known and unknown items and returns an
 * index without selecting it, so the caller passes that to Select. Saving joins both lists again.
 * Items and index are saved separately, so a change to both needs both calls.
 */
#include "data/player/OwnedList.h"

#include <algorithm>

#include "data/player/PlayerKeys.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {

template <class Item>
bool OwnedList<Item>::Contains(int ID) const {
    return std::ranges::find(_items, ID, &Item::ID) != _items.end();
}

template <class Item>
int OwnedList<Item>::Add(const Item& item) {
    if (item.dataIndex < 0) {
        // Neither the visible list nor the selection changes for an item that the catalogue lacks.
        _unknownItems.push_back(item);
        return 0;
    }
    // A list that was saved with another catalogue has been read in that one's order.
    if (!std::ranges::is_sorted(_items, {}, &Item::dataIndex)) {
        // Sorting moves items, so the selection is remembered by ID and looked up again
        // afterwards.
        const int selectedID = selected() ? selected()->ID : -1;
        std::ranges::stable_sort(_items, {}, &Item::dataIndex);
        if (_index >= 0) _index = static_cast<int>(std::ranges::find(_items, selectedID, &Item::ID) - _items.begin());
    }
    const auto place = std::ranges::upper_bound(_items, item.dataIndex, {}, &Item::dataIndex);
    const auto position = static_cast<int>(place - _items.begin());
    _items.insert(place, item);
    // With positions 1, 4, 7 and index 1 selected, inserting 3 lands at 1 and moves the index to
    // 2, still on item 4. With no selection, -1 is never reached.
    if (position <= _index) ++_index;
    return position;
}

template <class Item>
void OwnedList<Item>::Reset(const Item& defaultItem) {
    _items = {defaultItem};
    _unknownItems.clear();
}

template <class Item>
Item* OwnedList<Item>::selected() {
    // A reset that leaves the selection alone can shorten the list under it.
    return _index < 0 ? nullptr : &_items[std::min(_index, static_cast<int>(_items.size()) - 1)];
}

template <class Item>
Item* OwnedList<Item>::Select(int index) {
    _index = index >= 0 && index < static_cast<int>(_items.size()) ? index : -1;
    return selected();
}

template <class Item>
int OwnedList<Item>::Load(const Item& defaultItem) {
    PlayerKeys::UseCategory();
    std::vector<Item> stored;
    PlayerPrefsTool::GetList(_listKey, stored, &Item::Read);
    const int storedIndex = PlayerPrefsTool::GetInt(_indexKey, 0);

    _items.clear();
    _unknownItems.clear();
    int index = 0;
    for (int i = 0; i < static_cast<int>(stored.size()); ++i) {
        const bool isKnown = stored[i].dataIndex >= 0;
        // The stored index counts unknown items too. For known, unknown, known and a stored index
        // of 2, the result is 1. If the selected item is unknown, the result stays 0.
        if (isKnown && i == storedIndex) index = static_cast<int>(_items.size());
        (isKnown ? _items : _unknownItems).push_back(stored[i]);
    }
    if (_items.empty()) _items.push_back(defaultItem);
    return index;
}

template <class Item>
void OwnedList<Item>::SaveItems() const {
    std::vector<Item> all = _items;
    // Unknown items go last so that `_index`, which counts only known ones, also fits the stored
    // list.
    all.insert(all.end(), _unknownItems.begin(), _unknownItems.end());
    PlayerKeys::UseCategory();
    PlayerPrefsTool::SetList(_listKey, all, [](const Item& item) { item.Write(); });
    PlayerPrefsTool::Save();
}

template <class Item>
void OwnedList<Item>::SaveIndex() const {
    PlayerKeys::UseCategory();
    PlayerPrefsTool::SetInt(_indexKey, _index);
    PlayerPrefsTool::Save();
}

// The template bodies are in this source file, so a new item kind needs its own instantiation here
// to link.
template class OwnedList<PurchaseMotorbike>;
template class OwnedList<PurchaseRider>;
template class OwnedList<PurchaseSuit>;
template class OwnedList<PurchaseHelmet>;

}  // namespace vantrel
