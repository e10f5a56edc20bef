/*
 * Fades a widget's opacity with coroutines that report each step to a callback. The public
 * starters and the awaitable variants all end in Fade, and the two-part fades chain two of them
 * through RunInTurn. Opacity lives in the widget itself and is read back on every step, so a
 * change made from outside during a fade alters its course.
 */
#include "foundation/ui/UI_Curtain.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/ColorTool.h"

namespace vantrel {

UI_Curtain* UI_Curtain::Show(Parent parent, float beginValue, const Color& beginColor) {
    UI_Curtain* curtain = UI::Show<UI_Curtain>(parent);
    // The colour's own alpha is dropped by setColor, so beginValue alone decides the opacity.
    curtain->setColor(beginColor);
    curtain->setValue(beginValue);
    return curtain;
}

UI_Curtain* UI_Curtain::Show_0(Parent parent) {
    return Show(parent, 0, ColorTool::black);
}

UI_Curtain* UI_Curtain::Show_1(Parent parent) {
    return Show(parent, 1, ColorTool::black);
}

void UI_Curtain::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("UI_curtain", UI_curtain);
}

float UI_Curtain::value() const {
    return UI_curtain->alpha();
}

void UI_Curtain::setValue(float value) {
    UI_curtain->setAlpha(value);
    _color = UI_curtain->color();
    // The touch area is optional. Where there is one, it blocks at the slightest opacity and lets
    // go only at 0.
    if (auto* shield = UI_curtain->GetComponent<TouchArea>()) shield->setEnabled(value > 0);
}

Color UI_Curtain::color() const {
    return UI_curtain->color();
}

void UI_Curtain::setColor(const Color& color) {
    _a = value();
    _color = {Vector3(color), _a};
    UI_curtain->setColor(_color);
}

void UI_Curtain::Fade_01(float time, float completeTime, OnProcess onProcess) {
    StartRoutine(Fade_01_Process(time, completeTime, std::move(onProcess)));
}

void UI_Curtain::Fade_10(float time, float completeTime, OnProcess onProcess) {
    StartRoutine(Fade_10_Process(time, completeTime, std::move(onProcess)));
}

void UI_Curtain::Fade_010(float visibleTime, float visibleCompleteTime, OnProcess onVisible, float removeTime,
                          float removeCompleteTime, OnProcess onRemove) {
    StartRoutine(Fade_010_Process(visibleTime, visibleCompleteTime, std::move(onVisible), removeTime,
                                  removeCompleteTime, std::move(onRemove)));
}

void UI_Curtain::Fade_101(float removeTime, float removeCompleteTime, OnProcess onRemove, float visibleTime,
                          float visibleCompleteTime, OnProcess onVisible) {
    StartRoutine(Fade_101_Process(removeTime, removeCompleteTime, std::move(onRemove), visibleTime, visibleCompleteTime,
                                  std::move(onVisible)));
}

Routine UI_Curtain::Fade_01_Process(float time, float completeTime, OnProcess onProcess) {
    return Fade(this, true, time, completeTime, std::move(onProcess));
}

Routine UI_Curtain::Fade_10_Process(float time, float completeTime, OnProcess onProcess) {
    return Fade(this, false, time, completeTime, std::move(onProcess));
}

Routine UI_Curtain::Fade_010_Process(float visibleTime, float visibleCompleteTime, OnProcess onVisible,
                                     float removeTime, float removeCompleteTime, OnProcess onRemove) {
    // The second fade is started only after the first has finished its completion wait and its
    // last report.
    return RunInTurn(this, Fade_01_Process(visibleTime, visibleCompleteTime, std::move(onVisible)),
                     Fade_10_Process(removeTime, removeCompleteTime, std::move(onRemove)));
}

Routine UI_Curtain::Fade_101_Process(float removeTime, float removeCompleteTime, OnProcess onRemove, float visibleTime,
                                     float visibleCompleteTime, OnProcess onVisible) {
    return RunInTurn(this, Fade_10_Process(removeTime, removeCompleteTime, std::move(onRemove)),
                     Fade_01_Process(visibleTime, visibleCompleteTime, std::move(onVisible)));
}

// A static routine that holds the curtain by Ref, because the curtain may be destroyed while it is
// suspended or by the callback itself. For that reason the reference is tested again before each
// use.
Routine UI_Curtain::Fade(Ref<UI_Curtain> curtain, bool fadesIn, float time, float completeTime, OnProcess onProcess) {
    const auto report = [&](float progress, bool completed) {
        if (curtain && onProcess) onProcess(*curtain, progress, completed);
    };

    // A fade-out reports a progress of its own, which runs from 0 to 1 whatever else moves the opacity.
    float progress = 0;
    // A fade starts from the full end value, whatever the opacity was before.
    if (curtain) curtain->setValue(fadesIn ? 0 : 1);
    report(0, false);
    while (curtain) {
        // With a time of 2 and a frame of 0.5 seconds the step is 0.25, so a fade-in goes 0.25,
        // 0.5, 0.75, 1. The first step is taken at once, before any wait for a frame.
        const float step = time > 0 ? CTime::deltaTime() / time : 1;
        const float alpha = Clamp01(curtain->value() + (fadesIn ? step : -step));
        curtain->setValue(alpha);
        // Exact comparison works here because the clamp lands on 0 or 1 itself.
        const bool ended = alpha == (fadesIn ? 1 : 0);
        // If the callback sets the opacity to 0.2 in a fade-out with steps of 0.25, the next step
        // reaches 0 and the progress jumps to 1.
        progress = fadesIn ? alpha : ended ? 1 : progress + step;
        report(progress, false);
        if (ended) break;
        co_await NextFrame();
    }
    co_await Seconds(completeTime);
    if (curtain) report(fadesIn ? curtain->value() : 1, true);
}

Routine UI_Curtain::RunInTurn(Ref<UI_Curtain> curtain, Routine first, Routine second) {
    if (curtain) co_await curtain->StartRoutine(std::move(first));
    // Tested again, since the curtain may have gone during the first fade.
    if (curtain) co_await curtain->StartRoutine(std::move(second));
}

}  // namespace vantrel
