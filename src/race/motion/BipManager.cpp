/*
 * Reads recorded frames and writes them to the bones as local positions and rotations. Ratios are
 * turned into frame indices first, so the float overloads end in the int ones. Bone numbers index
 * both a frame's data and bips, so the two must share one order.
 */
#include "race/motion/BipManager.h"

#include <numeric>

#include "engine/assets/Fields.h"

namespace vantrel {
namespace {

int LastFrame(const BipMotion& motion) {
    // An empty motion gives 0 and not -1, which keeps the clamp range valid; FrameOf then throws
    // from at().
    return std::max(0, static_cast<int>(motion.bipFrames.size()) - 1);
}

}  // namespace

std::vector<Ref<Transform>> BipManager::GetCollectBips(Transform& root, std::string_view firstWord) {
    std::vector<Ref<Transform>> found;
    root.gameObject().VisitTree([&](const GameObject& object) {
        if (object.name.starts_with(firstWord)) found.emplace_back(object.transform());
    });
    return found;
}

bool BipManager::CheckFrame(const BipMotion& motion, int& frame) {
    const bool atEnd = frame >= LastFrame(motion);
    frame = std::clamp(frame, 0, LastFrame(motion));
    return atEnd;
}

int BipManager::GetFrameByRatio(const BipMotion& motion, float ratio) {
    // The fraction is cut off: with 30 frames, 0.5 gives 14.5 and so frame 14, and the last frame
    // needs a ratio of 1.
    return static_cast<int>(Clamp01(ratio) * static_cast<float>(LastFrame(motion)));
}

BipManager::Indices BipManager::allBones() {
    // The span that is returned owns nothing, so the array must be static.
    static constexpr std::array<int, BIP_SIZE> ALL = [] {
        std::array<int, BIP_SIZE> indices{};
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }();
    return ALL;
}

const BipFrame& BipManager::FrameOf(const BipMotion& motion, int frame) {
    CheckFrame(motion, frame);
    return motion.bipFrames.at(frame);
}

void BipManager::Describe(Fields& fields) {
    fields.Add("bips", bips);
}

void BipManager::setFrameRate(float framesPerSecond) {
    _frameRate = framesPerSecond;
    // The rate must not be 0, as the wait is its inverse: 50 frames a second give 0.02 seconds.
    _frameRatePerSec = 1 / framesPerSecond;
}

void BipManager::MotionCapture(int frame) {
    CheckFrame(capturedMotion, frame);
    for (const int bone : allBones()) {
        capturedMotion.bipFrames[frame].bipDatas[bone] = {bips[bone]->localPosition(), bips[bone]->localRotation()};
    }
}

bool BipManager::Motion(const BipMotion& motion, int frame, Indices bones) {
    const BipFrame& poses = FrameOf(motion, frame);
    for (const int bone : bones) Pose::Of(poses.bipDatas[bone]).ApplyTo(*bips[bone]);
    return CheckFrame(motion, frame);
}

bool BipManager::Motion(const BipMotion& motion, float ratio, Indices bones) {
    // The argument's type decides its meaning: 1 is the second frame, 1.0f the last.
    return Motion(motion, GetFrameByRatio(motion, ratio), bones);
}

std::optional<Seconds> BipManager::PlayMotion(const BipMotion& motion, int& frame) {
    // The last frame still returns a wait, so it is shown for its full time; the call after it
    // ends the playback.
    if (frame >= static_cast<int>(motion.bipFrames.size())) return std::nullopt;
    Motion(motion, frame++);
    return Seconds(_frameRatePerSec);
}

void BipManager::CrossFade(const BipMotion& target, int frame, float fadeRatio, Indices bones) {
    const BipFrame& to = FrameOf(target, frame);
    for (const int bone : bones) {
        // The start is the present pose, so repeated calls close in on the target: 0.5 twice
        // covers 0.75 of the way.
        Pose::Of(*bips[bone]).Toward(Pose::Of(to.bipDatas[bone]), fadeRatio).ApplyTo(*bips[bone]);
    }
}

void BipManager::CrossFade(const BipMotion& target, float frameRatio, float fadeRatio, Indices bones) {
    CrossFade(target, GetFrameByRatio(target, frameRatio), fadeRatio, bones);
}

void BipManager::CrossFade(const BipMotion& base, int baseFrame, const BipMotion& target, int targetFrame,
                           float fadeRatio, Indices bones) {
    // Writing the base first makes the result independent of the earlier pose of the listed bones.
    Motion(base, baseFrame, bones);
    CrossFade(target, targetFrame, fadeRatio, bones);
}

void BipManager::CrossFade(const BipMotion& base, float baseRatio, const BipMotion& target, float targetRatio,
                           float fadeRatio, Indices bones) {
    // Each ratio is measured on its own motion, so the two may differ in length.
    CrossFade(base, GetFrameByRatio(base, baseRatio), target, GetFrameByRatio(target, targetRatio), fadeRatio, bones);
}

}  // namespace vantrel
