/*
 * Groups of widgets that act as one: a choice among toggles, tweens that run together, and tabs
 * that combine such a choice with pages. The toggles themselves hold the choice, so it is read
 * back from them and stored nowhere else.
 */
#include "foundation/ui/UI.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"

namespace vantrel {

void UI::ToggleController::Set(const std::vector<Ref<Toggle>>& UIToggles, int setIndex) {
    for (int i = 0; i < std::ssize(UIToggles); ++i) {
        Toggle& toggle = *UIToggles[i];
        // Lifted while the value is set, since the group may briefly have no toggle on. An index
        // outside the list switches all off, and `value` then gives 0.
        toggle.allowNone = true;
        toggle.setValue(i == setIndex);
        toggle.allowNone = false;
    }
}

int UI::ToggleController::value() const {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        if (toggles[i]->value()) return i;
    }
    return 0;
}

void UI::ToggleController::Read(const Node& node, const ReadContext& context) {
    vantrel::Read(toggles, node, context);
}

void UI::ToggleController::CopyFrom(const ToggleController& source, const Remap& remap) {
    Copy(toggles, source.toggles, remap);
}

void UI::TweenersController::PlayForward() {
    if (tweeners.empty() || tweeners.front()->enabled()) return;
    for (const Ref<Tween>& tween : tweeners) tween->Restart();
}

void UI::TweenersController::Stop() {
    if (tweeners.empty() || !tweeners.front()->enabled()) return;
    for (const Ref<Tween>& tween : tweeners) {
        // Disabling alone would leave the tween wherever it had got to.
        tween->Sample(0);
        tween->setEnabled(false);
    }
}

void UI::TweenersController::Read(const Node& node, const ReadContext& context) {
    const auto isNewTween = [this](Component* component) {
        auto* tween = dynamic_cast<Tween*>(component);
        return tween && std::find(tweeners.begin(), tweeners.end(), tween) == tweeners.end();
    };
    // Must come before the loop, as `isNewTween` takes the tweens in this list as used. An object
    // with two tweens can be named twice, and a third time fails.
    tweeners.clear();
    for (const Node& item : node.items()) {
        const auto components = context.Resolve(item).components();
        const auto found = std::find_if(components.begin(), components.end(), isNewTween);
        // `Fail` must not return, because `found` is dereferenced next.
        if (found == components.end()) item.Fail("'" + item.text() + "' has too few tweens");
        tweeners.emplace_back(static_cast<Tween*>(*found));
    }
}

void UI::TweenersController::CopyFrom(const TweenersController& source, const Remap& remap) {
    Copy(tweeners, source.tweeners, remap);
}

void UI::TabController::Initialize(int tab) {
    // Until this is set the count is 0, and UpdateContents changes nothing.
    _count = static_cast<int>(tabs.toggles.size());
    tabs.setValue(tab);
    UpdateContents(tab);
}

void UI::TabController::UpdateContents(int tab) {
    // Throws if there are fewer pages than tabs. A tab outside the range hides all these pages.
    for (int i = 0; i < _count; ++i) contents.at(i)->SetActive(i == tab);
}

void UI::TabController::Describe(Fields& fields) {
    fields.Add("tabs", tabs);
    fields.Add("contents", contents);
}

}  // namespace vantrel
