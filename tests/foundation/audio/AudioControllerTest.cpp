/*
 * Plays sounds through the controller into a loopback output and judges them by the samples that
 * come out. The fixture installs the output, provides generated tones in place of clip files and
 * then spawns a manager with three items. A test starts an item, and `Listen` advances the scene
 * and the mix together, then reduces the last stretch to a peak for each side and a frequency.
 */
#include "foundation/audio/AudioController.h"

#include "engine/assets/Resources.h"
#include "engine/host/Host.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/CTime.h"
#include "support/EngineTest.h"
#include "support/Loopback.h"

namespace vantrel {
namespace {

/// "Tone/441" is a second of a sine wave of that frequency.
std::shared_ptr<AudioClip> MakeTone(const std::string& path) {
    const float frequency = std::stof(path.substr(path.find('/') + 1));
    return std::make_shared<AudioClip>(AudioClip{
        1, 1, [frequency] {
            // At a whole number of hertz the second holds whole cycles, so a loop joins without a
            // jump.
            std::vector<float> samples(AudioClip::SAMPLE_RATE);
            for (int i = 0; i < AudioClip::SAMPLE_RATE; ++i) {
                samples[i] = 0.5f * std::sin(2 * PI * frequency * static_cast<float>(i) / AudioClip::SAMPLE_RATE);
            }
            return samples;
        }});
}

class AudioControllerTest : public EngineTest {
protected:
    struct Heard {
        float left = 0;  ///< peak
        float right = 0;
        float frequency = 0;
    };

    AudioControllerTest() {
        Host::Install<SoundOutput>(output);
        Resources::Provide<AudioClip>("Tone/", MakeTone);
        // The manager's own template may already be loaded for the process, so the scene holds this one, which the
        // manager takes as its instance.
        GameObject& manager = Spawn(R"(
AudioController:
  baseAudioObject: res:Prefab/Tool/AudioObject
  categorys: [{ID: Music}, {ID: Effect}]
  items:
    - {ID: Hum, categoryID: Effect, clips: [Tone/400], loop: true, positioned: true, minVolume: 0.2, maxVolume: 0.8}
    - {ID: Beep, categoryID: Effect, clips: [Tone/400]}
    - {ID: Songs, categoryID: Music, clips: [Tone/300, Tone/600], loop: true}
)");
        manager.name = "AudioController";
    }

    /// Plays on for `seconds`, and measures the last tenth of a second.
    Heard Listen(float seconds = 0.3f) {
        // Each step runs the scene and then captures as much sound, and only the last capture is
        // kept. Rounding matters: 0.3 / 0.1 may fall just under 3 in floats, and truncation would
        // lose a step.
        constexpr float WINDOW = 0.1f;
        std::vector<float> mix;
        for (int step = 0; step < std::lround(seconds / WINDOW); ++step) {
            RunSeconds(WINDOW);
            mix = output->Capture(WINDOW);
        }
        Heard heard;
        // Samples alternate left and right. The loop starts at the second pair because `mix[i -
        // 1]` is the right sample before. Each upward crossing of zero in 0.1 s adds 10 Hz, so 40
        // crossings give 400, and a tolerance of 15 allows for one crossing more or less.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, mix[i]);
            heard.right = std::max(heard.right, mix[i + 1]);
            if (mix[i - 1] < 0 && mix[i + 1] >= 0) heard.frequency += 1 / WINDOW;
        }
        return heard;
    }

    static AudioController& audio() { return *AudioController::instance(); }

    std::shared_ptr<OpenAlOutput> output = SharedLoopback();
};

TEST_F(AudioControllerTest, PitchVolumeAndFadeAreHeardInTheMix) {
    AudioObject& hum = *audio().Play("Hum", nullptr);
    const Heard full = Listen();
    EXPECT_NEAR(full.frequency, 400, 15);
    ASSERT_GT(full.left, 0.1f);

    hum.setPitch(0.5f);
    hum.setVolume(0.5f);
    audio().categorys[1].volume = 0.5f;
    const Heard changed = Listen();
    // A pitch of 0.5 takes 400 Hz to 600, so it acts as an addition to 1, not as a factor.
    EXPECT_NEAR(changed.frequency, 600, 15);
    // The item starts at its maximum of 0.8. Setting 0.5 replaces that, and the category's 0.5
    // multiplies it, giving 0.25.
    EXPECT_NEAR(changed.left / full.left, 0.25f / 0.8f, 0.02f);

    hum.StopFadeOut(2);
    Listen(1);
    // One second into a fade of two, stopped time holds the volume at half while it is measured.
    // The 1.3 s after it starts again outlast the second that remains.
    CTime::instance().timeScale = 0;
    EXPECT_NEAR(Listen().left / changed.left, 0.5f, 0.05f);
    CTime::instance().timeScale = 1;
    EXPECT_LT(Listen(1.3f).left, 1e-3f);
    EXPECT_FALSE(hum.isPlaying());
}

TEST_F(AudioControllerTest, APositionedSoundComesFromItsSide) {
    // Turned by 90 degrees, the listener has the point at z = -5 on its right. Unturned, the point
    // would lie on its midline and sound equal on both sides.
    GameObject::Create("Ear").AddComponent<AudioListener>().transform().setEulerAngles({0, 90, 0});
    audio().Play("Hum", &Spawn("position: [0, 0, -5]").transform());
    const Heard heard = Listen();
    EXPECT_GT(heard.right, heard.left * 2);
}

TEST_F(AudioControllerTest, ALoopOfSeveralClipsPlaysThemInTurn) {
    audio().Play("Songs", nullptr);
    // The tones last a second each, so listening for 0.5 s and then in whole seconds measures near
    // the middle of a clip, away from the changes.
    EXPECT_NEAR(Listen(0.5f).frequency, 300, 15);
    for (const float frequency : {600.0f, 300.0f}) EXPECT_NEAR(Listen(1).frequency, frequency, 15);
}

TEST_F(AudioControllerTest, EndedPlayersAreUsedAgainUnlessTheirParentWent) {
    EXPECT_EQ(audio().Play("Unknown", nullptr), nullptr);

    GameObject& parent = GameObject::Create("Parent");
    std::set<const AudioObject*> players;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 31; ++i) players.insert(audio().Play("Beep", &parent.transform()));
        // Longer than the one-second beep, so the 31 players have ended and the second round must
        // take them again: new ones would make the set grow past 31.
        RunSeconds(1.2f);
    }
    EXPECT_EQ(players.size(), 31);

    DestroyImmediate(&parent);
    EXPECT_TRUE(audio().Play("Beep", nullptr)->audio->isPlaying());
}

}  // namespace
}  // namespace vantrel
