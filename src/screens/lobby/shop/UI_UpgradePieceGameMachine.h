// The slot machine that a box of upgrade pieces opens: a column of lamps for each kind of piece. The pieces are drawn
// before the show, which only reveals them. They are saved exactly once: at the result, or sooner if the machine is
// closed or destroyed or the application pauses or quits.
#pragma once

#include <array>

#include "engine/math/Curve.h"
#include "foundation/tools/ColorTool.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Sprite;
class UITweenColor;

class UI_UpgradePieceGameMachine final : public UI_BasicMonitor {
public:
    static constexpr int GROUP_COUNT = 4;  ///< Speed, torque, curve and brake.
    static constexpr int LED_COUNT = 14;
    static constexpr Color LED_OFF_COLOR = ColorTool::IntColor(70, 0, 0);
    static constexpr Color LED_ON_COLOR = ColorTool::red;
    static constexpr int X2_OIL = 5;  ///< The price of the bet.

    static constexpr const char* INTRO_AUDIO_ID = "efx_ui_machine_setup_01";
    static constexpr const char* LED_NEXT_STEP_AUDIO_ID = "efx_ui_ding_01";
    static constexpr const char* RESULT_AUDIO_ID = "efx_ui_buy_get_05";

    // The timing of the show, in seconds.
    static constexpr float STOP_TIME_OUT = 3;  ///< From the start until the spin slows down.
    static constexpr float INTRO_DELAY = 0;
    static constexpr float INTRO_LED_BLINK_TIME = 0.1f;
    static constexpr float LED_NEXT_TIME = 0.01f;       ///< One step at full speed.
    static constexpr float LED_STOP_TIME = 1;           ///< One unit of the time of `stopTimeCurve`.
    static constexpr float LED_STOP_TIME_RATIO = 0.1f;  ///< What a value of 1 of that curve adds to a step.
    static constexpr float LED_STOP_TIME_LIMIT = 0.1f;  ///< No column lands while a step is shorter.
    static constexpr float RESULT_DELAY = 0.5f;
    static constexpr float RESULT_LED_BLINK_TIME = 0.2f;

    /// One column. Lamps count from 1, and each setter also writes its value on the label, unless that is locked.
    struct UI_Group {
        void Describe(Fields& fields);

        /// Lights that lamp alone.
        void setOn(int value) { Light(value, value, value); }
        /// Lights the lamps up to that one.
        void setLineOn(int value) { Light(1, value, value); }
        /// Lights the lamps above that one.
        void setRLineOn(int value) { Light(value + 1, LED_COUNT, value); }
        void AllOn() { setLineOn(LED_COUNT); }
        void AllOff() { setLineOn(0); }

        std::array<Ref<Sprite>, LED_COUNT> LEDs;
        Ref<Label> label;
        Ref<UITweenColor> labelTweenColor;
        Ref<GameObject> x2;  ///< Marks the column that the bet doubles.
        bool labelLock = false;

    private:
        void Light(int first, int last, int value);
    };

    /// The newest one, or null.
    static UI_UpgradePieceGameMachine* instance() { return _instance; }
    /// Closes any machine that is open.
    static UI_UpgradePieceGameMachine* Show(int addAllPieceCount);

    void Describe(Fields& fields) override;
    /// Does nothing before the result.
    void OnBack() override;
    void UI_OnStopClick() { _stop = true; }
    void UI_OnTryAgainClick();
    /// The bet: once in a show and before the stop, oil doubles the pieces of one column. Its button is kept hidden.
    void UI_On2xClick();
    void Save();

    void setGroups_on(int value) { Groups_On(value, value, value, value); }
    void setGroups_lineOn(int value) { Groups_LineOn(value, value, value, value); }
    void setGroups_rLineOn(int value);
    void setGroups_labelLock(bool value);
    void Groups_On(int a, int b, int c, int d) { SetEach(&UI_Group::setOn, {a, b, c, d}); }
    void Groups_LineOn(int a, int b, int c, int d) { SetEach(&UI_Group::setLineOn, {a, b, c, d}); }
    void Groups_AllOn() { setGroups_lineOn(LED_COUNT); }
    void Groups_AllOff() { setGroups_lineOn(0); }

    Curve stopTimeCurve;  ///< How the spin slows down. It must rise to 0.9 or more.
    std::array<UI_Group, GROUP_COUNT> UI_groups;
    Ref<Sprite> UI_x2LED;
    Ref<Button> UI_stopButton;
    Ref<Button> UI_tryAgainButton;
    Ref<UITweenColor> UI_tryAgainButtonTweenColor;
    Ref<Button> UI_x2Button;
    Ref<Label> UI_x2Oil;
    Ref<Button> UI_quitButton;
    Ref<Button> UI_simpleTryAgainButton;
    Ref<Button> UI_simpleOKButton;

private:
    using Counts = std::array<int, GROUP_COUNT>;

    void Created() override;
    void Started() override;
    void Destroyed() override { Save(); }
    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override { Save(); }
    void OnClose() override;

    void DrawPieces();
    void SetEach(void (UI_Group::*setter)(int), const Counts& values);
    void setResultButtonsEnabled(bool isEnabled);

    Routine ShowProcess();
    Routine IntroProcess();
    Routine SpinProcess();
    Routine LandingProcess(Counts positions);
    Routine CountProcess(int group);
    Routine ResultProcess();

    static inline Ref<UI_UpgradePieceGameMachine> _instance;

    int _addAllPieceCount = 0;  ///< The pieces in the box; 0 once they are saved.
    Counts _addPieces{};
    bool _isDrawn = false;
    int _x2 = 0;  ///< Bets placed.
    bool _stop = false;
    int _complete = 0;  ///< Columns that show their count.
};

}  // namespace vantrel
