// A button that is on or off. Sibling toggles form one choice, in which switching one on switches the others off;
// toggles that name a `group` form one with all of that name on their screen instead, and a `standalone` one is a
// check box. A tap changes the value before `onClick` is called.
#pragma once

#include "engine/widgets/Button.h"

namespace vantrel {

class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    bool value() const { return _value; }
    /// A toggle of a choice that is on stays on, unless `allowNone` is set.
    void setValue(bool value);

    BoundHandler onChange;
    std::string group;
    bool standalone = false;
    bool allowNone = false;  ///< The choice may be left with no toggle on.

private:
    void Enabled() override;
    void Activate() override { setValue(!_value); }
    void Change(bool value);
    void ShowValue();
    std::vector<Toggle*> Rivals() const;

    bool _value = false;
    Ref<GameObject> _whenOn;  ///< Active only while the toggle is on.
    Ref<GameObject> _whenOff;
};

}  // namespace vantrel
