/*
 * Turns touch events into a state, and the state into a tint on the target widget. Hover, press
 * and enabling only set flags, from which state() picks one result. Pressing, enabling and
 * disabling show the tint at once, while EveryFrame fades towards it after hovering or release.
 */
#include "engine/widgets/Button.h"

#include "engine/assets/Fields.h"
#include "engine/host/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetSound.h"

namespace vantrel {

void Button::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields.Add("onClick", onClick);
    fields.Optional("target", _target);
    fields.Add("isEnabled", _isEnabled);
    fields.Add("sound", sound);
    fields.Add("hoverTint", hoverTint);
    fields.Add("pressedTint", pressedTint);
    fields.Add("disabledTint", disabledTint);
    fields.Add("duration", duration);
}

Button::State Button::state() const {
    // The order is the priority: a disabled button ignores its press and hover flags, though they
    // are still kept up to date.
    if (!_isEnabled) return State::Disabled;
    if (_isPressed) return State::Pressed;
    return _isHovered ? State::Hover : State::Normal;
}

void Button::setIsEnabled(bool isEnabled) {
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    ShowStateAtOnce();
}

Widget* Button::target() const {
    if (!_target) _target = gameObject().GetComponentInChildren<Widget>();
    return _target;
}

Color Button::normalColor() const {
    return target() ? target()->color() : Color(1);
}

void Button::setNormalColor(const Color& color) {
    if (Widget* widget = target()) widget->setColor(color);
}

void Button::setNormalSprite(const std::string& spriteName) {
    if (auto* sprite = dynamic_cast<Sprite*>(target())) sprite->setSpriteName(spriteName);
}

void Button::OnPress(const Ray&) {
    _isPressed = true;
    ShowStateAtOnce();
}

void Button::OnClick() {
    if (!_isEnabled) return;
    Log::Debug("Pressing " + gameObject().path());
    WidgetSound::Play(sound);
    Activate();
    onClick();
    clicked();
}

void Button::Disabled() {
    _isHovered = false;
    _isPressed = false;
    // The flags are cleared first, so that the widget isn't left with a hover or pressed tint.
    ShowStateAtOnce();
}

Color Button::StateTint() const {
    switch (state()) {
        case State::Hover: return hoverTint;
        case State::Pressed: return pressedTint;
        case State::Disabled: return disabledTint;
        case State::Normal: break;
    }
    return Color(1);
}

void Button::ShowStateAtOnce() {
    _tint = StateTint();
    if (Widget* widget = target()) widget->tint = _tint;
}

void Button::EveryFrame() {
    const Color goal = StateTint();
    if (_tint == goal) return;
    if (duration <= 0) return ShowStateAtOnce();
    constexpr float TYPICAL_CHANGE = 0.3f;
    const float step = TYPICAL_CHANGE * Time::deltaTime() / duration;
    // Clamping the goal to one step around the present tint moves each channel without
    // overshooting. With a duration of 0.1 and frames of 1/60 s a step is 0.05, so the way from
    // 0.72 back to 1 takes six frames.
    _tint = glm::clamp(goal, _tint - step, _tint + step);
    if (Widget* widget = target()) widget->tint = _tint;
}

}  // namespace vantrel
