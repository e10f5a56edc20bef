// The fly-by of the grid that opens a race. The player may cut it short after its first second. It hands over to the
// HUD behind a curtain.
#pragma once

#include <array>

#include "foundation/tools/TransformHelper.h"
#include "foundation/ui/UI.h"

namespace vantrel {

class CameraPathAnimator;

class UI_InGame_Intro final : public UI {
public:
    // Seconds.
    static constexpr float CURTAIN_TIME1 = 0.15f;
    static constexpr float DEFAULT_VIEW_TIME = 1;
    static constexpr float SKIP_VIEW_TIME = 4;
    static constexpr float CURTAIN_TIME2 = 0.2f;

    void Describe(Fields& fields) override;

    void UI_OnShadowClick() { skip = true; }
    void UI_OnAutomaticDrivingClick();

    // The tracks, and where the map's name stands for each, as seen from the player's motorbike.
    std::array<Ref<CameraPathAnimator>, 2> resource_flyByTracks;
    TransformPRS direct1MapName, direct2MapName;
    Ref<Toggle> UI_automaticDriving;

private:
    void Started() override;

    Routine Process();
    void StartFlyBy();
    void EndFlyBy();

    bool skip = false;
    Ref<CameraPathAnimator> _track;
};

}  // namespace vantrel
