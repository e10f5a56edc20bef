// The base of the screens that answer the back button and the camera button while they are the focus. One press reaches
// one screen, even if the focus moves during that frame.
#pragma once

#include "foundation/ui/UI.h"

namespace vantrel {

class UI_BasicMonitor : public UI {
public:
    /// Templates can bind "OnBack" and "OnChangeCamera".
    void Describe(Fields& fields) override;

    virtual void OnChangeCamera() {}
    virtual void OnBack() {}

protected:
    void OnFocusUpdate() override;
};

}  // namespace vantrel
