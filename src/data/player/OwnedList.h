#pragma once

#include <string_view>
#include <vector>

#include "data/player/PurchaseItems.h"

namespace vantrel {

/// The owned items of one kind in catalogue order, and which of them is selected. Stored items that the catalogue lacks
/// are kept out of the list but written back with it, so that a later catalogue finds them again.
template <class Item>
class OwnedList {
public:
    OwnedList(std::string_view listKey, std::string_view indexKey) : _listKey(listKey), _indexKey(indexKey) {}

    const std::vector<Item>& items() const { return _items; }
    bool Contains(int ID) const;
    /// Answers the item's position. The same item stays selected.
    int Add(const Item& item);
    void Reset(const Item& defaultItem);

    /// -1 when nothing is selected.
    int index() const { return _index; }
    /// Null when nothing is selected. It is good until the list changes.
    Item* selected();
    /// An index outside the list selects nothing.
    Item* Select(int index);

    /// Reads the list, which gets the default item when it would be empty, and answers the index to select.
    int Load(const Item& defaultItem);
    void SaveItems() const;
    void SaveIndex() const;

private:
    std::string_view _listKey;
    std::string_view _indexKey;
    std::vector<Item> _items;
    std::vector<Item> _unknownItems;
    int _index = -1;
};

extern template class OwnedList<PurchaseMotorbike>;
extern template class OwnedList<PurchaseRider>;
extern template class OwnedList<PurchaseSuit>;
extern template class OwnedList<PurchaseHelmet>;

}  // namespace vantrel
