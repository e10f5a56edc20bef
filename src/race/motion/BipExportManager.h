#pragma once

// The set-up for recording a motion from a clip. It serves authoring only; the game never runs it.

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Fields.h"

namespace vantrel {

class BipExportManager : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("bipRoot", bipRoot);
        fields.Add("bipGameObjectFirstWord", bipGameObjectFirstWord);
        fields.Add("baseAnimationClip", baseAnimationClip);
        fields.Add("captureAnimationClip", captureAnimationClip);
        fields.Add("captureFrameCount", captureFrameCount);
    }

    Ref<Transform> bipRoot;
    std::string bipGameObjectFirstWord = "Bip";
    std::shared_ptr<const AnimationClip> baseAnimationClip, captureAnimationClip;
    int captureFrameCount = 30;
};

}  // namespace vantrel
