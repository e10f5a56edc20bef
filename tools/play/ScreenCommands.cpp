/*
 * Lets a script see the screen and act on it. WidgetInspector lists the buttons and labels, which
 * are found by text or path; touches, keys and the wheel go in as input through Hand and
 * InputFeed, not as calls to the widgets. A condition takes its words once and looks at the screen
 * anew at each call. It returns a Finding, which says whether it holds and what was seen, so that
 * a failed line can tell what was there instead.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "DeveloperViews.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "desktop/services/PlatformView.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/UI.h"
#include "play/Hand.h"
#include "play/Script.h"

namespace vantrel {

namespace {

using Finding = Script::Finding;
using WidgetInspector::ButtonView;
using WidgetInspector::LabelView;

/// Bottom first, with the platform's views above the game's screens.
std::vector<std::string> OpenScreens() {
    // The order matters to `focus`, which takes the last name as the screen on top.
    std::vector<std::string> names;
    for (const UI* screen : UI::stack) {
        if (screen) names.emplace_back(screen->type().name);
    }
    for (const Transform* root : World::roots()) {
        const auto* view = root->gameObject().GetComponent<PlatformView>();
        // A platform view that is not modal is left out, so it does not take the focus from the
        // screen beneath.
        if (view && view->isActiveAndEnabled() && view->isModal()) names.emplace_back(view->type().name);
    }
    return names;
}

// Matches whole steps of a path: `Close` fits `Top/Close` but not `Top/AutoClose`.
bool PathEndsWith(const std::string& path, const std::string& end) {
    return path == end || path.ends_with("/" + end);
}

/// Whether a text that is shown is the one wanted, or its translation.
bool Reads(const std::string& shown, const std::string& wanted) {
    // The dictionary is asked first, so that a script's own words do not reach Get as unknown
    // keys, which `untranslated` would then report.
    return shown == wanted || (Localization::dictionary().contains(wanted) && shown == Localization::Get(wanted));
}

/// The frontmost button in reach with that text or path, or else the one that holds a label with that text.
std::optional<ButtonView> FindButton(const std::string& name) {
    const std::vector<ButtonView> buttons = WidgetInspector::ReachableButtons();
    // Searched from the end because the frontmost button comes last in the list.
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ButtonView& button) {
        return Reads(button.text, name) || PathEndsWith(button.path, name);
    });
    if (found != buttons.rend()) return *found;

    for (const LabelView& label : WidgetInspector::VisibleLabels()) {
        if (!Reads(label.text, name)) continue;
        const auto holder = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ButtonView& button) {
            // The slash keeps a button at `Menu/Play` from claiming a label at `Menu/Player/Text`.
            return label.path.starts_with(button.path + "/");
        });
        if (holder != buttons.rend()) return *holder;
    }
    return std::nullopt;
}

Finding ButtonFinding(const std::string& name) {
    if (FindButton(name)) return {true, "the button '" + name + "'"};
    std::vector<std::string> names;
    for (const ButtonView& button : WidgetInspector::ReachableButtons()) {
        // A button without text is listed by its path, which FindButton accepts as a name too.
        names.push_back(button.text.empty() ? button.path : button.text);
    }
    return {false, fmt::format("the buttons {}", names)};
}

/// Whether a visible label is `wanted`, among those that are `relevant`.
Finding LabelFinding(const std::function<bool(const LabelView&)>& relevant,
                     const std::function<bool(const LabelView&)>& wanted) {
    bool holds = false;
    std::vector<std::string> texts;
    for (const LabelView& label : WidgetInspector::VisibleLabels()) {
        if (!relevant(label)) continue;
        // The loop goes on after a match, so the message holds all the relevant texts.
        holds |= wanted(label);
        texts.push_back(label.text);
    }
    return {holds, fmt::format("the texts {}", texts)};
}

// Holds when at least one visible label leaves its frame, is too small or lacks a glyph, so a
// screen in order makes it fail.
Finding MisfitFinding() {
    std::vector<std::string> misfits;
    for (const LabelView& label : WidgetInspector::VisibleLabels()) {
        if (label.leavesFrame || label.isTooSmall || label.lacksGlyph) {
            misfits.push_back(label.path + ": " + label.text);
        }
    }
    return {!misfits.empty(), fmt::format("the misfits {}", misfits)};
}

// Serves labels and buttons alike, as both have a path, a text and a rect. Positions are rounded
// to whole numbers, and ordered_json keeps the fields in the order written.
template <class View>
nlohmann::ordered_json ToJson(const std::vector<View>& views) {
    auto list = nlohmann::ordered_json::array();
    for (const View& view : views) {
        const Rect& rect = view.rect;
        list.push_back(
            {{"path", view.path},
             {"text", view.text},
             {"rect", {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)}}});
    }
    return list;
}

void Look(Words&, std::string& answer) {
    answer = nlohmann::ordered_json{{"scene", Scenes::activeName()},
                                    {"screens", OpenScreens()},
                                    {"labels", ToJson(WidgetInspector::VisibleLabels())},
                                    {"buttons", ToJson(WidgetInspector::ReachableButtons())}}
                 .dump();
}

// Braces evaluate from left to right, so x is taken before y; as arguments in parentheses the two
// calls would have no fixed order.
Vector2 TakePoint(Words& words) {
    return {words.TakeNumber(), words.TakeNumber()};
}

void Tap(Words& words) {
    // A number in first place means a point instead of a name. Unlike `press`, this command does
    // not wait: a button out of reach is an error at once.
    if (words.hasNumber()) return Hand::Tap(TakePoint(words));
    const std::string name = words.Take();
    const std::optional<ButtonView> button = FindButton(name);
    if (!button) throw ScriptError("no button '" + name + "' is in reach, only " + ButtonFinding(name).found);
    Hand::Tap(button->tapPoint);
}

/// Waits until the button is in reach and has come to rest, and taps it.
void Press(Words& words) {
    constexpr double PATIENCE = 30;
    const std::string name = words.Take();
    std::optional<ButtonView> last;
    Script::WaitUntil(
        [&] {
            // Rest means that two looks in a row find the tap point less than 1 apart, so the
            // first look never suffices. From x = 100 to 130 the button is moving; from 130 to
            // 130.4 it is at rest. If it vanishes, `last` is empty and the comparison starts over.
            const std::optional<ButtonView> before = std::exchange(last, FindButton(name));
            if (!last) return ButtonFinding(name);
            return Finding{before && glm::distance(before->tapPoint, last->tapPoint) < 1, "it still moving"};
        },
        PATIENCE);
    Hand::Tap(last->tapPoint);
}

void Drag(Words& words) {
    // Both points are taken in statements of their own, because the arguments of one call are
    // evaluated in no fixed order.
    const Vector2 from = TakePoint(words);
    const Vector2 to = TakePoint(words);
    Hand::Drag(from, to, words.TakeNumber());
}

void UseKey(Words& words) {
    const std::string name = words.Take();
    // `C` stands for the enumerator Camera; other keys go by their names in Key.
    const std::optional<Key> key = name == "C" ? Key::Camera : ParseEnum<Key>(name);
    if (!key) throw ScriptError("there is no key '" + name + "'");
    if (words.TakeIf("press")) return Hand::Press(*key);

    const bool isDown = words.TakeIf("down");
    if (!isDown && !words.TakeIf("up")) throw ScriptError("expected down, up or press");
    // Sets the state without running a frame, so a key can be held down over the commands that
    // follow.
    InputFeed::SetKey(*key, isDown);
}

void OpenDeveloperView(Words& words) {
    if (!DeveloperViews::Open(words.Take()))
        throw ScriptError(fmt::format("expected one of {}", DeveloperViews::names()));
    // Gives the new view one frame before the next line looks for it.
    Script::RunFrames(1);
}

void Screenshot(Words& words) {
    const std::string file = words.Take();
    // A plain run has no device until its first screenshot; one that is already installed, as in
    // the bench, is kept.
    if (!Graphics::hasDevice()) Host::Install<DrawingDevice>(CreateOffscreenDevice());
    if (!Graphics::CaptureScreen().SavePNG(file)) throw ScriptError("cannot write " + file);
}

}  // namespace

void AddScreenCommands(Script& script) {
    // Look writes an answer of its own, here JSON, hence AddAnswering in place of Add.
    script.AddAnswering("look", Look);
    script.Add("screenshot", Screenshot);
    script.Add("open", OpenDeveloperView);
    script.Add("tap", Tap);
    script.Add("press", Press);
    script.Add("drag", Drag);
    script.Add("key", UseKey);
    script.Add("wheel", [](Words& words) {
        const Vector2 point = TakePoint(words);
        Hand::TurnWheel(point, static_cast<float>(words.TakeNumber()));
    });
    script.Add("tilt", [](Words& words) { InputFeed::SetAcceleration({words.TakeNumber(), -1, 0}); });
    script.Add("pause", [](Words&) { Hand::SetInBackground(true); });
    script.Add("resume", [](Words&) { Hand::SetInBackground(false); });

    script.AddCondition("scene", [](Words& words) {
        return [name = words.Take()] {
            return Finding{Scenes::activeName() == name, "the scene '" + Scenes::activeName() + "'"};
        };
    });
    // Holds wherever the screen lies among the open ones, while `focus` below wants it on top.
    script.AddCondition("screen", [](Words& words) {
        return [name = words.Take()] {
            const std::vector<std::string> screens = OpenScreens();
            return Finding{std::ranges::count(screens, name) > 0, fmt::format("the screens {}", screens)};
        };
    });
    script.AddCondition("focus", [](Words& words) {
        return [name = words.Take()] {
            // With no screen open the condition fails before back(), which must not be called on
            // an empty list.
            const std::vector<std::string> screens = OpenScreens();
            return Finding{!screens.empty() && screens.back() == name, fmt::format("the screens {}", screens)};
        };
    });
    script.AddCondition("button", [](Words& words) { return [name = words.Take()] { return ButtonFinding(name); }; });
    // A part of a label's text is enough here; `label` wants the whole text, at a path with the
    // given end.
    script.AddCondition("text", [](Words& words) {
        return [text = words.Take()] {
            return LabelFinding([](const LabelView&) { return true; },
                                [&](const LabelView& label) { return label.text.find(text) != std::string::npos; });
        };
    });
    script.AddCondition("label", [](Words& words) {
        const std::string path = words.Take();
        return [path, text = words.Take()] {
            return LabelFinding([&](const LabelView& label) { return PathEndsWith(label.path, path); },
                                [&](const LabelView& label) { return label.text == text; });
        };
    });
    script.AddCondition("object", [](Words& words) {
        return [name = words.Take()] {
            const bool isActive = GameObject::Find(name) != nullptr;
            return Finding{isActive, isActive ? "that object" : "no such active object"};
        };
    });
    script.AddCondition("misfit", [](Words&) { return MisfitFinding; });
}

}  // namespace vantrel
