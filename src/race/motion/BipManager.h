#pragma once

// Poses one rider's bones from recorded motions. A frame is given as an index (int), which is clamped to the
// motion, or as a ratio of its length (float). An operation works on all bones, or on those that are listed.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "race/motion/BipMotion.h"

namespace vantrel {

class BipManager : public Bones {
public:
    using BipData = vantrel::BipData;
    using BipFrame = vantrel::BipFrame;
    using BipMotion = vantrel::BipMotion;
    using Indices = std::span<const int>;

    static constexpr int CAPTURE_MOTION_SIZE = 2;

    /// Every transform on or below `root` whose name begins with the word, depth first.
    static std::vector<Ref<Transform>> GetCollectBips(Transform& root, std::string_view firstWord);
    /// Clamps the frame, and tells whether it is the last one.
    static bool CheckFrame(const BipMotion& motion, int& frame);
    static int GetFrameByRatio(const BipMotion& motion, float ratio);
    static Indices allBones();

    void Describe(Fields& fields);
    void SetCollectBips(Transform& root, std::string_view firstWord) { bips = GetCollectBips(root, firstWord); }

    float frameRate() const { return _frameRate; }
    void setFrameRate(float framesPerSecond);
    float frameRatePerSec() const { return _frameRatePerSec; }

    /// Stores the bones' present poses in a frame of `capturedMotion`.
    void MotionCapture(int frame);

    /// Sets the bones to a frame, and tells whether it is the last one.
    bool Motion(const BipMotion& motion, int frame, Indices bones = allBones());
    bool Motion(const BipMotion& motion, float ratio, Indices bones = allBones());
    /// Applies the frame and advances it. Returns the wait before the next one, or nothing past the end.
    std::optional<Seconds> PlayMotion(const BipMotion& motion, int& frame);

    /// Moves the bones from where they are toward a frame.
    void CrossFade(const BipMotion& target, int frame, float fadeRatio, Indices bones = allBones());
    void CrossFade(const BipMotion& target, float frameRatio, float fadeRatio, Indices bones = allBones());
    /// Sets the bones to a blend of two frames.
    void CrossFade(const BipMotion& base, int baseFrame, const BipMotion& target, int targetFrame, float fadeRatio,
                   Indices bones = allBones());
    void CrossFade(const BipMotion& base, float baseRatio, const BipMotion& target, float targetRatio, float fadeRatio,
                   Indices bones = allBones());

    std::vector<Ref<Transform>> bips;  ///< In the order of `Bones`.
    BipMotion capturedMotion{"", CAPTURE_MOTION_SIZE};

protected:
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        static Pose Of(const BipData& data) { return {data.position, data.rotation}; }
        static Pose Of(const Transform& bone) { return {bone.localPosition(), bone.localRotation()}; }

        Pose Toward(const Pose& target, float ratio) const {
            if (ratio >= 1) return target;
            return {position + (target.position - position) * Clamp01(ratio), Nlerp(rotation, target.rotation, ratio)};
        }
        Pose Offset(const BipData& offset) const { return {position + offset.position, rotation * offset.rotation}; }
        void ApplyTo(Transform& bone) const {
            bone.setLocalPosition(position);
            bone.setLocalRotation(rotation);
        }
    };

    static const BipFrame& FrameOf(const BipMotion& motion, int frame);

private:
    float _frameRate = 60;
    float _frameRatePerSec = 1 / 60.f;
};

}  // namespace vantrel
