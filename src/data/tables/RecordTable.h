#pragma once

#include <vector>

#include "engine/assets/Fields.h"

namespace vantrel {

/// An authored list of records. An item with a list of `variants` stands for one record for each of them: the item's
/// own fields are shared, and each variant adds to them or overrides them. Variants may have variants.
template <class Record>
class RecordTable : public std::vector<Record> {
public:
    using std::vector<Record>::vector;

    void Read(const Node& node) {
        this->clear();
        for (const Node& item : node.items()) Expand(item, Record());
    }

private:
    void Expand(const Node& item, Record record) {
        const Node* variants = item.Find("variants");
        const Fields fields = Fields::Of(record);
        for (const Node& entry : item.entries()) {
            if (&entry != variants) fields.ReadEntry(entry, {});
        }
        if (!variants) return this->push_back(std::move(record));
        for (const Node& variant : variants->items()) Expand(variant, record);
    }
};

}  // namespace vantrel
