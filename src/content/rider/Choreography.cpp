/*
 * Turns the stances of one resource into the two forms of movement that the game plays. The
 * resource is read once, on the first call of `instance`, and the clips' keys are checked as they
 * are read. `BuildLibrary` blends pairs of stances into steering motions and takes one more from
 * the reversing clip, frame by frame. `BuildClips` samples each keyed clip at even steps. Both
 * solve a stance into a skeleton only after blending, so it is stances that are mixed and not bone
 * rotations.
 */
#include "content/rider/Choreography.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Fields.h"
#include "race/motion/BipDatas.h"
#include "race/rider/RiderController.h"

namespace vantrel {

namespace {

constexpr const char* PATH = "Models/Rider/Motions";
constexpr int STEERING_FRAMES = 31;
constexpr float CLIP_KEYS_PER_SECOND = 15;

/// From no steering in its first frame to full steering in its last.
BipMotion Steering(std::string name, const Stance& straight, const Stance& full) {
    BipMotion motion(std::move(name), STEERING_FRAMES);
    for (int frame = 0; frame < STEERING_FRAMES; ++frame) {
        // Dividing by 30, not 31, makes the last frame exactly 1: frame 0 gives 0, frame 15 gives
        // 0.5 and frame 30 gives 1.
        const float ratio = static_cast<float>(frame) / (STEERING_FRAMES - 1);
        motion.bipFrames[frame] = straight.Toward(full, glm::smoothstep(0.0f, 1.0f, ratio)).Solve().ToFrame();
    }
    return motion;
}

// Only the chest and head change hands; the rest, such as the hips, stays as in `stance`.
Stance WithTrunkOf(Stance stance, const Stance& trunk) {
    stance.chest = trunk.chest;
    stance.head = trunk.head;
    return stance;
}

}  // namespace

const Choreography& Choreography::instance() {
    static const auto motions = ReadAs<Choreography>(Resources::LoadNode(PATH));
    return motions;
}

void Choreography::Describe(Fields& fields) {
    fields.Add("sitting", sitting);
    fields.Add("standing", standing);
    fields.Add("hangingOff", hangingOff);
    fields.Add("stopped", stopped);
    fields.Add("steeringStill", steeringStill);
    fields.Add("clips", _clips);
}

std::shared_ptr<BipDatas> Choreography::BuildLibrary() const {
    auto library = std::make_shared<BipDatas>();
    library->AddMotion(Steering("Hang Off Left Leg Down", stopped, WithTrunkOf(stopped, steeringStill.Mirrored())));
    library->AddMotion(Steering("Hang Off Right Leg Down", stopped, WithTrunkOf(stopped, steeringStill)));
    library->AddMotion(Steering("Hang Off Left", {}, hangingOff.Mirrored()));
    library->AddMotion(Steering("Hang Off Right", {}, hangingOff));

    // The race fades into this motion's first frame before it starts the clip of the same name.
    const auto reverse = std::ranges::find(_clips, std::string(RiderController::REVERSE_ANIMATION), &Clip::name);
    if (reverse == _clips.end()) Resources::LoadNode(PATH).Fail("there is no clip for reversing");
    BipMotion motion(reverse->name, 0);
    // One frame for each key; the keys' times play no part here.
    for (const Key& key : reverse->keys) motion.bipFrames.push_back(key.stance.Solve().ToFrame());
    library->AddMotion(std::move(motion));
    return library;
}

std::vector<std::shared_ptr<const AnimationClip>> Choreography::BuildClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> built;
    for (const Clip& source : _clips) {
        auto clip = std::make_shared<AnimationClip>();
        *clip = {.name = source.name, .length = source.keys.back().time, .loops = source.loops, .tracks = {}};
        // Every bone but the root keeps its place on its parent, which one key says.
        const Skeleton rest;
        for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
            clip->tracks.push_back({Skeleton::NameOf(bone), {rest.local(bone).position}, {}});
        }
        // The root moves, so it gets a position at every step below; the rest position would be
        // one key too many in front of them.
        clip->tracks[Bones::BIP].positions.clear();

        // Rounding up keeps the keys at most 1/15 s apart: 1.5 s gives 23 steps and so 24 keys,
        // the last exactly on the clip's end. The length is above 0, as `Read` demands, so there
        // is at least one step to divide by.
        const int steps = static_cast<int>(std::ceil(clip->length * CLIP_KEYS_PER_SECOND));
        for (int step = 0; step <= steps; ++step) {
            const Skeleton pose = source.At(clip->length * step / steps).Solve();
            clip->tracks[Bones::BIP].positions.push_back(pose.local(Bones::BIP).position);
            for (int bone = 0; bone < Bones::BIP_SIZE; ++bone)
                clip->tracks[bone].rotations.push_back(pose.local(bone).rotation);
        }
        built.push_back(std::move(clip));
    }
    return built;
}

void Choreography::Clip::Read(const Node& node) {
    name = node["name"].text();
    if (const Node* flag = node.Find("loops")) loops = ReadAs<bool>(*flag);
    auto stance = ReadAs<Stance>(Resources::LoadNode(PATH)[node["from"].text()]);
    for (const Node& key : node["keys"].entries()) {
        // Reads into the same stance each time, so what a key leaves out carries over from the key
        // before. The qualified name is needed because the member `Read` hides the free one.
        vantrel::Read(stance, key);
        const float time = ReadAs<float>(Node::Parse(key.key(), PATH));
        // Times must rise strictly, since `At` divides by the gap between two neighbours.
        if (keys.empty() ? time != 0 : time <= keys.back().time) key.Fail("keys start at 0 and follow in order");
        keys.push_back({time, stance});
    }
    if (keys.size() < 2) node.Fail("a clip needs two keys");
}

Stance Choreography::Clip::At(float time) const {
    // Leaving out the first and last key keeps both `next` and the key before it valid at any
    // time. With keys at 0, 1 and 2, a time of 1.5 finds the key at 2 and blends halfway from the
    // key at 1; times outside the clip are clamped by the smoothstep.
    const auto next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
    const Key& last = *(next - 1);
    return last.stance.Toward(next->stance, glm::smoothstep(last.time, next->time, time));
}

}  // namespace vantrel
