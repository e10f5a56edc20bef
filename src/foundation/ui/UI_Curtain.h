// A screen that covers the view with one colour, for fades. It shields the screens below from touches unless it is
// clear. Fades step by the game clock and then wait on the engine's; times are seconds, and a time of 0 takes one
// step. A fade never closes the curtain, and it ends without a report when the curtain is destroyed.
#pragma once

#include <functional>

#include "foundation/ui/UI.h"

namespace vantrel {

class Widget;

class UI_Curtain final : public UI {
public:
    /// Hears of a fade's progress, from 0 to 1, and then once more when it has completed. It may be empty.
    using OnProcess = std::function<void(UI_Curtain& curtain, float progress, bool completed)>;

    static UI_Curtain* Show(Parent parent, float beginValue, const Color& beginColor);
    /// Clear black.
    static UI_Curtain* Show_0(Parent parent = {});
    /// Opaque black.
    static UI_Curtain* Show_1(Parent parent = {});

    void Describe(Fields& fields) override;

    /// The opacity, 0..1.
    float value() const;
    void setValue(float value);
    Color color() const;
    /// Keeps the opacity.
    void setColor(const Color& color);

    // These run on the curtain, and so stop when it is closed.
    void Fade_01(float time, float completeTime, OnProcess onProcess);
    void Fade_10(float time, float completeTime, OnProcess onProcess);
    void Fade_010(float visibleTime, float visibleCompleteTime, OnProcess onVisible, float removeTime,
                  float removeCompleteTime, OnProcess onRemove);
    void Fade_101(float removeTime, float removeCompleteTime, OnProcess onRemove, float visibleTime,
                  float visibleCompleteTime, OnProcess onVisible);

    // The same fades, for the caller to start or await.
    Routine Fade_01_Process(float time, float completeTime, OnProcess onProcess);
    Routine Fade_10_Process(float time, float completeTime, OnProcess onProcess);
    Routine Fade_010_Process(float visibleTime, float visibleCompleteTime, OnProcess onVisible, float removeTime,
                             float removeCompleteTime, OnProcess onRemove);
    Routine Fade_101_Process(float removeTime, float removeCompleteTime, OnProcess onRemove, float visibleTime,
                             float visibleCompleteTime, OnProcess onVisible);

    Ref<Widget> UI_curtain;

private:
    /// The colour last written by `setValue` or `setColor`.
    Color _color = {0, 0, 0, 1};
    /// The opacity that the last `setColor` kept.
    float _a = 0;

    static Routine Fade(Ref<UI_Curtain> curtain, bool fadesIn, float time, float completeTime, OnProcess onProcess);
    static Routine RunInTurn(Ref<UI_Curtain> curtain, Routine first, Routine second);
};

}  // namespace vantrel
