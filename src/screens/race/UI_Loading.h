// The screen of the scene "Loading": one of its pictures with a tip, then a fade to black, then the chosen race.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/UI.h"

namespace vantrel {

class AudioObject;

class UI_Loading final : public UI {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Transform>> shows;  ///< The panels to choose from, each with a child label "Subtitle".
    std::string audioID;                ///< Empty for no sound.
    float viewTime = 2;                 ///< Seconds before the fade.
    float fadeOutTime = 0.5f;           ///< Seconds; 0 or less skips the fade.

private:
    void Started() override;

    Routine Process();
    Routine FadeToBlack();

    Ref<AudioObject> audio;
};

}  // namespace vantrel
