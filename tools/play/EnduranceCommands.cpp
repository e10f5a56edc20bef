// Commands that try to wear the game out: a random player, and a census of what the game holds on to.

#include <fmt/format.h>
#include <malloc.h>

#include "data/GameData.h"
#include "data/TableCheck.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/host/WallClock.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/UI.h"
#include "play/Hand.h"
#include "play/Script.h"

namespace vantrel {

namespace {

/// Taps, drags, presses keys, leaves the window and changes the clock, all at random. It never agrees to quit.
class RandomPlayer {
public:
    /// From time to time it finds its way back to the lobby, which shows that no screen is a trap.
    void Play(double seconds) {
        constexpr double OUTING_TIME = 240;
        // Runs on game time. In 600 s the first outing lasts 240 s, and the way home counts too,
        // so later outings get what is left. The last `GoHome` may run past the end.
        for (const double end = Time::time() + seconds; Time::time() < end;) {
            const double outingEnd = std::min(Time::time() + OUTING_TIME, end);
            while (Time::time() < outingEnd) Turn([this] { ActAtRandom(); });
            GoHome();
        }
    }

private:
    bool Chance(float probability) { return _random.Range(0.0f, 1.0f) < probability; }
    Vector2 AnyPoint() { return Screen::size() * Vector2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)}; }

    static bool IsAskedToQuit() {
        // The question is looked up in the current language, so it is recognised whichever one is
        // set.
        const std::string question = Localization::Get("Are you sure you want to quit the game?");
        return std::ranges::count(WidgetInspector::VisibleLabels(), question, &WidgetInspector::LabelView::text) > 0;
    }

    // One step of the player: an act, a pause and the checks. While the question about quitting is
    // on screen, Escape replaces the act, so a quit request can only mean that the game did not
    // ask.
    void Turn(const std::function<void()>& act) {
        IsAskedToQuit() ? Hand::Press(Key::Escape) : act();
        // In 30 percent of turns there is no pause, in 63 percent one of up to 0.8 s, and in 7
        // percent one of up to 6 s, which gives slow screens time to finish.
        Script::Wait(Chance(0.3f) ? 0 : _random.Range(0.0f, Chance(0.1f) ? 6.0f : 0.8f));

        if (Application::isQuitRequested()) throw ScriptError("the game quit without asking");
        // Checked after every turn, so a failure lies close to the act that caused it.
        for (const intItemData* counter : GameData::instance().counters()) {
            if (counter->value() < 0) throw ScriptError("the counter '" + counter->key + "' is negative");
        }
    }

    void TapAnyButton() {
        const std::vector<WidgetInspector::ButtonView> buttons = WidgetInspector::ReachableButtons();
        // The upper bound of the integer `Range` is left out, so the index stays below the size.
        if (!buttons.empty()) Hand::Tap(buttons[_random.Range(0, static_cast<int>(buttons.size()))].tapPoint);
    }

    void ActAtRandom() {
        constexpr float TWO_DAYS = 2 * 86'400;
        // The limits add up, so each branch has the difference to the one before: 62 percent
        // buttons, 6 single taps, 3 two-finger taps, 7 drags, 2 wheel turns, 8 held keys, 7 key
        // presses, 3 trips to the background and 2 clock changes.
        const int draw = _random.Range(0, 100);
        if (draw < 62) return TapAnyButton();
        if (draw < 68) return Hand::Tap(AnyPoint());
        if (draw < 71) return Hand::TapWithTwoFingers(AnyPoint(), AnyPoint());
        if (draw < 78) {
            const Vector2 from = AnyPoint();
            return Hand::Drag(from, AnyPoint(), 0.2);
        }
        if (draw < 80) return Hand::TurnWheel(AnyPoint(), Chance(0.5f) ? 3 : -3);
        if (draw < 88) {
            // Draws one of the keys listed before Escape and sets it down or up. A key may thus
            // stay down over many turns, until a later draw or `GoHome` lets it go.
            const auto arrow = static_cast<Key>(_random.Range(0, static_cast<int>(Key::Escape)));
            return InputFeed::SetKey(arrow, Chance(0.5f));
        }
        if (draw < 95) return Hand::Press(Chance(0.8f) ? Key::Escape : Key::Camera);
        if (draw < 98) {
            Hand::SetInBackground(true);
            return Hand::SetInBackground(false);
        }
        // The clock may also go backwards.
        WallClock::Advance(_random.Range(-TWO_DAYS, TWO_DAYS));
    }

    void GoHome() {
        constexpr int MOST_TURNS = 1000;
        // Lets go of keys that the random acts left down, which could disturb the way back.
        InputFeed::ReleaseAll();
        // Having no focus at all counts as not being home. Half the turns press Escape and half
        // tap some button, so screens that ignore Escape can be left too.
        for (int turns = 0; !UI::focus || UI::focus->type().name != "UI_Lobby"; ++turns) {
            if (turns == MOST_TURNS) {
                throw ScriptError(fmt::format("found no way out of {} in the scene {}",
                                              UI::focus ? UI::focus->type().name : "nothing", Scenes::activeName()));
            }
            Turn([this] { Chance(0.5f) ? Hand::Press(Key::Escape) : TapAnyButton(); });
        }
    }

    // The player has a generator of its own, so its draws do not use up the game's. The seed comes
    // from the game's generator, so the same game seed gives the same player.
    RandomGenerator _random{static_cast<std::uint64_t>(Random::Range(0, 1 << 30))};
};

// Creating a census takes it, through the member initializers. The heap figure adds the blocks in
// use and the memory that malloc has mapped separately for large blocks.
struct Census {
    std::size_t objects = Object::liveCount();
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

}  // namespace

void AddEnduranceCommands(Script& script) {
    script.Add("wander", [](Words& words) { RandomPlayer().Play(words.TakeNumber()); });

    // Both commands share this count. It is first taken at registration, so a script should run
    // "census" before it asks for "growth".
    const auto before = std::make_shared<Census>();
    script.Add("census", [before](Words&) {
        // Rivals wear what is drawn for them, and a template stays loaded: load them all before counting.
        TableCheck::TemplateErrors(GameData::instance());
        for (const HelmetData& helmet : GameData::instance().helmetDatas) helmet.LoadTemplate();
        *before = {};
    });
    script.AddCondition("growth", [before](Words&) {
        return [before] {
            // The heap may grow by 1 MiB (1,048,576 bytes) without being reported, while a single
            // extra object already counts as growth.
            constexpr std::size_t HEAP_SLACK = 1 << 20;
            const Census now;
            return Script::Finding{now.objects > before->objects || now.heapBytes > before->heapBytes + HEAP_SLACK,
                                   fmt::format("{} objects and {} KiB, after {} and {} KiB", now.objects,
                                               now.heapBytes >> 10, before->objects, before->heapBytes >> 10)};
        };
    });
}

}  // namespace vantrel
