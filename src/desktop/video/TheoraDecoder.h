// Reads the first Theora stream of an Ogg file.
#pragma once

#include "engine/host/VideoDecoder.h"

namespace vantrel {

class TheoraDecoder : public VideoDecoder {
public:
    std::unique_ptr<VideoStream> Open(const std::filesystem::path& path) override;
};

}  // namespace vantrel
