// Turns its object toward the main camera every frame, about the chosen axes only.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Billboard final : public Component {
public:
    void Describe(Fields& fields) override;

    bool lookXAngle = false;
    bool lookYAngle = true;
    bool lookZAngle = false;

private:
    void Started() override;
    void EveryFrame() override;

    Ref<Transform> _mainCamera;
};

}  // namespace vantrel
