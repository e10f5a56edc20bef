// The tutorial's spotlight. It darkens and blocks the whole screen but for one rectangle.
#pragma once

#include <array>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Sprite;
class TouchArea;

class UI_Focus final : public UI_BasicMonitor {
public:
    void Describe(Fields& fields) override;

    /// The rectangle's x and y are the hole's centre. With `through`, a touch in the hole reaches what lies beneath.
    void Focus(const Rect& rect, bool through);
    void OnBack() override;
    /// A touch in a hole that lets none through has no effect.
    void OnFocusClick() {}

    std::array<Ref<TouchArea>, 4> boxColliders;  ///< Left, right, top, bottom.
    Ref<TouchArea> UI_focusButton;
    Ref<Panel> UI_outsidePanel;
    std::array<Ref<Sprite>, 2> UI_insdieFrames;
};

}  // namespace vantrel
