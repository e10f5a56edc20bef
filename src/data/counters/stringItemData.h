#pragma once

#include <string>

namespace vantrel {

class Fields;

/// A text of the player's state that saves itself on every change.
class stringItemData {
public:
    std::string key;
    std::string default_;

    void Describe(Fields& fields);

    const std::string& value() const { return _value; }
    void setValue(std::string value);

    void Initialize() { _value = default_; }
    void Load();
    void Save() const;

private:
    std::string _value;
};

}  // namespace vantrel
