#include "engine/widgets/SpriteAtlas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Log.h"
#include "engine/widgets/SpriteShape.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

constexpr const char* FOLDER = "Sprites";
/// Above this many textures, those that no widget shows are dropped.
constexpr std::size_t TEXTURE_BUDGET = 512;

/// Threads that paint a batch, the calling one included. Text in SVG art is painted on them too: each thread has fonts
/// of its own.
constexpr unsigned BATCH_THREADS = 8;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The painting averaged down to `pixels`: each new pixel is the mean of the old ones that it covers, weighted by their
/// alpha. A picture comes so at the size that it is drawn, which saves the drawing device a chain of smaller copies.
Image Shrink(const Image& painting, const Vector2Int& pixels) {
    Image small(pixels.x, pixels.y);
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
    std::optional<std::map<std::string, std::string>> files;  ///< Resource paths by sprite name.
    std::vector<SpriteAtlas::Provider> providers;
    std::map<std::string, std::optional<SpriteSource>> sources;
    std::map<std::string, Image> paintings;
    /// By name and size; a size of 0 is the painting as it is.
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> pictures;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> rasters;
    std::set<std::string> missing;
    int openBatches = 0;
    std::vector<Unpainted> unpainted;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

/// A picture is painted once, whatever the sizes at which it is drawn.
const Image& Painting(const std::string& name, const SpriteSource& source) {
    auto [painting, isNew] = TheAtlas().paintings.try_emplace(name);
    if (isNew) painting->second = source.paint();
    return painting->second;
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

/// A plain length in pixels, such as "640" or "12.5px"; nothing for other units, percentages or odd text.
std::optional<float> PlainLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return {};
    return value;
}

/// The value of an attribute of the element that starts at `element`, or nothing.
std::optional<std::string_view> AttributeOf(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        const std::size_t quote = at + name.size() + 1;
        if (!startsWord || quote >= element.size() || element[quote - 1] != '=') continue;
        if (element[quote] != '"' && element[quote] != '\'') continue;
        const std::size_t end = element.find(element[quote], quote + 1);
        if (end == std::string_view::npos) return {};
        return element.substr(quote + 1, end - quote - 1);
    }
    return {};
}

/// The native size as the root element tells it plainly, which saves reading the whole art; nothing when that takes
/// more, such as units, percentages or a document that does not start in the usual way.
std::optional<Vector2> PlainNativeSize(std::string_view svg) {
    std::size_t at = 0;
    while (true) {
        at = svg.find('<', at);
        if (at == std::string_view::npos) return {};
        const std::string_view rest = svg.substr(at);
        if (rest.starts_with("<?")) {
            at = svg.find("?>", at);
        } else if (rest.starts_with("<!--")) {
            at = svg.find("-->", at);
        } else if (rest.starts_with("<svg") && rest.size() > 4 && std::isspace(static_cast<unsigned char>(rest[4]))) {
            break;
        } else {
            return {};
        }
        if (at == std::string_view::npos) return {};
    }
    const std::size_t close = svg.find('>', at);
    if (close == std::string_view::npos) return {};
    const std::string_view element = svg.substr(at, close - at);
    const auto width = AttributeOf(element, "width");
    const auto height = AttributeOf(element, "height");
    if (width && height) {
        const auto x = PlainLength(*width);
        const auto y = PlainLength(*height);
        if (x && y) return Vector2(*x, *y);
        return {};
    }
    if (width || height) return {};
    const auto viewBox = AttributeOf(element, "viewBox");
    if (!viewBox) return {};
    std::istringstream numbers{std::string(*viewBox)};
    Vector4 box(0);
    if (!(numbers >> box.x >> box.y >> box.z >> box.w) || !(box.z > 0 && box.w > 0)) return {};
    return Vector2(box.z, box.w);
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

/// Threads that stay between batches, so that the fonts that they have loaded for the text in SVG art serve again.
class Painters {
public:
    static Painters& instance() {
        static Painters painters;
        return painters;
    }

    /// Runs `work` on every helper and on the calling thread, and returns when all have returned.
    void RunEverywhere(const std::function<void()>& work) {
        {
            const std::lock_guard lock(_mutex);
            _work = &work;
            _running = _helpers.size();
            ++_round;
        }
        _wake.notify_all();
        work();
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [this] { return _running == 0; });
        _work = nullptr;
    }

    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;

private:
    Painters() {
        for (unsigned i = 1; i < BATCH_THREADS; ++i) _helpers.emplace_back([this] { Serve(); });
    }

    ~Painters() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _helpers.clear();
    }

    void Serve() {
        std::uint64_t done = 0;
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _stopping || _round != done; });
            if (_stopping) return;
            done = _round;
            const std::function<void()>& work = *_work;
            lock.unlock();
            work();
            lock.lock();
            if (--_running == 0) _finished.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    const std::function<void()>* _work = nullptr;
    std::size_t _running = 0;
    std::uint64_t _round = 0;
    bool _stopping = false;
    std::vector<std::jthread> _helpers;
};

void PaintTogether(std::vector<Unpainted>& work) {
    // The longest art first, so that no thread is left with it at the end.
    std::ranges::stable_sort(work, std::greater(), [](const Unpainted& job) { return job.source->svg.size(); });
    std::vector<Image> images(work.size());
    std::atomic<std::size_t> next = 0;
    const std::function<void()> paint = [&] {
        for (std::size_t i = next++; i < work.size(); i = next++) {
            images[i] = RasteriseWithMargin(*work[i].source, work[i].pixels);
        }
    };
    if (work.size() > 1) {
        Painters::instance().RunEverywhere(paint);
    } else {
        paint();
    }
    for (std::size_t i = 0; i < work.size(); ++i) work[i].texture->setImage(std::move(images[i]));
}

}  // namespace

std::optional<SpriteSource> SpriteSource::FromSvg(std::string svg) {
    SpriteSource source;
    if (const auto plain = PlainNativeSize(svg); plain) {
        source.size = *plain;
    } else {
        const SvgHandle handle = svg.empty() ? SvgHandle(nullptr, &g_object_unref) : ParseSvg(svg);
        if (!handle) return {};
        source.size = NativeSize(handle.get());
    }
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
    if (atlas.rasters.size() + atlas.pictures.size() > TEXTURE_BUDGET) {
        const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
        std::erase_if(atlas.rasters, unused);
        std::erase_if(atlas.pictures, unused);
    }
    if (source->paint) {
        const Image& whole = Painting(name, *source);
        const Vector2Int size = glm::clamp(pixels, 1, std::max(1, std::max(whole.width(), whole.height())));
        const bool isSmaller = size.x < whole.width() || size.y < whole.height();
        const Vector2Int shown = isSmaller ? glm::min(size, Vector2Int(whole.width(), whole.height())) : Vector2Int(0);
        std::shared_ptr<Texture>& picture = atlas.pictures[{name, shown.x, shown.y}];
        if (!picture) picture = MakeTexture(name, isSmaller ? Shrink(whole, shown) : whole, false);
        return picture;
    }

    std::shared_ptr<Texture>& raster = atlas.rasters[{name, pixels.x, pixels.y}];
    if (raster) return raster;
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
    if (!source || source->paint) {
        PaintAhead(name);
        return nullptr;
    }
    return GetTexture(name, SpriteShape(*source, source->border, {0, 0, size.x, size.y}, pixelsPerUnit).pixels());
}

SpriteAtlas::Batch::Batch() {
    ++TheAtlas().openBatches;
}

SpriteAtlas::Batch::~Batch() {
    Atlas& atlas = TheAtlas();
    if (--atlas.openBatches > 0 || atlas.unpainted.empty()) return;
    std::vector<Unpainted> work = std::move(atlas.unpainted);
    atlas.unpainted.clear();
    PaintTogether(work);
}

void SpriteAtlas::ReportMissing(const std::string& name) {
    if (TheAtlas().missing.insert(name).second) Log::Warning("There is no sprite '" + name + "'.");
}

std::vector<std::string> SpriteAtlas::missing() {
    return {TheAtlas().missing.begin(), TheAtlas().missing.end()};
}

}  // namespace vantrel
