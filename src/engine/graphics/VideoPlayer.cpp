/*
 * Play opens the stream and shows the first picture; after that EveryFrame adds up the engine's
 * time and ShowFramesDue catches up with it. An open stream is what counts as playing, so stopping
 * just drops it.
 */
#include "engine/graphics/VideoPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Host.h"
#include "engine/host/VideoDecoder.h"
#include "engine/scene/Time.h"

namespace vantrel {

VideoPlayer::VideoPlayer() : _texture(std::make_shared<Texture>(Image(1, 1, {0, 0, 0, 255}))) {
    _texture->wrap = Texture::Wrap::Clamp;
    _texture->mipmaps = false;
}

// Defined here because the header only declares VideoStream, and deleting it needs the full type.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields.Add("clip", clip);
}

void VideoPlayer::EveryFrame() {
    if (!isPlaying()) return;
    _time += Time::deltaTime();
    ShowFramesDue();
}

void VideoPlayer::Disabled() {
    Stop();
}

void VideoPlayer::Play() {
    VideoDecoder* decoder = Host::Find<VideoDecoder>();
    const std::optional<std::string> file = Resources::FindFile(clip + ".ogv");
    _stream = decoder && file ? decoder->Open(*file) : nullptr;
    if (!_stream) {
        Log::Warning("The video '" + clip + "' cannot be played.");
        return;
    }
    // `material()` gives the renderer its own copy, so others sharing the material do not show the
    // video.
    if (auto* renderer = GetComponent<Renderer>()) renderer->material().mainTexture = _texture;
    _time = 0;
    _framesRead = 0;
    ShowFramesDue();
}

void VideoPlayer::Stop() {
    _stream.reset();
}

void VideoPlayer::ShowFramesDue() {
    // The first frame is due at time 0. At 25 frames a second, 0.1 seconds make 2.5, cut to 2, so
    // 3 frames are due.
    const int due = static_cast<int>(_time * _stream->framesPerSecond()) + 1;
    Image frame;
    // Late frames are all read in order, but only the last picture reaches the texture.
    for (; isPlaying() && _framesRead < due; ++_framesRead) {
        if (!_stream->ReadFrame(frame)) Stop();
    }
    if (!frame.empty()) _texture->setImage(std::move(frame));
}

}  // namespace vantrel
