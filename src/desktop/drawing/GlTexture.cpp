#include "desktop/drawing/GlTexture.h"

#include <GLES3/gl3.h>

namespace vantrel {
namespace {

/// From GL_EXT_texture_filter_anisotropic.
constexpr GLenum TEXTURE_MAX_ANISOTROPY = 0x84FE;
constexpr float ANISOTROPY = 8;

}  // namespace

GlTexture::GlTexture() {
    glGenTextures(1, &_name);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind(const Texture& texture, int unit, MipmapFilter mipmapFilter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_revision != texture.revision().number()) Upload(texture);
    if (texture.mipmaps && !_mipmapsCurrent) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _mipmapsCurrent = true;
    }
    const Sampling sampling{texture.wrap, texture.filter, texture.mipmaps, mipmapFilter};
    if (sampling != _sampling) SetSampling(sampling);
}

void GlTexture::Upload(const Texture& texture) {
    const Image& image = texture.image();
    const PixelRect changed = _area == image.area() ? texture.ChangedSince(_revision) : image.area();
    Image part = image.Crop(changed);
    part.Premultiply();

    if (changed == image.area()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, part.width(), part.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     part.pixels().data());
    } else if (!changed.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, part.pixels().data());
    }
    _area = image.area();
    _revision = texture.revision().number();
    _mipmapsCurrent = false;
}

void GlTexture::SetSampling(const Sampling& sampling) {
    const GLint wrap = sampling.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint near = sampling.filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint far =
        sampling.mipmapFilter == MipmapFilter::Nearest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? far : near);

    const bool anisotropic = sampling.mipmapFilter == MipmapFilter::Anisotropic;
    if (anisotropic || (_sampling && _sampling->mipmapFilter == MipmapFilter::Anisotropic)) {
        glTexParameterf(GL_TEXTURE_2D, TEXTURE_MAX_ANISOTROPY, anisotropic && sampling.mipmaps ? ANISOTROPY : 1);
    }
    _sampling = sampling;
}

}  // namespace vantrel
