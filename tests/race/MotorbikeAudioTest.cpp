/*
 * Judges a motorbike's sound by what comes out of a loopback output, which the fixture installs in
 * its constructor, ahead of the race that a test starts. A ride to a capped speed yields a
 * captured mix, and a frequency search turns that mix into one number to compare. The other tests
 * look past the mix, at the pooled audio objects and at the entries that the sound names lead to.
 */
#include <complex>

#include "data/GameData.h"
#include "engine/host/Host.h"
#include "foundation/audio/AudioObject.h"
#include "support/Loopback.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

class MotorbikeAudioTest : public RaceTest {
protected:
    MotorbikeAudioTest() { Host::Install<SoundOutput>(output); }

    /// Rides at full throttle against a cap on the speed, and answers the loudest frequency in the mix.
    float NoteAt(float speed) {
        constexpr float WINDOW = 0.25f;
        // Assigned and not added, so a later call replaces the cap of an earlier one: a speed of
        // 120 under a total top of 200 gives -80.
        motorbike().speed.topSubOffset1 = speed - motorbike().speed.totalTop();
        motorbike().setAccelerator(1);
        EXPECT_TRUE(RunUntil([&] { return motorbike().speed.now >= speed - 0.01f; }));
        std::vector<float> mix;
        // Each pass overwrites the mix, so only the fourth capture is judged.
        for (int window = 0; window < 4; ++window) {  // The noise of a gear change dies away first.
            RunSeconds(WINDOW);
            mix = output->Capture(WINDOW);
        }
        return LoudestFrequency(mix);
    }

    // Tries 30, 32, 34 Hz and so on, and keeps the strongest; a silent or empty mix answers 0. The
    // running product gives the magnitude of the Fourier sum at that frequency without a sine for
    // each sample. The mix is interleaved stereo, hence the step of two.
    static float LoudestFrequency(const std::vector<float>& mix) {
        float loudest = 0;
        double strongest = 0;
        for (float frequency = 30; frequency < 2000; frequency += 2) {
            const auto turn = std::polar<double>(1, 2 * PI * frequency / AudioClip::SAMPLE_RATE);
            std::complex<double> sum;
            for (std::size_t left = 0; left < mix.size(); left += 2) sum = sum * turn + double{mix[left]};
            if (std::abs(sum) <= strongest) continue;
            strongest = std::abs(sum);
            loudest = frequency;
        }
        return loudest;
    }

    std::shared_ptr<OpenAlOutput> output = SharedLoopback();
};

TEST_F(MotorbikeAudioTest, TheEngineNoteRisesWithTheRevsAndDropsAtAGearChange) {
    for (const char* class_ : {"B", "SS"}) {
        StartOnProvingGround("", class_);
        SCOPED_TRACE(motorbike().engineAudio2.ID);
        // Entry n is the speed at which gear n gives way to gear n + 1, so 2 below and 2 above it
        // lie in gears 2 and 3.
        const float thirdGear = motorbike().v.m_changeGearSpeeds[2];
        const float low = NoteAt(motorbike().v.m_changeGearSpeeds[1] + 2);
        const float high = NoteAt(thirdGear - 2);
        ASSERT_EQ(motorbike().gearPosition, 2);
        const float changedUp = NoteAt(thirdGear + 2);
        ASSERT_EQ(motorbike().gearPosition, 3);

        // With a low note of 200 Hz, the high one must lie between 230 and 290 Hz, and the one
        // after the change between 190 and 210 Hz.
        EXPECT_NEAR(high / low, 1.3f, 0.15f);
        EXPECT_NEAR(changedUp / low, 1, 0.05f);
    }
}

TEST_F(MotorbikeAudioTest, ASlotLeavesAloneAnObjectThatThePoolHasGivenToAnother) {
    Transform& anchor = GameObject::Create("Anchor").transform();
    MotorbikeAudio slot("Gear Up");
    slot.Play(anchor, 1);
    const Ref<AudioObject> first = slot.obj();
    RunSeconds(3);

    AudioObject* music = AudioController::instance()->Play("Music Race", nullptr, 1, 0);
    // Unless the music got the very object that the slot still remembers, the checks below would
    // prove nothing.
    ASSERT_EQ(music, first.get());
    slot.setVolume(0);
    slot.setPitch(1);
    slot.Stop();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 1);
    EXPECT_EQ(music->pitch(), 0);
}

TEST_F(MotorbikeAudioTest, EverySoundOfEveryMotorbikeExistsAndLoopsOnlyWhereItIsHeld) {
    const auto expectSound = [](const MotorbikeAudio* slot, bool loops) {
        const AudioController::Item* item = AudioController::instance()->IDToBaseItem(slot->ID);
        EXPECT_TRUE(item && item->category && item->loop == loops) << "'" << slot->ID << "'";
    };
    for (const MotorbikeData& record : GameData::instance().motorbikeDatas) {
        SCOPED_TRACE(record.fullName());
        const MotorbikeController& bike = *GameData::instance().CreateMotorbike(record.ID);
        for (const MotorbikeAudio* held :
             {&bike.engineAudio1, &bike.engineAudio2, &bike.windAudio, &bike.tireBrakeSkidAudio,
              &bike.tireCurveSkidAudio, &bike.roadNormalDirtAudio, &bike.roadCurbAudio, &bike.roadDirtAudio,
              &bike.roadGrassAudio}) {
            expectSound(held, true);
        }
        // These are played once and must end by themselves, while the held sounds above must loop
        // to last as long as they are needed.
        for (const MotorbikeAudio* once :
             {&bike.gearUpAudio, &bike.gearDownAudio, &bike.backfireAudio, &bike.roadLimitCrashAudio}) {
            expectSound(once, false);
        }
    }
}

}  // namespace
}  // namespace vantrel
