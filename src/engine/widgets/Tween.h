// The base of the animations that carry one property of their object between two values, on the engine's time. A
// tween plays while it is enabled; one that plays once disables itself at its end. Author `enabled: false` for one
// that code starts.
#pragma once

#include "engine/assets/BoundHandler.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    /// `Overshoot` passes the end a little and comes back.
    enum class Ease { Linear, In, Out, InOut, Overshoot };

    void Describe(Fields& fields) override;

    /// These go on from where the tween is.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Goes back to `from`, and waits out the delay again when it next plays.
    void ResetToBeginning();
    /// Plays forward from the beginning.
    void Restart();
    /// Shows the tween at this share of its duration, without changing where it is.
    void Sample(float factor);

    float duration = 0.3f;  ///< Seconds.
    float delay = 0;        ///< Seconds.
    Style style = Style::Once;
    Ease ease = Ease::Out;
    Curve curve;  ///< With keys it stands in for `ease`: from the share of the duration to the share of the way.
    BoundHandler onFinished;

protected:
    /// 0 is `from` and 1 is `to`.
    virtual void Apply(float share) = 0;

private:
    void Enabled() override { Sample(_factor); }
    void EveryFrame() override;
    void Play(float direction);
    float Eased(float factor) const;

    float _factor = 0;
    float _direction = 1;
    float _waited = 0;  ///< Seconds of the delay.
};

/// A tween between two values of one type.
template <class Value>
class TweenOf : public Tween {
public:
    void Describe(Fields& fields) override;

    Value from;
    Value to;

protected:
    TweenOf(const Value& from, const Value& to) : from(from), to(to) {}
    Value At(float share) const { return from + (to - from) * share; }
};

class PositionTween : public TweenOf<Vector3> {
public:
    PositionTween() : TweenOf(Vector3(0), Vector3(0)) {}

private:
    void Apply(float share) override { transform().setLocalPosition(At(share)); }
};

/// Turns about z, in degrees; positive is anticlockwise.
class RotationTween : public TweenOf<float> {
public:
    RotationTween() : TweenOf(0, 0) {}

private:
    void Apply(float share) override { transform().setLocalEulerAngles({0, 0, At(share)}); }
};

/// Scales evenly.
class ScaleTween : public TweenOf<float> {
public:
    ScaleTween() : TweenOf(1, 1) {}

private:
    void Apply(float share) override { transform().setLocalScale({At(share), At(share), 1}); }
};

/// Fades the object's panel, or else its widget, with all below it.
class AlphaTween : public TweenOf<float> {
public:
    AlphaTween() : TweenOf(0, 1) {}

private:
    void Apply(float share) override;
};

/// Colours the object's widget.
class ColorTween : public TweenOf<Color> {
public:
    ColorTween() : TweenOf(Color(1), Color(1)) {}

private:
    void Apply(float share) override;
};

extern template class TweenOf<float>;
extern template class TweenOf<Vector3>;
extern template class TweenOf<Color>;

}  // namespace vantrel
