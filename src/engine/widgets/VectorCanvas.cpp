/*
 * Owns a Cairo context on which callers paint, and copies its pixels out in the channel order of
 * `Image`.
 */
#include "engine/widgets/VectorCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/Image.h"

namespace vantrel {

VectorCanvas::VectorCanvas(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::clamp(width, 1, MAX_SIDE),
                                                          std::clamp(height, 1, MAX_SIDE));
    _context = cairo_create(surface);
    // The context keeps its own reference, so the surface lives until the destructor drops the
    // context.
    cairo_surface_destroy(surface);
}

VectorCanvas::~VectorCanvas() {
    cairo_destroy(_context);
}

Image VectorCanvas::ToImage() const {
    cairo_surface_t* surface = cairo_get_target(_context);
    // Cairo may still hold back drawing, so this must come before the pixels are read.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    image.premultiplied = true;

    // Rows of four-byte pixels have no padding.
    const unsigned char* source = cairo_image_surface_get_data(surface);
    for (Pixel& pixel : image.pixels()) {
        std::uint32_t argb = 0;
        // Cairo keeps a pixel as one number in the machine's byte order, alpha on top, so shifts
        // work on any machine: 0x80400000 is alpha 128 and red 64.
        std::memcpy(&argb, source, sizeof argb);
        source += sizeof argb;
        pixel = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                 static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    }
    return image;
}

}  // namespace vantrel
