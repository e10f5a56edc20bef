/*
 * Cuts a rectangular hole by setting a panel's clip region and fitting two frames around it, then
 * arranges touch areas to match. Four blockers surround the hole if touches may pass; otherwise
 * one covers the middle and a button takes the hole.
 */
#include "foundation/ui/UI_Focus.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

// Indexes boxColliders, so the order must match the order in the template.
enum Blocker { LEFT, RIGHT, TOP, BOTTOM };

// The blockers of the template: where the middle of the screen lies in their space, and half their size.
constexpr float SCREEN_CENTER_X = 3000;
constexpr float HALF_WIDTH = 1500;
constexpr float HALF_HEIGHT = 1000;

}  // namespace

void UI_Focus::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("boxColliders", boxColliders);
    fields.Add("UI_focusButton", UI_focusButton);
    fields.Add("UI_outsidePanel", UI_outsidePanel);
    fields.Add("UI_insdieFrames", UI_insdieFrames);
    fields.Handler("OnFocusClick", &UI_Focus::OnFocusClick);
}

void UI_Focus::Focus(const Rect& rect, bool through) {
    const Vector2 center(rect.x, rect.y);
    UI_outsidePanel->clipOffset = center;
    UI_outsidePanel->setBaseClipRegion({0, 0, rect.width, rect.height});
    for (const Ref<Sprite>& frame : UI_insdieFrames) TransformTool::LocalPosition(frame->transform(), rect.x, rect.y);
    // The frames straddle the edge in whole pixels: a width of 200.6 gives 198 and 202.
    UI_insdieFrames[0]->setSize(glm::trunc(rect.size()) - 2.0f);
    UI_insdieFrames[1]->setSize(glm::trunc(rect.size()) + 2.0f);

    UI_focusButton->setEnabled(!through);
    if (!through) {
        boxColliders[LEFT]->center = {SCREEN_CENTER_X, 0};
        UI_focusButton->center = center;
        UI_focusButton->size = rect.size();
        return;
    }
    const Vector2 low = center - rect.size() / 2.0f;
    const Vector2 high = low + rect.size();
    // Each blocker touches one edge of the hole. For a hole from x = 0 to 200, the left one is
    // centred at 1500 and ends at 3000, and the right one is centred at 4700 and begins at 3200.
    boxColliders[LEFT]->center = {SCREEN_CENTER_X + low.x - HALF_WIDTH, 0};
    boxColliders[RIGHT]->center = {SCREEN_CENTER_X + high.x + HALF_WIDTH, 0};
    boxColliders[TOP]->center = {SCREEN_CENTER_X, high.y + HALF_HEIGHT};
    boxColliders[BOTTOM]->center = {SCREEN_CENTER_X, low.y - HALF_HEIGHT};
}

void UI_Focus::OnBack() {
    UI_BasicMonitor::OnBack();
    Close();
}

}  // namespace vantrel
