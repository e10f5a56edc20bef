// Plays a video file once, without sound, into a texture, on the engine's time. A renderer on the same object
// shows the texture; anything else may take it from `texture`.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

class Texture;
class VideoStream;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;
    void EveryFrame() override;
    void Disabled() override;

    /// Starts from the beginning. A file that cannot be played is logged, and leaves `isPlaying` false.
    void Play();
    void Stop();
    bool isPlaying() const { return _stream != nullptr; }

    /// The same texture for the player's whole life. It keeps the last picture.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    std::string clip;  ///< Resource path of an Ogg Theora file, without ".ogv".

private:
    void ShowFramesDue();

    std::unique_ptr<VideoStream> _stream;
    std::shared_ptr<Texture> _texture;
    float _time = 0;
    int _framesRead = 0;
};

}  // namespace vantrel
