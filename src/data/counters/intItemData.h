#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

class Fields;

/// A saved counter: a value within 0..max that saves itself on every change and remembers that change. Outside
/// a save transaction each change writes the file.
class intItemData {
public:
    static constexpr int NO_LIMIT = -1;

    std::string key;
    int default_ = 0;
    int max = NO_LIMIT;
    int different = 0;        ///< the last change asked for, before any clamping
    std::string overMessage;  ///< shown in a popup when a change is cut at `max`

    virtual ~intItemData() = default;
    void Describe(Fields& fields);

    int value() const { return _value; }
    void setValue(std::int64_t value);
    /// Use this for sums: it stops at the largest int where `setValue(value() + amount)` would overflow.
    void Add(std::int64_t amount) { setValue(_value + amount); }

    /// Back to `default_`, without saving.
    virtual void Initialize();
    virtual void Load();
    void Save() const;

protected:
    /// Writes the counter's keys to the table, with the category in place.
    virtual void WriteKeys() const;
    int ReadValue() const;

    int _value = 0;
};

}  // namespace vantrel
