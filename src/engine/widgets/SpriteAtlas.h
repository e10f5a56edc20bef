// All sprites, by name. Every SVG file in or below assets/Sprites is one, named after the file; its `width` and
// `height` are its native size, and `data-border="ALL"` or `"LEFT TOP RIGHT BOTTOM"` makes it a frame whose edges keep
// their size. Providers supply the other names. Nothing is painted before it is first drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Image;
class Texture;

/// What a sprite is made from: SVG text, or else a picture.
struct SpriteSource {
    /// Takes the size and the border from the text; nothing when it is not SVG.
    static std::optional<SpriteSource> FromSvg(std::string svg);
    static std::optional<SpriteSource> FromSvgFile(const std::string& fileName);
    /// `paint` is called once, when the sprite is first drawn. Its image may have more pixels than `size`.
    static SpriteSource FromPicture(const Vector2& size, std::function<Image()> paint);

    /// The SVG art, stretched over exactly this many pixels.
    Image Rasterise(const Vector2Int& pixels) const;

    Vector2 size{0, 0};          ///< Native size, widget units.
    Vector4 border{0, 0, 0, 0};  ///< Left, top, right, bottom.
    std::string svg;
    std::function<Image()> paint;
};

namespace SpriteAtlas {

/// Answers nothing for a name that is not its own.
using Provider = std::function<std::optional<SpriteSource>(const std::string& name)>;

/// Providers are asked in the order they came, after the files, and once for each name.
void AddProvider(Provider provider);

/// Null when there is no such sprite.
const SpriteSource* Find(const std::string& name);
inline bool Contains(const std::string& name) {
    return Find(name) != nullptr;
}

/// SVG art comes at exactly this many pixels, inside a clear margin of one more. A picture comes as it was painted, or
/// averaged down to this many pixels when it is drawn smaller; either way it has no mipmaps.
std::shared_ptr<Texture> GetTexture(const std::string& name, const Vector2Int& pixels);
/// Paints a picture ahead of its first drawing; nothing for SVG art or an unknown name.
void PaintAhead(const std::string& name);
/// Paints art ahead of its first drawing as a sprite `size` units large, at this many pixels a unit, and returns the
/// texture that such a sprite then draws with: SVG art at that size, a picture averaged down to it.
std::shared_ptr<Texture> PaintAhead(const std::string& name, const Vector2& size, float pixelsPerUnit);

/// While one lives, the SVG art that `GetTexture` has not painted yet is painted when it ends, on several threads at
/// once; the textures handed out meanwhile get their pixels then. A screen that opens with many new sprites, such as a
/// list of flags, so takes a fraction of the time.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

/// Lets go of the art painted so far, so that the next drawing paints it again: for a test that watches the painting.
/// The game keeps what it has painted for the whole run. Not while a batch is open.
void ForgetPainted();

/// Logs the name the first time.
void ReportMissing(const std::string& name);
/// The names reported so far, sorted.
std::vector<std::string> missing();

}  // namespace SpriteAtlas

}  // namespace vantrel
