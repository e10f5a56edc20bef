/*
 * Copies a texture's image to the device with premultiplied colours, and sends only the changed
 * part when the size is the same. `Bind` picks the unit, has `Refresh` bind the texture and upload
 * what is out of date, and then sets the sampling if it differs from the last. That order matters,
 * because uploads and sampling parameters act on the texture bound to the active unit. Mipmaps are
 * tracked apart from the revision, since a partial upload leaves them stale.
 */
#include "desktop/drawing/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace vantrel {
namespace {

/// From GL_EXT_texture_filter_anisotropic.
constexpr GLenum TEXTURE_MAX_ANISOTROPY = 0x84FE;
constexpr float ANISOTROPY = 8;

/// The next smaller mipmap: each pixel the mean of the two by two that it covers.
Image Halved(const Image& image) {
    // A side never falls below one pixel, so an 8 by 1 image becomes 4 by 1.
    Image half(std::max(image.width() / 2, 1), std::max(image.height() / 2, 1));
    const int lastColumn = image.width() - 1;
    const int lastRow = image.height() - 1;
    for (int y = 0; y < half.height(); ++y) {
        // The limit matters when a side is one pixel long: there both rows, or both columns, are
        // the same one, and the mean is taken over repeated pixels.
        const int top = std::min(2 * y, lastRow);
        const int bottom = std::min(2 * y + 1, lastRow);
        for (int x = 0; x < half.width(); ++x) {
            const int left = std::min(2 * x, lastColumn);
            const int right = std::min(2 * x + 1, lastColumn);
            const Pixel& a = image.at(left, top);
            const Pixel& b = image.at(right, top);
            const Pixel& c = image.at(left, bottom);
            const Pixel& d = image.at(right, bottom);
            const auto mean = [](int p, int q, int r, int s) {
                // Adding 2 rounds to the nearest instead of down: 1, 1, 1 and 0 give 5 / 4 = 1,
                // where 3 / 4 would give 0.
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            half.at(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

/// Made here rather than by the driver, which in software draws each level as a picture of its own and takes a
/// third of a second over a circuit's textures.
void UploadMipmaps(const Image& premultiplied) {
    const Image* larger = &premultiplied;
    Image level;
    // Runs down to a single pixel, because a mipmap filter needs the complete chain. An 8 by 2
    // image yields 4 by 1, 2 by 1 and 1 by 1, as levels 1 to 3.
    for (int index = 1; larger->width() > 1 || larger->height() > 1; ++index) {
        // From the second round `larger` points at `level` itself. That works because `Halved`
        // finishes a new image before the assignment replaces the old one.
        level = Halved(*larger);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
        larger = &level;
    }
}

}  // namespace

GlTexture::GlTexture() {
    glGenTextures(1, &_name);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind(const Texture& texture, int unit, MipmapFilter mipmapFilter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Refresh(texture);
    const Sampling sampling{texture.wrap, texture.filter, texture.mipmaps, mipmapFilter};
    if (sampling != _sampling) SetSampling(sampling);
}

void GlTexture::Refresh(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_revision != texture.revision().number()) Upload(texture);
    // Reached after a partial upload, or when mipmaps are switched on for an image already
    // uploaded. The levels are made from the whole image, whatever part of it changed.
    if (texture.mipmaps && !_mipmapsCurrent) {
        Image premultiplied = texture.image();
        premultiplied.Premultiply();
        UploadMipmaps(premultiplied);
        _mipmapsCurrent = true;
    }
}

void GlTexture::Upload(const Texture& texture) {
    const Image& image = texture.image();
    // The list of changes is of use only while the device's storage has the image's size;
    // otherwise everything is sent.
    const PixelRect changed = _area == image.area() ? texture.ChangedSince(_revision) : image.area();
    Image part = image.Crop(changed);
    part.Premultiply();

    // Sending the whole image also allocates storage anew, which a change of size requires. A part
    // is written into the storage that exists.
    if (changed == image.area()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, part.width(), part.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     part.pixels().data());
    } else if (!changed.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, part.pixels().data());
    }
    _area = image.area();
    _revision = texture.revision().number();
    const bool whole = changed == image.area();
    // After a whole upload the levels are made just below, if wanted. After a partial one they are
    // stale until `Refresh` remakes them. When nothing changed they stay as they were.
    _mipmapsCurrent = whole ? texture.mipmaps : _mipmapsCurrent && changed.empty();
    if (whole && texture.mipmaps) UploadMipmaps(part);
}

void GlTexture::SetSampling(const Sampling& sampling) {
    const GLint wrap = sampling.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint near = sampling.filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint far =
        sampling.mipmapFilter == MipmapFilter::Nearest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    // A mipmap filter on a texture without its smaller levels would make it incomplete, and it
    // would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? far : near);

    const bool anisotropic = sampling.mipmapFilter == MipmapFilter::Anisotropic;
    // The extension's parameter is touched only when anisotropy is wanted or was set before, in
    // which case it must go back to 1. `_sampling` still holds the previous state here, so it is
    // assigned last.
    if (anisotropic || (_sampling && _sampling->mipmapFilter == MipmapFilter::Anisotropic)) {
        glTexParameterf(GL_TEXTURE_2D, TEXTURE_MAX_ANISOTROPY, anisotropic && sampling.mipmaps ? ANISOTROPY : 1);
    }
    _sampling = sampling;
}

}  // namespace vantrel
