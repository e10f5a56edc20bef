#pragma once

// Mixes two base motions at a common frame, adds an offset to each bone in the bone's own frame, and fades the
// skeleton toward the result. Nothing here allocates.

#include "race/motion/BipManager.h"

namespace vantrel {

class BipController : public BipManager {
public:
    /// Collects the bones and forgets the base motions.
    void Initialize(Transform& root, std::string_view firstWord);

    void setBaseMotion(const BipMotion* motion) { base1Motion = base2Motion = motion; }
    float baseMotionFrameRatio() const { return _baseMotionFrameRatio; }
    /// A new ratio picks the frame by the length of `base1Motion`.
    void setBaseMotionFrameRatio(float ratio);

    /// Fades the present pose toward the mix; 1 snaps to it. Without both base motions it does nothing.
    void MixMotion(float fadeRatio);
    /// The same from a stored frame.
    void MixMotion(const BipMotion& from, int fromFrame, float fadeRatio);
    /// Applies the offsets on top of the present pose.
    void FixMotion();

    const BipMotion* base1Motion = nullptr;
    const BipMotion* base2Motion = nullptr;
    float base1ToBase2CrossFadeRatio = 0;
    BipFrame offsetMotion;

private:
    float _baseMotionFrameRatio = 0;
    int _baseMotionFrame = 0;
};

}  // namespace vantrel
