#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The place from which positioned sounds are heard.
class AudioListener final : public Component {
public:
    /// The one that was enabled last, or null.
    static AudioListener* current();
    /// The current one, or else a new one on the main camera or on any camera; null in a scene without cameras.
    static AudioListener* FindOrAdd();

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace vantrel
