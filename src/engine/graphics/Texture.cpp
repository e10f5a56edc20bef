/*
 * Holds an image together with a revision number and a short log of partial updates. A device
 * compares the number with the one it holds and asks ChangedSince which rectangle to fetch.
 */
#include "engine/graphics/Texture.h"

#include "engine/assets/Resources.h"

namespace vantrel {
namespace {

/// A device that has missed more updates than this takes the whole image again.
constexpr std::size_t MOST_RECENT_CHANGES = 64;

}  // namespace

Texture::Texture(Image image) : _image(std::move(image)) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    // PNG comes before JPEG, and a file that cannot be read as an image falls through to the next
    // extension.
    for (const char* extension : {".png", ".jpg"}) {
        const std::optional<std::string> file = Resources::FindFile(path + extension);
        std::optional<Image> image = file ? Image::Load(*file) : std::nullopt;
        if (!image) continue;
        auto texture = std::make_shared<Texture>(std::move(*image));
        texture->name = path;
        return texture;
    }
    return nullptr;
}

void Texture::setImage(Image image) {
    _image = std::move(image);
    _revision.Advance();
    // Without a log, ChangedSince answers any older revision with the whole image.
    _recentChanges.clear();
}

void Texture::Update(const Image& part, int x, int y) {
    // The pasted pixels must treat alpha as the image does, so a converted copy goes through this
    // method once more.
    if (part.premultiplied != _image.premultiplied) {
        Image converted = part;
        _image.premultiplied ? converted.Premultiply() : converted.Unpremultiply();
        return Update(converted, x, y);
    }
    _image.Paste(part, x, y);
    _revision.Advance();
    if (_recentChanges.size() == MOST_RECENT_CHANGES) _recentChanges.erase(_recentChanges.begin());
    _recentChanges.push_back({_revision.number(), _image.area().Intersection({x, y, part.width(), part.height()})});
}

PixelRect Texture::ChangedSince(std::uint64_t number) const {
    PixelRect changed;
    std::uint64_t reached = number;
    for (const Change& change : _recentChanges) {
        // The log must continue without a gap from the device's number. From 3, entries 4 and 5
        // join into one area; if the oldest entry is 5, nothing follows 3 and the whole image is
        // returned.
        if (change.revision != reached + 1) continue;
        changed = changed.Union(change.area);
        ++reached;
    }
    return reached == _revision.number() ? changed : _image.area();
}

}  // namespace vantrel
