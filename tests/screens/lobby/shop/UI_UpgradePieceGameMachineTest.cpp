/*
 * Checks the machine that deals out upgrade pieces over four columns with a light show. Show
 * starts it with a number of pieces, and the player's totals before and after tell whether that
 * number was paid, and paid once. Payment comes at the end of the show, or at once when the show
 * is interrupted.
 */
#include "screens/lobby/shop/UI_UpgradePieceGameMachine.h"

#include "ShopTest.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {
namespace {

using Machine = UI_UpgradePieceGameMachine;

class MachineTest : public ShopTest {
protected:
    // Long enough, in seconds, for a show to finish from its very start.
    static constexpr float WHOLE_SHOW = 9;

    // The order matches the machine's groups, so one index serves for a column and for the pieces
    // it pays.
    std::array<int, 4> Pieces() const {
        return {data.upgradeSpeedPiece.value(), data.upgradeTorquePiece.value(), data.upgradeCurvePiece.value(),
                data.upgradeBrakePiece.value()};
    }

    int Total() const {
        const auto [speed, torque, curve, brake] = Pieces();
        return speed + torque + curve + brake;
    }
};

TEST_F(MachineTest, EachColumnShowsWhatItPaysEvenBeyondItsLamps) {
    // Zero must still run through, and 100 over four columns puts at least 25 into one of them.
    for (const int count : {0, 11, 100}) {
        SCOPED_TRACE(count);
        const std::array<int, 4> before = Pieces();
        const int totalBefore = Total();
        Machine& machine = *Machine::Show(count);
        RunSeconds(3);
        // The back key is ignored while the show runs, and after three seconds nothing has been
        // paid yet.
        PressBack();
        ASSERT_FALSE(machine.isClose);
        EXPECT_EQ(Total(), totalBefore);

        RunSeconds(WHOLE_SHOW);
        EXPECT_EQ(Total(), totalBefore + count);
        for (int group = 0; group < Machine::GROUP_COUNT; ++group) {
            const int paid = Pieces()[group] - before[group];
            EXPECT_EQ(machine.UI_groups[group].label->text(), std::to_string(paid));
            for (int lamp = 0; lamp < Machine::LED_COUNT; ++lamp) {
                // Lamps light from the first one up, one for each piece. A column that pays more
                // than it has lamps lights them all, and its label still gives the full number.
                EXPECT_EQ(machine.UI_groups[group].LEDs[lamp]->color() == Machine::LED_ON_COLOR, lamp < paid);
            }
        }
        PressBack();
        EXPECT_TRUE(machine.isClose);
        EXPECT_EQ(Total(), totalBefore + count);
    }
}

TEST_F(MachineTest, AnInterruptedShowPaysAtOnceAndNeverAgain) {
    const std::function<void(Machine&)> interruptions[] = {
        [](Machine& machine) { machine.Close(); },
        [](Machine& machine) { DestroyImmediate(&machine.gameObject()); },
        [](Machine&) { Machine::Show(0); },
        [](Machine&) {
            for (const bool paused : {true, false}) {
                Engine::SetPaused(Engine::PauseReason::Background, paused);
                RunFrames(1);
            }
        },
    };
    for (const auto& interrupt : interruptions) {
        // Interrupted both before the first frame and after 90 frames, when the show is under way.
        for (const int frames : {0, 90}) {
            const int expected = Total() + 7;
            Machine& machine = *Machine::Show(7);
            RunFrames(frames);
            interrupt(machine);
            // No time is run between the interruption and this check, apart from the two frames of
            // the pause. The second check, a whole show later, catches a payment made twice.
            EXPECT_EQ(Total(), expected);
            RunSeconds(WHOLE_SHOW);
            EXPECT_EQ(Total(), expected);
        }
    }
}

TEST_F(MachineTest, TheBetIsTakenOnceAndDoublesOneColumn) {
    const int total = Total(), oil = data.oil.value();
    Machine& machine = *Machine::Show(100);
    RunFrames(1);
    machine.UI_On2xClick();
    machine.UI_On2xClick();
    RunSeconds(WHOLE_SHOW);

    // The second press comes while the bet is already placed and must not take the oil again.
    EXPECT_EQ(data.oil.value(), oil - Machine::X2_OIL);
    const auto doubled =
        std::ranges::find_if(machine.UI_groups, [](const auto& group) { return group.x2->activeSelf(); });
    ASSERT_NE(doubled, machine.UI_groups.end());
    // The label shows the doubled number, so half of it is the extra. If the column shows 50, it
    // would have paid 25, and the total grows by 125.
    EXPECT_EQ(Total(), total + 100 + std::stoi(doubled->label->text()) / 2);
}

}  // namespace
}  // namespace vantrel
