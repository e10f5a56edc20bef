/*
 * Moves a factor between 0 and 1 by the frame time, bends it through the easing and hands the
 * result to `Apply`, with which each kind of tween sets its property. Whether a tween plays is the
 * enabled state of the component, so `Play` only sets the direction and switches it on.
 */
#include "engine/widgets/Tween.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace vantrel {

void Tween::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("style", style);
    fields.Add("ease", ease);
    fields.Add("curve", curve);
    fields.Add("onFinished", onFinished);
}

void Tween::Play(float direction) {
    _direction = direction;
    setEnabled(true);
}

void Tween::ResetToBeginning() {
    _factor = 0;
    _waited = 0;
    Sample(0);
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::Sample(float factor) {
    Apply(Eased(Clamp01(factor)));
}

float Tween::Eased(float factor) const {
    constexpr float OVERSHOOT = 1.7f;
    if (!curve.keys().empty()) return curve.Evaluate(factor);
    const float left = 1 - factor;
    switch (ease) {
        case Ease::In: return factor * factor;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return glm::smoothstep(0.0f, 1.0f, factor);
        // Passes 1 once `factor` is above about 0.37: at 0.5 it gives 1 - 0.25 * (0.5 - 0.85) =
        // 1.0875, and at 1 exactly 1.
        case Ease::Overshoot: return 1 - left * left * (left - OVERSHOOT * factor);
        case Ease::Linear: break;
    }
    return factor;
}

void Tween::EveryFrame() {
    if (_waited < delay) {
        _waited += Time::deltaTime();
        return;
    }
    // Without a duration one step covers the whole way.
    _factor += _direction * (duration > 0 ? Time::deltaTime() / duration : 1);
    const bool isAtEnd = _direction > 0 ? _factor >= 1 : _factor <= 0;
    if (isAtEnd && style == Style::Loop) {
        // Keeps what ran over the end: 1.25 becomes 0.25 and, in reverse, -0.25 becomes 0.75.
        _factor -= std::floor(_factor);
    } else if (isAtEnd && style == Style::PingPong) {
        // Mirrors the excess at the end, so 1.1 becomes 0.9 on the way back.
        _factor = _direction > 0 ? 2 - _factor : -_factor;
        _direction = -_direction;
    }
    _factor = Clamp01(_factor);
    Sample(_factor);
    if (isAtEnd && style == Style::Once) {
        // Disabled before the handler runs, so that a handler may start the tween again.
        setEnabled(false);
        onFinished();
    }
}

template <class Value>
void TweenOf<Value>::Describe(Fields& fields) {
    Tween::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
}

template class TweenOf<float>;
template class TweenOf<Vector3>;
template class TweenOf<Color>;

void AlphaTween::Apply(float share) {
    if (Panel* panel = GetComponent<Panel>()) {
        // Easing may leave 0..1, which an alpha must not.
        panel->alpha = Clamp01(At(share));
    } else if (Widget* widget = GetComponent<Widget>()) {
        widget->opacity = Clamp01(At(share));
    }
}

void ColorTween::Apply(float share) {
    if (Widget* widget = GetComponent<Widget>()) widget->setColor(At(share));
}

}  // namespace vantrel
