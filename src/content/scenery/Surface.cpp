/*
 * Paints a surface's texture from its recipe and derives the material and texture coordinates that
 * go with it. texture() calls Paint once and keeps the result; Paint rasterises the picture with
 * its stamps, adds foliage and lastly grain, so that grain darkens everything beneath it.
 * MakeMaterial shares that one texture among its materials. RepeatsOver and Row do the arithmetic
 * that fits the texture to a face, and Row relies on PaintPicture laying the frames side by side.
 */
#include "content/scenery/Surface.h"

#include <fmt/format.h>

#include "content/scenery/InParallel.h"
#include "content/scenery/Noise.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Random.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel {
namespace {

constexpr const char* PICTURES = "Scenery/Pictures/";

// Points into the surface's own list of stamps, so it may not outlast the painting.
struct Stamp {
    const Surface::Stamps* stamps;
    Vector2 at;
    std::string color;
    std::vector<bool> posed;  ///< In each frame.
};

/// A stamp that may reach over the right edge comes again at the left, so that the texture tiles.
void StrewStamps(const Surface::Stamps& stamps, const Vector2& area, int frames, RandomGenerator& random,
                 std::vector<Stamp>& strewn) {
    const Vector2Int grid(stamps.grid);
    const Vector2 cell = area / stamps.grid;
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            if (random.Range(0.0f, 1.0f) > stamps.chance) continue;
            const Vector2 shift = stamps.jitter * Vector2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
            // In an area 512 wide with 4 columns, a cell is 128. With a stagger of 0.5 and no
            // jitter, column 3 of an odd row lands at 448.
            const Vector2 at = (Vector2(column + stamps.stagger * (row % 2), row) + shift) * cell;
            // A set of stamps needs at least one colour, as at() throws on an empty list.
            const std::string& color = stamps.colors.at(random.Range(0, static_cast<int>(stamps.colors.size())));
            // The first frame always shows the plain definition; only later frames may take the
            // pose.
            std::vector<bool> posed{false};
            for (int frame = 1; frame < frames && !stamps.pose.empty(); ++frame)
                posed.push_back(random.Range(0.0f, 1.0f) < stamps.moves);
            // Stamps without a pose still need an entry for each frame, because StampElements
            // looks them up by frame.
            posed.resize(frames, false);
            // The stamp at 448 of 512 comes again at -64. Copies that start a whole cell or more
            // beyond the left edge are dropped, so a stamp wider than its cell would not tile.
            for (const float x : {at.x, at.x - area.x}) {
                if (x > -cell.x) strewn.push_back({&stamps, {x, at.y}, color, posed});
            }
        }
    }
}

std::string StampElements(const std::vector<Stamp>& strewn, int frame) {
    std::string elements;
    for (const Stamp& stamp : strewn) {
        const std::string& id = stamp.posed[frame] ? stamp.stamps->pose : stamp.stamps->id;
        // SVG paints in document order, so later stamps cover earlier ones, and lower rows cover
        // those above.
        elements +=
            fmt::format(R"(<use href="#{}" x="{}" y="{}" color="{}"/>)", id, stamp.at.x, stamp.at.y, stamp.color);
    }
    return elements;
}

/// What is seen at a grazing angle stays sharper with fewer pixels across, but text must be drawn in proportion.
Image HalveWidth(const Image& wide) {
    // The crop only supplies an image of the right size; every pixel of it is overwritten with the
    // mean of two neighbours.
    Image narrow = wide.Crop({0, 0, wide.width() / 2, wide.height()});
    for (int y = 0; y < narrow.height(); ++y) {
        for (int x = 0; x < narrow.width(); ++x) {
            narrow.at(x, y) = Pixel::From((wide.at(2 * x, y).ToColor() + wide.at(2 * x + 1, y).ToColor()) / 2.0f);
        }
    }
    return narrow;
}

Image PaintPicture(const Surface& surface) {
    const std::string file = PICTURES + surface.picture + ".svg";
    const std::optional<SpriteSource> source = SpriteSource::FromSvg(Resources::ReadFile(file).value_or(""));
    if (!source) throw AssetError(file + ": the picture is missing, or is not SVG");
    // Stamps are strewn once, before any frame is painted, so that the frames agree on places and
    // colours and differ only in poses.
    RandomGenerator random;
    std::vector<Stamp> strewn;
    for (const Surface::Stamps& stamps : surface.stamps)
        StrewStamps(stamps, source->size, surface.frames, random, strewn);
    const Vector2Int pixels(surface.pixels);
    // Compares the picture's proportions with those of the texture. A 1024 by 256 picture for 512
    // by 256 pixels gives 2: it is rasterised at 1024 across and then halved. Any other ratio is
    // rasterised straight to the wanted size.
    const int squeeze = static_cast<int>(source->size.x * surface.pixels.y / (source->size.y * surface.pixels.x));
    const auto paint = [&](int frame) {
        SpriteSource stamped = *source;
        // Placed just before the closing tag, the stamps are drawn over the rest of the picture.
        stamped.svg.insert(stamped.svg.rfind("</svg>"), StampElements(strewn, frame));
        return squeeze == 2 ? HalveWidth(stamped.Rasterise({2 * pixels.x, pixels.y})) : stamped.Rasterise(pixels);
    };
    if (surface.frames == 1) return paint(0);
    // A crowd's frames are painted side by side, all at once, so that it takes no longer than one.
    std::vector<Image> pictures(surface.frames);
    // Each task writes only its own element, and the source and stamps are only read, so no lock
    // is needed.
    InParallel(pictures.size(), [&](std::size_t frame) { pictures[frame] = paint(static_cast<int>(frame)); });
    Image frames(pixels.x * surface.frames, pixels.y);
    for (int frame = 0; frame < surface.frames; ++frame) frames.Paste(pictures[frame], frame * pixels.x, 0);
    return frames;
}

void AddGrain(Image& image, const std::vector<Vector3>& layers) {
    const Vector2 size(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            float light = 1;
            int seed = 0;
            for (const Vector3& layer : layers) {
                const Vector2 bumps(layer);
                // With as many bumps as pixels, each pixel falls on a whole coordinate, so the
                // lattice is read directly.
                const float noise = bumps == size ? Noise::AtLattice(x, y, ++seed)
                                                  : Noise::Tiling(Vector2(x, y) / size * bumps, bumps, ++seed);
                // Layers multiply. A depth of 0.5 with noise 0 gives 0.75, which turns a channel
                // of 200 into 150; noise of -1 leaves it as it was.
                light *= 1 - layer.z * (noise + 1) / 2;
            }
            Pixel& pixel = image.at(x, y);
            // Alpha is left out, so grain never changes which parts of a cutout are clear.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>(*channel * light);
            }
        }
    }
}

}  // namespace

void Surface::Stamps::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("grid", grid);
    fields.Add("stagger", stagger);
    fields.Add("jitter", jitter);
    fields.Add("chance", chance);
    fields.Add("colors", colors);
    fields.Add("pose", pose);
    fields.Add("moves", moves);
}

void Surface::Describe(Fields& fields) {
    fields.Add("picture", picture);
    fields.Add("pixels", pixels);
    fields.Add("stamps", stamps);
    fields.Add("foliage", foliage);
    fields.Add("grain", grain);
    fields.Add("size", size);
    fields.Add("bays", bays);
    fields.Add("rows", rows);
    fields.Add("frames", frames);
    fields.Add("shuffled", shuffled);
    fields.Add("blend", blend);
    fields.Add("glows", glows);
}

Image Surface::Paint() const {
    // White lets grain alone decide the tone of a surface without a picture.
    const Pixel ground = blend == Blend::Cutout ? Pixel{} : Pixel{255, 255, 255, 255};
    Image image =
        picture.empty() ? Image(static_cast<int>(pixels.x), static_cast<int>(pixels.y), ground) : PaintPicture(*this);
    if (foliage) foliage->PaintOn(image);
    if (!grain.empty()) AddGrain(image, grain);
    return image;
}

const std::shared_ptr<Texture>& Surface::texture() const {
    // Once painted, the texture stays as it is, whatever changes in the recipe afterwards.
    if (_texture || (picture.empty() && !foliage && grain.empty())) return _texture;
    _texture = std::make_shared<Texture>(Paint());
    // Foliage does not tile: repeating would blend its edges with those on the opposite side.
    _texture->wrap = foliage ? Texture::Wrap::Clamp : Texture::Wrap::Repeat;
    return _texture;
}

std::shared_ptr<Material> Surface::MakeMaterial(float haze) const {
    auto material = std::make_shared<Material>();
    material->shader = glows ? Shader::Unlit : Shader::Lit;
    material->blend = blend;
    material->doubleSided = blend != Blend::Opaque;
    material->mainTexture = texture();
    material->fog = haze;
    return material;
}

Vector2 Surface::RepeatsOver(const Vector2& metres) const {
    Vector2 repeats = metres / size;
    for (const int axis : {0, 1}) {
        // Rounds to whole bays, and at least one. A 9 metre wall with a 4 metre texture of 3 bays
        // would show 6.75 bays; it gets 7, which is 2.33 repeats. An axis without bays keeps its
        // exact share.
        if (bays[axis] > 0) repeats[axis] = std::max(std::round(repeats[axis] * bays[axis]), 1.0f) / bays[axis];
    }
    return repeats;
}

Rect Surface::Row(int row) const {
    const float height = 1 / static_cast<float>(rows);
    const float margin = rows > 1 ? height / 32 : 0;  // Keeps the next row from bleeding in.
    // Rows count from the top but v grows upwards. With 4 rows, row 1 starts at 0.5 plus the
    // margin of 1/128, and the remainder makes row 5 the same as row 1.
    return {0, 1 - height * static_cast<float>(row % rows + 1) + margin, 1 / static_cast<float>(frames),
            height - 2 * margin};
}

}  // namespace vantrel
