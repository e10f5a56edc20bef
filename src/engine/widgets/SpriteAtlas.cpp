/*
 * Turns sprite names into sources and sources into textures, all kept in one store for the whole
 * program. A name is looked up among the files, then with the providers, and the answer is
 * remembered even when there is none. A picture is painted once at full size and averaged down for
 * each smaller size, while SVG art is rasterised afresh for each size asked for. During a batch,
 * new SVG textures are handed out empty and queued, and the end of the outermost batch paints them
 * together. The store has no lock: the painting threads work on the queued jobs and leave the
 * store alone.
 */
#include "engine/widgets/SpriteAtlas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Log.h"
#include "engine/widgets/Painters.h"
#include "engine/widgets/PlainSvgSize.h"
#include "engine/widgets/SpriteShape.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

constexpr const char* FOLDER = "Sprites";
/// Above this many textures, those that no widget shows are dropped.
constexpr std::size_t TEXTURE_BUDGET = 512;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The painting averaged down to `pixels`: each new pixel is the mean of the old ones that it covers, weighted by their
/// alpha. A picture comes so at the size that it is drawn, which saves the drawing device a chain of smaller copies.
Image Shrink(const Image& painting, const Vector2Int& pixels) {
    Image small(pixels.x, pixels.y);
    // The old pixels that new pixel `i` covers, from the first up to but not including the second.
    // Shrinking 5 to 2 gives 0..2 and 2..5, so the spans leave no gap and share no pixel. The end
    // is at least one past the start, so no span is empty.
    const auto span = [](int i, int from, int to) {
        const int start = static_cast<int>(static_cast<std::int64_t>(i) * from / to);
        return std::pair(start, std::max(start + 1, static_cast<int>(static_cast<std::int64_t>(i + 1) * from / to)));
    };
    for (int y = 0; y < pixels.y; ++y) {
        const auto [top, bottom] = span(y, painting.height(), pixels.y);
        for (int x = 0; x < pixels.x; ++x) {
            const auto [left, right] = span(x, painting.width(), pixels.x);
            std::array<std::uint64_t, 4> sum{};
            for (int v = top; v < bottom; ++v) {
                for (int u = left; u < right; ++u) {
                    const Pixel& pixel = painting.at(u, v);
                    sum[0] += std::uint64_t{pixel.r} * pixel.a;
                    sum[1] += std::uint64_t{pixel.g} * pixel.a;
                    sum[2] += std::uint64_t{pixel.b} * pixel.a;
                    sum[3] += pixel.a;
                }
            }
            const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            // Dividing by the summed alpha undoes the weighting, and the added half rounds to the
            // nearest. An opaque pixel of red 255 beside a clear one gives red 255 and alpha 128,
            // so clear pixels do not darken an edge. Where all are clear, the colour is 0 rather
            // than a division by zero.
            const auto channel = [&](std::uint64_t weighted) {
                return static_cast<std::uint8_t>(sum[3] == 0 ? 0 : (weighted + sum[3] / 2) / sum[3]);
            };
            small.at(x, y) = {channel(sum[0]), channel(sum[1]), channel(sum[2]),
                              static_cast<std::uint8_t>((sum[3] + count / 2) / count)};
        }
    }
    return small;
}

/// A texture that waits for its pixels until its batch ends.
struct Unpainted {
    const SpriteSource* source;
    Vector2Int pixels;
    std::shared_ptr<Texture> texture;
};

struct Atlas {
    // Empty until the first lookup lists the folder, which tells "not listed yet" from "no files".
    std::optional<std::map<std::string, std::string>> files;  ///< Resource paths by sprite name.
    std::vector<SpriteAtlas::Provider> providers;
    // An entry without a source records a name that was looked for in vain. `Find` hands out
    // pointers into this map, which stay valid as other names are added.
    std::map<std::string, std::optional<SpriteSource>> sources;
    std::map<std::string, Image> paintings;
    /// By name and size; a size of 0 is the painting as it is.
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> pictures;
    // By name and the exact size asked for, without the margin.
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> rasters;
    std::set<std::string> missing;
    int openBatches = 0;
    // Each job also holds its texture, so the clearing in `GetTexture` cannot count it as unused.
    std::vector<Unpainted> unpainted;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

/// A picture is painted once, whatever the sizes at which it is drawn.
const Image& Painting(const std::string& name, const SpriteSource& source) {
    // The reference handed back points into the map and holds until `ForgetPainted` clears it.
    auto [painting, isNew] = TheAtlas().paintings.try_emplace(name);
    if (isNew) painting->second = source.paint();
    return painting->second;
}

// Null when the text does not parse, so callers test the handle before they use it.
SvgHandle ParseSvg(const std::string& svg) {
    return {rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
            &g_object_unref};
}

Vector2 NativeSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    // Where the width and height give no size in pixels, the view box stands in: "0 0 24 16" gives
    // 24 by 16. With neither, the size is 0, which `FromSvg` turns away.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? Vector2(viewBox.width, viewBox.height) : Vector2(0);
}

Vector4 ReadBorder(const std::string& svg) {
    constexpr std::string_view ATTRIBUTE = "data-border=\"";
    const std::size_t found = svg.find(ATTRIBUTE);
    if (found == std::string::npos) return Vector4(0);
    std::istringstream numbers(svg.substr(found + ATTRIBUTE.size()));
    Vector4 border(0);
    numbers >> border.x;
    // Reading stops at the closing quote. "12" fails at the second number and gives 12 on every
    // side, while "4 8 4 8" fills all four. Two or three numbers count as the first alone.
    return numbers >> border.y >> border.z >> border.w ? border : Vector4(border.x);
}

std::optional<SpriteSource> LoadSource(const std::string& name) {
    Atlas& atlas = TheAtlas();
    if (!atlas.files) {
        atlas.files.emplace();
        for (const std::string& path : Resources::List(FOLDER, ".svg")) {
            // The key is what follows the last slash, so "Sprites/flags/red" is found as "red". Of
            // two files with the same name in different folders, the first one listed stays.
            atlas.files->emplace(path.substr(path.rfind('/') + 1), path);
        }
    }
    // A name that has a file is settled here: if its text yields no source, the providers are
    // still not asked.
    if (const auto file = atlas.files->find(name); file != atlas.files->end()) {
        return SpriteSource::FromSvg(Resources::ReadFile(file->second + ".svg").value_or(""));
    }
    for (const SpriteAtlas::Provider& provider : atlas.providers) {
        if (auto source = provider(name)) return source;
    }
    return {};
}

// Runs on several threads at once during `PaintTogether`, so it keeps to its own canvas and its
// own parsed handle and only reads the source. Text that does not parse leaves the image clear.
Image RasteriseWithMargin(const SpriteSource& source, const Vector2Int& pixels) {
    const VectorCanvas canvas(pixels.x + 2, pixels.y + 2);
    const Vector2 scale = Vector2(pixels) / source.size;
    // The shift and the clip come before the scale, so both count in pixels. Art of 20 by 10 at 40
    // by 30 pixels is scaled by 2 and 3 on a canvas of 42 by 32, and the clip keeps whatever
    // overhangs its viewport out of the margin.
    cairo_translate(canvas.context(), 1, 1);
    cairo_rectangle(canvas.context(), 0, 0, pixels.x, pixels.y);
    cairo_clip(canvas.context());
    cairo_scale(canvas.context(), scale.x, scale.y);
    const RsvgRectangle viewport{0, 0, source.size.x, source.size.y};
    if (const SvgHandle handle = ParseSvg(source.svg)) {
        rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, nullptr);
    }
    return canvas.ToImage();
}

std::shared_ptr<Texture> MakeTexture(const std::string& name, Image image, bool mipmaps) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->name = name;
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = mipmaps;
    return texture;
}

void PaintTogether(std::vector<Unpainted>& work) {
    // The longest art first, so that no thread is left with it at the end.
    std::ranges::stable_sort(work, std::greater(), [](const Unpainted& job) { return job.source->svg.size(); });
    // One slot for each job, in the sorted order, so no two threads write to the same image.
    std::vector<Image> images(work.size());
    std::atomic<std::size_t> next = 0;
    const std::function<void()> paint = [&] {
        // The atomic counter gives each index to one thread, and a thread that finishes early
        // takes the next job.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            images[i] = RasteriseWithMargin(*work[i].source, work[i].pixels);
        }
    };
    if (work.size() > 1) {
        // `paint` refers to local variables, so this call must not return while any thread still
        // runs it.
        Painters::instance().RunEverywhere(paint);
    } else {
        paint();
    }
    // The textures are touched on the calling thread, after the painting.
    for (std::size_t i = 0; i < work.size(); ++i) work[i].texture->setImage(std::move(images[i]));
}

}  // namespace

std::optional<SpriteSource> SpriteSource::FromSvg(std::string svg) {
    SpriteSource source;
    // A size that can be read straight from the text spares the full parse here; the art is then
    // parsed when it is painted.
    if (const auto plain = PlainSvgSize(svg); plain) {
        source.size = *plain;
    } else {
        const SvgHandle handle = svg.empty() ? SvgHandle(nullptr, &g_object_unref) : ParseSvg(svg);
        if (!handle) return {};
        source.size = NativeSize(handle.get());
    }
    // Later steps divide by the size, so a source without a positive width and height is refused.
    if (source.size.x <= 0 || source.size.y <= 0) return {};
    source.border = ReadBorder(svg);
    // Moved last, because `ReadBorder` still needs the text.
    source.svg = std::move(svg);
    return source;
}

std::optional<SpriteSource> SpriteSource::FromSvgFile(const std::string& fileName) {
    std::ostringstream text;
    text << std::ifstream(fileName).rdbuf();
    return FromSvg(text.str());
}

Image SpriteSource::Rasterise(const Vector2Int& pixels) const {
    // Cuts the margin off again, which leaves exactly `pixels`.
    return RasteriseWithMargin(*this, pixels).Crop({1, 1, pixels.x, pixels.y});
}

SpriteSource SpriteSource::FromPicture(const Vector2& size, std::function<Image()> paint) {
    SpriteSource source;
    // At least 1 each way, because the shape divides by it. `svg` stays empty, and a set `paint`
    // is what marks a picture from here on.
    source.size = glm::max(size, 1.0f);
    source.paint = std::move(paint);
    return source;
}

void SpriteAtlas::AddProvider(Provider provider) {
    TheAtlas().providers.push_back(std::move(provider));
    // Names that had no sprite are forgotten, so that the new provider is asked for them too.
    // Found ones stay, and with them the pointers that `Find` gave out.
    std::erase_if(TheAtlas().sources, [](const auto& entry) { return !entry.second; });
}

const SpriteSource* SpriteAtlas::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& sources = TheAtlas().sources;
    auto entry = sources.find(name);
    if (entry == sources.end()) entry = sources.emplace(name, LoadSource(name)).first;
    return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<Texture> SpriteAtlas::GetTexture(const std::string& name, const Vector2Int& pixels) {
    const SpriteSource* source = Find(name);
    if (!source) return nullptr;
    Atlas& atlas = TheAtlas();
    // Has to come before the references into the maps are taken below, since erasing an entry
    // would leave them dangling. A use count of 1 means that the map alone holds the texture.
    // Textures in use stay, even if that keeps the total above the budget.
    if (atlas.rasters.size() + atlas.pictures.size() > TEXTURE_BUDGET) {
        const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
        std::erase_if(atlas.rasters, unused);
        std::erase_if(atlas.pictures, unused);
    }
    if (source->paint) {
        const Image& whole = Painting(name, *source);
        const Vector2Int size = glm::clamp(pixels, 1, std::max(1, std::max(whole.width(), whole.height())));
        const bool isSmaller = size.x < whole.width() || size.y < whole.height();
        // A picture is never enlarged here. For a painting of 400 by 200, asking for 100 by 50
        // gives just that, 800 by 100 gives 400 by 100, and 800 by 300 gives the whole painting
        // under the size 0, so all large requests share one texture.
        const Vector2Int shown = isSmaller ? glm::min(size, Vector2Int(whole.width(), whole.height())) : Vector2Int(0);
        std::shared_ptr<Texture>& picture = atlas.pictures[{name, shown.x, shown.y}];
        if (!picture) picture = MakeTexture(name, isSmaller ? Shrink(whole, shown) : whole, false);
        return picture;
    }

    std::shared_ptr<Texture>& raster = atlas.rasters[{name, pixels.x, pixels.y}];
    if (raster) return raster;
    // The empty texture goes into the map at once, so a second request in the same batch gets it
    // too and queues no second job.
    if (atlas.openBatches > 0) {
        raster = MakeTexture(name, {}, false);
        atlas.unpainted.push_back({source, pixels, raster});
    } else {
        raster = MakeTexture(name, RasteriseWithMargin(*source, pixels), false);
    }
    return raster;
}

void SpriteAtlas::PaintAhead(const std::string& name) {
    if (const SpriteSource* source = Find(name); source && source->paint) Painting(name, *source);
}

std::shared_ptr<Texture> SpriteAtlas::PaintAhead(const std::string& name, const Vector2& size, float pixelsPerUnit) {
    const SpriteSource* source = Find(name);
    if (!source) return nullptr;
    // A sliced sprite needs only the pixels of its art, not of its full size. Art of 20 by 20 with
    // a border of 8 all round, shown at 200 by 100 with 2 pixels a unit, asks for 40 by 40.
    return GetTexture(name, SpriteShape(*source, source->border, {0, 0, size.x, size.y}, pixelsPerUnit).pixels());
}

SpriteAtlas::Batch::Batch() {
    ++TheAtlas().openBatches;
}

SpriteAtlas::Batch::~Batch() {
    Atlas& atlas = TheAtlas();
    // The count falls first in every case, so an inner batch leaves its jobs to the outermost one.
    if (--atlas.openBatches > 0 || atlas.unpainted.empty()) return;
    std::vector<Unpainted> work = std::move(atlas.unpainted);
    atlas.unpainted.clear();
    PaintTogether(work);
}

void SpriteAtlas::ForgetPainted() {
    // Textures that a widget still holds live on through their shared pointers. The sources stay,
    // so names need not be looked up again.
    Atlas& atlas = TheAtlas();
    atlas.paintings.clear();
    atlas.pictures.clear();
    atlas.rasters.clear();
}

void SpriteAtlas::ReportMissing(const std::string& name) {
    if (TheAtlas().missing.insert(name).second) Log::Warning("There is no sprite '" + name + "'.");
}

std::vector<std::string> SpriteAtlas::missing() {
    return {TheAtlas().missing.begin(), TheAtlas().missing.end()};
}

}  // namespace vantrel
