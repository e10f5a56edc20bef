// Reads the pictures of video files, one after the other.
#pragma once

#include <filesystem>
#include <memory>

namespace vantrel {

class Image;

class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual float framesPerSecond() const = 0;
    /// Puts the next picture into `frame`. False at the end, or where the file is cut short.
    virtual bool ReadFrame(Image& frame) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Null when the file is missing or holds no video.
    virtual std::unique_ptr<VideoStream> Open(const std::filesystem::path& path) = 0;
};

}  // namespace vantrel
