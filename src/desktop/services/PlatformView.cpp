#include "desktop/services/PlatformView.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace vantrel {

void PlatformView::Describe(Fields& fields) {
    fields.Add("isModal", _isModal);
    fields.Handler("OnBack", &PlatformView::OnBack);
}

void PlatformView::Enabled() {
    DontDestroyOnLoad(gameObject());
    Engine::frameBegan().Add(*this, [this](float deltaTime) {
        // Input is still the last frame's here, and in the first frame that may be the key that led to this view.
        const bool wentBack = _isModal && _age > 0 && Input::GetButtonDown("Escape");
        _age += deltaTime;
        wentBack ? OnBack() : Tick(_age);
    });
    if (_isModal && ++_openModalCount == 1) Engine::SetPaused(Engine::PauseReason::Covered, true);
}

void PlatformView::Disabled() {
    Engine::frameBegan().Remove(*this);
    if (_isModal && --_openModalCount == 0) Engine::SetPaused(Engine::PauseReason::Covered, false);
}

void PlatformView::Close(std::function<void()> then) {
    if (!isActiveAndEnabled()) return;
    gameObject().SetActive(false);
    Destroy(&gameObject());
    if (then) Engine::Post(std::move(then));
}

}  // namespace vantrel
