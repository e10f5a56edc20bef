// Uncovers the label on its object one character after another, from when it is enabled or restarted.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Typewriter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the text and begins again.
    void Restart();
    /// Shows the whole text at once.
    void Finish();

    float charactersPerSecond = 40;

private:
    void Enabled() override { Restart(); }
    void Disabled() override { Finish(); }
    void EveryFrame() override;

    float _typed = 0;  ///< Characters.
    bool _isTyping = false;
};

}  // namespace vantrel
