// The light show, from the first blink to the counts that stay lit.
#include "screens/lobby/shop/UI_UpgradePieceGameMachine.h"

#include "engine/math/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/AudioController.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

constexpr int INTRO_BLINKS = 3;
constexpr int RESULT_BLINKS = 4;
/// A column's position is the number of its lit lamp, or 0 for none.
constexpr int POSITIONS = UI_UpgradePieceGameMachine::LED_COUNT + 1;

// Steps through 0 to 14 and around again: 13, 14, 0, 1. Position 0 is a dark column, which a count
// of 0 needs in order to land.
void Advance(int& position) {
    position = (position + 1) % POSITIONS;
}

}  // namespace

Routine UI_UpgradePieceGameMachine::ShowProcess() {
    co_await Seconds(INTRO_DELAY);
    co_await IntroProcess();
    // This returns when the last column has landed, but each column's CountProcess still has its
    // own delay to run. The loop below therefore waits until _complete has reached all four.
    co_await SpinProcess();
    while (_complete < GROUP_COUNT) co_await NextFrame();
    co_await Seconds(RESULT_DELAY);
    co_await ResultProcess();
}

Routine UI_UpgradePieceGameMachine::IntroProcess() {
    AudioController::PlayAtListener(INTRO_AUDIO_ID);
    for (int blink = 0; blink < INTRO_BLINKS; ++blink) {
        Groups_AllOn();
        co_await Seconds(INTRO_LED_BLINK_TIME);
        Groups_AllOff();
        co_await Seconds(INTRO_LED_BLINK_TIME);
    }
    for (int filled = 0; filled <= LED_COUNT; ++filled) {
        setGroups_lineOn(filled);
        co_await Seconds(LED_NEXT_TIME);
    }
    // Starts at 1 because emptying from 0 would light the full column again, as the loop above has
    // just left it. At 14 no lamp is left.
    for (int emptied = 1; emptied <= LED_COUNT; ++emptied) {
        setGroups_rLineOn(emptied);
        co_await Seconds(LED_NEXT_TIME);
    }
}

/// Ends when every column has landed.
Routine UI_UpgradePieceGameMachine::SpinProcess() {
    Counts positions;
    for (int& position : positions) position = Random::Range(0, POSITIONS);
    // The labels were locked during the intro; from here they follow the moving lamps.
    setGroups_labelLock(false);
    while (!_stop) {
        SetEach(&UI_Group::setOn, positions);
        AudioController::PlayAtListener(LED_NEXT_STEP_AUDIO_ID);
        for (int& position : positions) Advance(position);
        co_await Seconds(LED_NEXT_TIME);
    }
    for (int& position : positions) Advance(position);
    // From here the columns are matched against _addPieces, so no bet may change it any more.
    UI_x2Button->setIsEnabled(false);
    co_await LandingProcess(positions);
}

// Slows the columns down together and lets each one go when it stands on its count. The step must
// reach LED_STOP_TIME_LIMIT, or the loop would never end.
Routine UI_UpgradePieceGameMachine::LandingProcess(Counts positions) {
    std::vector<int> moving{0, 1, 2, 3};
    float delay = LED_NEXT_TIME;
    float elapsed = 0;
    while (!moving.empty()) {
        // Walks a copy, because a landing column is erased from the list inside the loop.
        for (const int group : std::vector(moving)) {
            UI_groups[group].setOn(positions[group]);
            // A count that the column cannot show lands on the top lamp.
            if (delay >= LED_STOP_TIME_LIMIT && positions[group] == std::min(_addPieces[group], LED_COUNT)) {
                std::erase(moving, group);
                // Started on its own rather than awaited, so that one column's delay does not hold
                // up those still moving.
                StartRoutine(CountProcess(group));
            } else {
                Advance(positions[group]);
            }
        }
        AudioController::PlayAtListener(LED_NEXT_STEP_AUDIO_ID);
        co_await Seconds(delay);
        // Adds up the waits asked for, in units of the curve's time. A curve value of 0.5 makes
        // the next step 0.01 + 0.5 * 0.1 = 0.06 seconds.
        elapsed += delay / LED_STOP_TIME;
        delay = LED_NEXT_TIME + stopTimeCurve.Evaluate(elapsed) * LED_STOP_TIME_RATIO;
    }
}

Routine UI_UpgradePieceGameMachine::CountProcess(int group) {
    co_await Seconds(RESULT_DELAY);
    // Passes the full count, not the lamp it landed on: 20 lights all 14 lamps and writes 20.
    UI_groups[group].setLineOn(_addPieces[group]);
    ++_complete;
}

Routine UI_UpgradePieceGameMachine::ResultProcess() {
    // Comes before the buttons are enabled, so the pieces are stored before the player can leave.
    Save();
    AudioController::PlayAtListener(RESULT_AUDIO_ID);
    // Without the lock, Groups_AllOff would write 0 on the labels at every blink. The loop below
    // sets the texts directly because the lock does not stop that.
    setGroups_labelLock(true);
    setResultButtonsEnabled(true);
    for (int group = 0; group < GROUP_COUNT; ++group) {
        UI_groups[group].label->setText(Int32Tool::ToStringN0(_addPieces[group]));
    }
    // Each blink ends with the lamps lit, so the counts stay on show afterwards.
    for (int blink = 0; blink < RESULT_BLINKS; ++blink) {
        Groups_AllOff();
        co_await Seconds(RESULT_LED_BLINK_TIME);
        SetEach(&UI_Group::setLineOn, _addPieces);
        co_await Seconds(RESULT_LED_BLINK_TIME);
    }
}

}  // namespace vantrel
