// The device's copy of one texture. It holds premultiplied colours, so that filtering never drags the colour of
// transparent pixels into an edge, and keeps the image's row order, so shaders turn v over.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/Texture.h"

namespace vantrel {

/// How textures with mipmaps are read from afar.
enum class MipmapFilter { Nearest, Blended, Anisotropic };

class GlTexture {
public:
    GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Brings the copy up to date, and lets shaders read it.
    void Bind(const Texture& texture, int unit, MipmapFilter mipmapFilter);
    /// Brings the copy up to date, leaving it bound to the active unit.
    void Refresh(const Texture& texture);
    bool current(const Texture& texture) const {
        return _revision == texture.revision().number() && (_mipmapsCurrent || !texture.mipmaps);
    }

private:
    struct Sampling {
        Texture::Wrap wrap;
        Texture::Filter filter;
        bool mipmaps;
        MipmapFilter mipmapFilter;

        bool operator==(const Sampling&) const = default;
    };

    void Upload(const Texture& texture);
    void SetSampling(const Sampling& sampling);

    unsigned _name = 0;
    PixelRect _area;
    std::uint64_t _revision = 0;
    bool _mipmapsCurrent = false;
    std::optional<Sampling> _sampling;
};

}  // namespace vantrel
