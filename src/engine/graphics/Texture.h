// An image that materials draw with. Texture coordinate (0, 0) is the picture's bottom left corner and (1, 1) its
// top right one. The pixels stay in memory, so a texture needs no drawing device and survives a change of device.
#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Revision.h"

namespace vantrel {

class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Linear, Nearest };

    Texture() = default;
    explicit Texture(Image image);

    /// Reads the PNG or JPEG file at a resource path, given without its extension. Null when there is none.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    const Image& image() const { return _image; }

    void setImage(Image image);
    /// Replaces the pixels under `part`, whose top left corner lands on (x, y). Only they go to the device again.
    void Update(const Image& part, int x, int y);

    const Revision& revision() const { return _revision; }
    /// The pixels that a device holding revision `number` lacks.
    PixelRect ChangedSince(std::uint64_t number) const;

    std::string name;
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Linear;
    bool mipmaps = true;  ///< Switch off for what is drawn at its own size, or changes often.

private:
    struct Change {
        std::uint64_t revision;
        PixelRect area;
    };

    Image _image;
    Revision _revision;
    std::vector<Change> _recentChanges;  ///< The partial updates that led to this revision, oldest first.
};

}  // namespace vantrel
