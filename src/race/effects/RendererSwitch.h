#pragma once

// An effect that is shown and hidden by switching the renderer on its own object.

#include "engine/scene/Component.h"

namespace vantrel {

class Renderer;

class RendererSwitch : public Component {
public:
    /// Takes its first state from the renderer.
    void Created() override;

    bool active() const { return _active; }
    void setActive(bool value);

private:
    Ref<Renderer> _renderer;
    bool _active = false;
};

}  // namespace vantrel
