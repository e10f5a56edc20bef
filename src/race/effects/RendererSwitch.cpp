/*
 * Remembers the state last read or set, so that the renderer is touched only when a different
 * state is asked for.
 */
#include "race/effects/RendererSwitch.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace vantrel {

void RendererSwitch::Created() {
    _renderer = GetComponent<Renderer>();
    _active = _renderer && _renderer->enabled();
}

void RendererSwitch::setActive(bool value) {
    if (value == _active) return;
    _active = value;
    if (_renderer) _renderer->setEnabled(value);
}

}  // namespace vantrel
