/*
 * Holds the pixel work behind Image: rectangles, copying, alpha conversion, and coding through the
 * stb libraries. Paste clips with PixelRect::Intersection, and Crop is a Paste with a shifted
 * origin. Load reads a file and leaves the rest to Decode, while the save methods encode to bytes
 * first and write them in one go. The premultiplied flag travels with copies and decides whether a
 * conversion has work to do.
 */
#include "engine/graphics/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace vantrel {
namespace {

// Four. stb is asked for as many, so its buffers and the pixel vector share one layout and can be
// copied whole.
constexpr int CHANNELS = sizeof(Pixel);

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every pixel
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

void AppendBytes(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    // stb may hand over its output in several pieces, so each is added at the end.
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // No bytes means that nothing was encoded. Returning before the file is opened leaves an
    // existing one untouched.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still
    // counts.
    file.close();
    return !file.fail();
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color(r, g, b, a) / 255.0f;
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect shared{left, top, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - top};
    // Rectangles that do not meet give a negative width or height; all such results become the
    // same zero rectangle.
    return shared.empty() ? PixelRect() : shared;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle covers nothing, so its corner must not stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, CHANNELS);
    if (!data) return std::nullopt;
    Image image(width, height);
    std::memcpy(image._pixels.data(), data, image._pixels.size() * CHANNELS);
    stbi_image_free(data);
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return Decode(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

void Image::Paste(const Image& source, int x, int y) {
    // In this image's coordinates; taking off x and y gives the source's. Four columns pasted at x
    // = -1 give a target of three columns from 0, read from source column 1.
    const PixelRect target = area().Intersection({x, y, source._width, source._height});
    for (int row = target.y; row < target.y + target.height; ++row) {
        std::copy_n(&source.at(target.x - x, row - y), target.width, &at(target.x, row));
    }
}

Image Image::Crop(const PixelRect& part) const {
    Image cropped(part.width, part.height);
    cropped.premultiplied = premultiplied;
    // Moves the part's corner to (0, 0), and Paste drops the rest.
    cropped.Paste(*this, -part.x, -part.y);
    return cropped;
}

void Image::FlipVertically() {
    if (empty()) return;
    // Stops halfway, or the rows would be swapped back. The middle row of an odd height stays.
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + _width, &at(0, _height - 1 - row));
    }
}

void Image::Premultiply() {
    if (std::exchange(premultiplied, true)) return;
    for (Pixel& pixel : _pixels) {
        // The 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
        const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Image::Unpremultiply() {
    if (!std::exchange(premultiplied, false)) return;
    for (Pixel& pixel : _pixels) {
        // No colour is left to recover, and the division below would be by zero.
        if (pixel.a == 0) continue;
        const auto scale = [&](int channel) {
            // Rounding makes the way back inexact: 100 at alpha 128 gives 25564 / 128, so 199
            // where 200 went in. A channel above its alpha would pass 255, hence the limit.
            return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

std::vector<std::uint8_t> Image::EncodePNG() const {
    std::vector<std::uint8_t> bytes;
    if (empty()) return bytes;
    // PNG stores colours not multiplied by alpha. The conversion is done on a copy, so this image
    // keeps its form.
    Image plain = *this;
    plain.Unpremultiply();
    stbi_write_png_to_func(AppendBytes, &bytes, _width, _height, CHANNELS, plain._pixels.data(), _width * CHANNELS);
    return bytes;
}

std::vector<std::uint8_t> Image::EncodeJPEG(int quality) const {
    std::vector<std::uint8_t> bytes;
    if (empty()) return bytes;
    stbi_write_jpg_to_func(AppendBytes, &bytes, _width, _height, CHANNELS, _pixels.data(), std::clamp(quality, 1, 100));
    return bytes;
}

bool Image::SavePNG(const std::filesystem::path& path) const {
    return WriteBytes(path, EncodePNG());
}

bool Image::SaveJPEG(const std::filesystem::path& path, int quality) const {
    return WriteBytes(path, EncodeJPEG(quality));
}

}  // namespace vantrel
