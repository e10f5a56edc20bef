/*
 * Writes each chosen sound as a 16-bit WAV file, with all its clips one after another.
 */
#include "SoundGallery.h"

#include <sndfile.hh>
#include <stdexcept>

#include "foundation/audio/AudioController.h"

namespace vantrel {

void WriteSoundGallery(const std::filesystem::path& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    for (const AudioController::Item& item : AudioController::instance()->items) {
        const std::string name = "Sound " + item.ID;
        // The name compared includes "Sound ", so the filter "Sound" chooses everything.
        if (name.find(only) == std::string::npos) continue;

        const std::string path = folder / (name + ".wav");
        // One file has one channel count, so the first clip's holds for all; an item without clips
        // throws here.
        const int channels = item.clips.at(0)->channels;
        SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, AudioClip::SAMPLE_RATE);
        for (const auto& clip : item.clips) {
            const std::vector<float> samples = clip->render();
            // `write` counts single samples, not frames, so its result must equal the vector's
            // size.
            if (file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
                throw std::runtime_error("Cannot write " + path);
            }
        }
    }
}

}  // namespace vantrel
