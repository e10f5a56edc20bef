// The busy overlay for the time that a platform call is pending. It blocks touches and the back button.
#pragma once

#include "foundation/ui/UI.h"

namespace vantrel {

class UI_Wait final : public UI {
public:
    /// With an `autoCloseTime` of 0 it stays until it is closed.
    static UI_Wait* Show(Parent parent = {}, float autoCloseTime = 0);

    void Describe(Fields& fields) override;
    void OnBack() { Close(); }

    Ref<GameObject> UI_androidProgressbar;

private:
    void Started() override { UI_androidProgressbar->SetActive(true); }
};

}  // namespace vantrel
