// A picture in memory, and its way to and from PNG and JPEG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// A colour of one byte a channel, in the order that images store it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0..1 are clamped.
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Rows run from the top down, so pixel (0, 0) is the top left one.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG; nothing when the data is neither.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    static std::optional<Image> Load(const std::filesystem::path& path);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    PixelRect area() const { return {0, 0, _width, _height}; }

    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    /// Copies `source` so that its top left corner lands on (x, y). What falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    /// A copy of a part. What lies outside this image is transparent black.
    Image Crop(const PixelRect& part) const;
    void FlipVertically();
    /// These convert the colours, when they are not in that form already.
    void Premultiply();
    void Unpremultiply();

    /// Empty for an empty image.
    std::vector<std::uint8_t> EncodePNG() const;
    /// `quality` is 1..100. Alpha is dropped.
    std::vector<std::uint8_t> EncodeJPEG(int quality) const;
    /// These replace any file, and return whether all of it was written.
    [[nodiscard]] bool SavePNG(const std::filesystem::path& path) const;
    [[nodiscard]] bool SaveJPEG(const std::filesystem::path& path, int quality) const;

    bool premultiplied = false;  ///< The colours are already multiplied by their alpha.

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace vantrel
