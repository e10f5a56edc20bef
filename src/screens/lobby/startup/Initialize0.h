// The boot scene. It loads the next one, and tells the player when that hangs; the back key then ends the game.
#pragma once

#include <string>

#include "engine/graphics/Overlay.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Initialize0 final : public Component {
public:
    static constexpr const char* NEXT_LOAD_LEVEL_NAME = "Initialize1";
    static constexpr int NEXT_LOAD_LEVEL_TIMEOUT = 5;  ///< Seconds.

    void OnLoadLevelFail();

private:
    void Created() override;
    void Started() override { StartRoutine(Boot()); }
    void EveryFrame() override;
    void DrawOverlay() override;

    Routine Boot();

    bool _nextLoadLevelFail = false;
    std::string _warning;
    Overlay::Style _guiStyle;
    Rect _guiLabelRect;
};

}  // namespace vantrel
