/*
 * Holds the value of a toggle and, when one goes on, switches off the others of its choice. A tap
 * and a call from code both pass through `setValue`, which searches the scene for rivals at that
 * moment, so no list of members has to be kept up to date.
 */
#include "engine/widgets/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel {
namespace {

/// The object directly under the widget root that holds `object`, or the top of its tree.
const GameObject& ScreenOf(const GameObject& object) {
    const Transform* at = &object.transform();
    while (at->parent() && !at->parent()->gameObject().GetComponent<WidgetRoot>()) at = at->parent();
    return at->gameObject();
}

}  // namespace

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("value", _value);
    fields.Add("onChange", onChange);
    fields.Add("group", group);
    fields.Add("standalone", standalone);
    fields.Add("allowNone", allowNone);
    fields.Optional("whenOn", _whenOn);
    fields.Optional("whenOff", _whenOff);
}

void Toggle::Enabled() {
    Button::Enabled();
    ShowValue();
}

void Toggle::setValue(bool value) {
    if (value == _value || (!value && !standalone && !allowNone)) return;
    if (value) {
        // The rivals go off first, through `Change`, since `setValue` would refuse to switch them
        // off. Their `onChange` handlers therefore run while this toggle is still off.
        for (Toggle* rival : Rivals()) rival->Change(false);
    }
    Change(value);
}

void Toggle::Change(bool value) {
    _value = value;
    ShowValue();
    onChange();
}

void Toggle::ShowValue() {
    if (_whenOn) _whenOn->SetActive(_value);
    if (_whenOff) _whenOff->SetActive(!_value);
}

/// The toggles of the same choice that are on.
std::vector<Toggle*> Toggle::Rivals() const {
    if (standalone) return {};
    std::vector<Toggle*> toggles = ScreenOf(gameObject()).GetComponentsInChildren<Toggle>();
    std::erase_if(toggles, [this](const Toggle* other) {
        const bool isSibling = other->transform().parent() == transform().parent();
        // Two unnamed toggles need the same parent; with a shared name the parent does not matter.
        return !other->_value || other->standalone || other->group != group || (group.empty() && !isSibling);
    });
    return toggles;
}

}  // namespace vantrel
