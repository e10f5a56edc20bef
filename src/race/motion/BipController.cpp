/*
 * Blends two base motions, adds the offsets and fades the bones toward the result. The base
 * motions and a frame ratio must be set after Initialize, which clears them but leaves
 * offsetMotion as it is.
 */
#include "race/motion/BipController.h"

namespace vantrel {

void BipController::Initialize(Transform& root, std::string_view firstWord) {
    SetCollectBips(root, firstWord);
    setBaseMotion(nullptr);
    _baseMotionFrameRatio = 0;
    _baseMotionFrame = 0;
    base1ToBase2CrossFadeRatio = 0;
}

void BipController::setBaseMotionFrameRatio(float ratio) {
    // An unchanged ratio keeps the frame index, even if base1Motion has been replaced.
    if (ratio == _baseMotionFrameRatio) return;
    _baseMotionFrameRatio = ratio;
    _baseMotionFrame = base1Motion ? GetFrameByRatio(*base1Motion, ratio) : 0;
}

void BipController::MixMotion(float fadeRatio) {
    if (!base1Motion || !base2Motion) return;
    const BipFrame& base1 = FrameOf(*base1Motion, _baseMotionFrame);
    // The index comes from the first motion's length; FrameOf holds a shorter second motion at its
    // last frame.
    const BipFrame& base2 = FrameOf(*base2Motion, _baseMotionFrame);
    for (int bone = 0; bone < BIP_SIZE; ++bone) {
        const Pose target = Pose::Of(base1.bipDatas[bone])
                                .Toward(Pose::Of(base2.bipDatas[bone]), base1ToBase2CrossFadeRatio)
                                .Offset(offsetMotion.bipDatas[bone]);
        Transform& bip = *bips[bone];
        Pose::Of(bip).Toward(target, fadeRatio).ApplyTo(bip);
    }
}

void BipController::MixMotion(const BipMotion& from, int fromFrame, float fadeRatio) {
    Motion(from, fromFrame);
    MixMotion(fadeRatio);
}

void BipController::FixMotion() {
    for (int bone = 0; bone < BIP_SIZE; ++bone) {
        // The offset builds on the present pose, so a second call without a fresh pose adds it
        // twice.
        Pose::Of(*bips[bone]).Offset(offsetMotion.bipDatas[bone]).ApplyTo(*bips[bone]);
    }
}

}  // namespace vantrel
