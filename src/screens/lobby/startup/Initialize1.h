// The second scene of the start. It installs the audio manager and the game's tables, and goes on to the start-up
// screen. Faulty tables end the start with an `AssetError` that lists their faults.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class AudioController;
class GameData;

class Initialize1 final : public Component {
public:
    static constexpr const char* NEXT_LOAD_LEVEL_NAME = "Initialize2";

    void Describe(Fields& fields) override;

    Ref<AudioController> audioController;
    std::shared_ptr<GameData> gameData;

private:
    void Started() override { StartRoutine(Install()); }

    Routine Install();
};

}  // namespace vantrel
