// A touch area that calls a handler when it is tapped. It shows hovering, pressing and being disabled by tinting its
// target widget, whose own colour it leaves alone, and it plays a sound. A disabled button still shields what is
// behind.
#pragma once

#include "engine/assets/BoundHandler.h"
#include "engine/scene/Event.h"
#include "engine/widgets/TouchArea.h"

namespace vantrel {

class Widget;

class Button : public TouchArea {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    void Describe(Fields& fields) override;

    State state() const;
    /// Whether it answers a tap; authored as `isEnabled`. The component's own switch lets touches through instead.
    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool isEnabled);

    /// The widget that is tinted: the authored one, or else the first on or below the object. It may be null.
    Widget* target() const;
    /// The target's own colour. The colours of the other states follow from it.
    Color normalColor() const;
    void setNormalColor(const Color& color);
    /// Gives a target that is a sprite another one.
    void setNormalSprite(const std::string& spriteName);

    void OnHover(bool isOver) override { _isHovered = isOver; }
    void OnPress(const Ray&) override;
    void OnRelease() override { _isPressed = false; }
    void OnClick() override;

    BoundHandler onClick;
    Event<> clicked;  ///< For listeners that code adds; raised after `onClick`.
    std::string sound = "efx_ui_button_01";
    Color hoverTint{1.14f, 1.14f, 1.14f, 1};
    Color pressedTint{0.72f, 0.72f, 0.72f, 1};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.5f};  ///< Its alpha fades the target's children too.
    float duration = 0.1f;                          ///< Seconds that a change of tint takes.

protected:
    void Enabled() override { ShowStateAtOnce(); }
    void Disabled() override;
    void EveryFrame() override;
    /// A control's own answer to a tap, before the handlers hear of it.
    virtual void Activate() {}

private:
    Color StateTint() const;
    void ShowStateAtOnce();

    mutable Ref<Widget> _target;
    bool _isEnabled = true;
    bool _isHovered = false;
    bool _isPressed = false;
    Color _tint{1, 1, 1, 1};
};

}  // namespace vantrel
