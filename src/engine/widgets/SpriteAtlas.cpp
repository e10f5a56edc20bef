#include "engine/widgets/SpriteAtlas.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Log.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

constexpr const char* FOLDER = "Sprites";
/// Above this many textures, those that no widget shows are dropped.
constexpr std::size_t TEXTURE_BUDGET = 512;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

struct Atlas {
    std::optional<std::map<std::string, std::string>> files;  ///< Resource paths by sprite name.
    std::vector<SpriteAtlas::Provider> providers;
    std::map<std::string, std::optional<SpriteSource>> sources;
    std::map<std::string, std::shared_ptr<Texture>> pictures;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> rasters;
    std::set<std::string> missing;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

SvgHandle ParseSvg(const std::string& svg) {
    return {rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
            &g_object_unref};
}

Vector2 NativeSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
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
    return numbers >> border.y >> border.z >> border.w ? border : Vector4(border.x);
}

std::optional<SpriteSource> LoadSource(const std::string& name) {
    Atlas& atlas = TheAtlas();
    if (!atlas.files) {
        atlas.files.emplace();
        for (const std::string& path : Resources::List(FOLDER, ".svg")) {
            atlas.files->emplace(path.substr(path.rfind('/') + 1), path);
        }
    }
    if (const auto file = atlas.files->find(name); file != atlas.files->end()) {
        return SpriteSource::FromSvg(Resources::ReadFile(file->second + ".svg").value_or(""));
    }
    for (const SpriteAtlas::Provider& provider : atlas.providers) {
        if (auto source = provider(name)) return source;
    }
    return {};
}

Image RasteriseWithMargin(const SpriteSource& source, const Vector2Int& pixels) {
    const VectorCanvas canvas(pixels.x + 2, pixels.y + 2);
    const Vector2 scale = Vector2(pixels) / source.size;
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

}  // namespace

std::optional<SpriteSource> SpriteSource::FromSvg(std::string svg) {
    const SvgHandle handle = svg.empty() ? SvgHandle(nullptr, &g_object_unref) : ParseSvg(svg);
    if (!handle) return {};
    SpriteSource source;
    source.size = NativeSize(handle.get());
    if (source.size.x <= 0 || source.size.y <= 0) return {};
    source.border = ReadBorder(svg);
    source.svg = std::move(svg);
    return source;
}

std::optional<SpriteSource> SpriteSource::FromSvgFile(const std::string& fileName) {
    std::ostringstream text;
    text << std::ifstream(fileName).rdbuf();
    return FromSvg(text.str());
}

Image SpriteSource::Rasterise(const Vector2Int& pixels) const {
    return RasteriseWithMargin(*this, pixels).Crop({1, 1, pixels.x, pixels.y});
}

SpriteSource SpriteSource::FromPicture(const Vector2& size, std::function<Image()> paint) {
    SpriteSource source;
    source.size = glm::max(size, 1.0f);
    source.paint = std::move(paint);
    return source;
}

void SpriteAtlas::AddProvider(Provider provider) {
    TheAtlas().providers.push_back(std::move(provider));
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
    if (source->paint) {
        std::shared_ptr<Texture>& picture = atlas.pictures[name];
        if (!picture) picture = MakeTexture(name, source->paint(), true);
        return picture;
    }

    if (atlas.rasters.size() > TEXTURE_BUDGET) {
        std::erase_if(atlas.rasters, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    std::shared_ptr<Texture>& raster = atlas.rasters[{name, pixels.x, pixels.y}];
    if (!raster) raster = MakeTexture(name, RasteriseWithMargin(*source, pixels), false);
    return raster;
}

void SpriteAtlas::ReportMissing(const std::string& name) {
    if (TheAtlas().missing.insert(name).second) Log::Warning("There is no sprite '" + name + "'.");
}

std::vector<std::string> SpriteAtlas::missing() {
    return {TheAtlas().missing.begin(), TheAtlas().missing.end()};
}

}  // namespace vantrel
