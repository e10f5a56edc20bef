/*
 * Arranges existing list windows and popups from a few measurements. Both Update methods find the
 * list helper first, give up with a warning if there is none, and then place the clip window, its
 * background or frames and the scroll bar around it. A popup is sized from the inside out: visible
 * rows, inner frame, outer frame, then title and quit button. Parts are found by name, and the
 * helpers skip those that are missing.
 */
#include "foundation/ui/authoring/UI_Design.h"

#include "engine/host/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/tools/TransformTool.h"
#include "foundation/ui/UIScrollViewHelper.h"

namespace vantrel {
namespace {

void Move(Transform* part, const Vector2& position) {
    if (part) part->setLocalPosition({position, 0});
}

void Place(Sprite* sprite, const Vector2& position, const Vector2& size) {
    if (!sprite) return;
    Move(&sprite->transform(), position);
    sprite->setSize(size);
}

// Offset and region centre are zeroed so the window lies centred on the panel's position, and the
// list is scrolled only after the new window is in place.
void PlaceWindow(UIScrollViewHelper& list, const Vector2& position, const Vector2& size) {
    list.uiPanel->clipOffset = {0, 0};
    list.uiPanel->setBaseClipRegion({0, 0, size.x, size.y});
    Move(&list.uiPanel->transform(), position);
    list.uiScrollView->ScrollTo(0);
}

/// Returns the bar's width.
float PlaceScrollBar(UIScrollViewHelper& list, const Vector2& position, float height) {
    ScrollBar* bar = list.uiScrollView->verticalScrollBar();
    // Without a bar or its background the width counts as 0, so the selection keeps the full width
    // of the row.
    if (!bar || !bar->background()) return 0;
    Move(&bar->transform(), position);
    bar->background()->setHeight(height);
    bar->foreground().setSize(bar->background()->size());
    return bar->background()->size().x;
}

void PlaceSelection(const Transform& list, float scrollBarWidth) {
    const Sprite* row = TransformTool::Find<Sprite>(list, "Items/Item Base");
    Sprite* selection = TransformTool::Find<Sprite>(list, "Items/Item Base/Select");
    if (!row || !selection) return;
    // Moving left by half the bar's width keeps the left edge fixed: a row of 600 with a bar of 20
    // gives a width of 580 at -10, from -300 to 280.
    Place(selection, {-scrollBarWidth / 2, 0}, {row->size().x - scrollBarWidth, selection->size().y});
}

}  // namespace

void UI_Design::Describe(Fields& fields) {
    fields.Add("rootName", rootName);
    fields.Add("fixLists", fixLists);
    fields.Add("popupLists", popupLists);
}

void UI_Design::UI_DesignBase::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("templates", templates);
}

void UI_Design::FixList::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("gameObjectPaths", gameObjectPaths);
    fields.Add("YOffset", YOffset);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("scrollBarHeightOffset", scrollBarHeightOffset);
}

void UI_Design::FixList::UpdateAll() const {
    for (const std::string& path : gameObjectPaths) {
        // A path that finds no object is skipped without a message.
        if (GameObject* root = GameObject::Find(path)) Update(*root);
    }
}

void UI_Design::FixList::Update(GameObject& root) const {
    auto* list = root.GetComponent<UIScrollViewHelper>();
    if (!list) return Log::Warning("[UI_Design] there is no list on " + root.path());

    // Puts the list against the left edge of a layout centred on 0. In a layout 1280 wide, a list
    // of 400 gets x -440 and covers -640 to -240.
    const Vector2 center((width - WidgetRoot::LAYOUT_SIZE.x) / 2, YOffset);
    PlaceWindow(*list, center, {width, height});
    Place(TransformTool::Find<Sprite>(root.transform(), "Background"), center, {width, height});
    PlaceScrollBar(*list, center + Vector2(width / 2, 0), height + scrollBarHeightOffset);
    Log::Info("[UI_Design] fix list update " + root.name);
}

void UI_Design::PopupList::Describe(Fields& fields) {
    UI_DesignBase::Describe(fields);
    fields.Add("viewItemCount", viewItemCount);
    fields.Add("frameWidthSpace", frameWidthSpace);
    fields.Add("frameHeightSpace", frameHeightSpace);
    fields.Add("titleHeight", titleHeight);
    fields.Add("titleYOffset", titleYOffset);
    fields.Add("quitButtonXOffset", quitButtonXOffset);
    fields.Add("innerFrameWidthSpace", innerFrameWidthSpace);
    fields.Add("innerFrameHeightSpace", innerFrameHeightSpace);
    fields.Add("innerFrameHeightOffset", innerFrameHeightOffset);
    fields.Add("scrollBarHeightOffset", scrollBarHeightOffset);
    fields.Add("scrollBar", scrollBar);
    fields.Add("rootActionList", rootActionList);
}

void UI_Design::PopupList::Update(GameObject& root) const {
    auto* list = TransformTool::Find<UIScrollViewHelper>(root.transform(), rootActionList ? "Action/List" : "Action");
    if (!list) return Log::Warning("[UI_Design] there is no list in " + root.path());
    const Transform& parts = list->transform();

    // Lowered by half the title's height to leave room for the title at the top of the frame.
    const Vector2 center(0, -titleHeight / 2);
    const Vector2 window(list->uiPanel->clipSize.x,
                         innerFrameHeightOffset + list->itemHeight * static_cast<float>(viewItemCount));
    PlaceWindow(*list, center, window);

    const Vector2 inner = window + Vector2(innerFrameWidthSpace, innerFrameHeightSpace);
    Place(TransformTool::Find<Sprite>(parts, "Inner Frame"), center, inner);
    const float barWidth = PlaceScrollBar(*list, {inner.x / 2, center.y}, inner.y + scrollBarHeightOffset);
    // The bar is placed either way; the flag only decides whether the selection gives way to it.
    PlaceSelection(parts, scrollBar ? barWidth : 0);

    const Vector2 frame = inner + Vector2(frameWidthSpace, titleHeight + frameHeightSpace);
    Place(TransformTool::Find<Sprite>(parts, "Frame"), {0, 0}, frame);
    // With a frame 530 high and a title of 60, the title's centre is at 235 before the offset, so
    // it fills 205 to 265, where the frame ends.
    const float titleY = titleYOffset + (frame.y - titleHeight) / 2;
    Move(parts.Find("Title"), {0, titleY});
    Move(parts.Find("Quit Button"), {frame.x / 2 + quitButtonXOffset, titleY});
    Log::Info("[UI_Design] popup list update " + root.name);
}

}  // namespace vantrel
