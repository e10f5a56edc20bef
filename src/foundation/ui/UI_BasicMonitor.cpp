/*
 * Turns button presses into virtual calls on the focused screen, with one frame mark shared by all
 * such screens.
 */
#include "foundation/ui/UI_BasicMonitor.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace vantrel {
namespace {

std::int64_t lastAnsweredFrame = -1;

}  // namespace

void UI_BasicMonitor::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Handler("OnChangeCamera", &UI_BasicMonitor::OnChangeCamera);
    fields.Handler("OnBack", &UI_BasicMonitor::OnBack);
}

void UI_BasicMonitor::OnFocusUpdate() {
    UI::OnFocusUpdate();
    // The first screen to get here claims the frame even with no button down, so later ones leave
    // without reading input.
    if (std::exchange(lastAnsweredFrame, Time::frameCount()) == Time::frameCount()) return;
    if (Input::GetButtonDown("Change Camera")) {
        OnChangeCamera();
    } else if (Input::GetButtonDown("Escape")) {
        OnBack();
    }
}

}  // namespace vantrel
