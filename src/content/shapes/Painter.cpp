/*
 * Draws with cairo on a canvas that starts as one flat colour. MapOnto sets the transform and clip
 * that later fills and words go through, so it must come before whatever it is to place. Fill and
 * Write trace their outlines into cairo's current path and then fill it in one go.
 */
#include "content/shapes/Painter.h"

#include <cairo.h>

#include "content/shapes/Lettering.h"
#include "engine/graphics/Texture.h"

namespace vantrel {

Painter::Painter(int width, int height, const Color& ground) : _canvas(width, height), _size(width, height) {
    cairo_set_source_rgb(_canvas.context(), ground.r, ground.g, ground.b);
    cairo_paint(_canvas.context());
}

void Painter::MapOnto(const Rect& area, const Rect& drawing) {
    constexpr float BLEED_PIXELS = 4;
    cairo_t* context = _canvas.context();
    // The last area's clip and transform must go first: cairo clips intersect and its transforms
    // pile up.
    cairo_reset_clip(context);
    cairo_identity_matrix(context);
    cairo_translate(context, 0, _size.y);
    cairo_scale(context, 1, -1);

    const Vector2 corner = area.min() * _size, size = area.size() * _size;
    const Vector2 low = glm::round(corner) - BLEED_PIXELS, span = glm::round(size) + 2 * BLEED_PIXELS;
    cairo_rectangle(context, low.x, low.y, span.x, span.y);
    cairo_clip(context);
    // Cairo applies the latest transform first: a point loses the drawing's corner, is scaled,
    // then moves to the area.
    cairo_translate(context, corner.x, corner.y);
    cairo_scale(context, size.x / drawing.width, size.y / drawing.height);
    cairo_translate(context, -drawing.x, -drawing.y);
}

void Painter::Fill(const std::vector<Vector2>& outline, const Color& color) {
    Trace(outline);
    FillTraced(color);
}

void Painter::Write(const std::string& text, const Vector2& at, const Vector2& scale, const Color& color) {
    for (Lettering::Outline& stroke : Lettering::Strokes(text)) {
        for (Vector2& point : stroke) point = at + point * scale;
        Trace(stroke);
    }
    FillTraced(color);
}

std::shared_ptr<Texture> Painter::ToTexture() const {
    Image image = _canvas.ToImage();
    // Ground and colours are opaque, so premultiplied and plain values are the same.
    image.premultiplied = false;
    return std::make_shared<Texture>(std::move(image));
}

void Painter::Trace(const std::vector<Vector2>& outline) {
    // Starts afresh, or the first line would run from the previous outline.
    cairo_new_sub_path(_canvas.context());
    for (const Vector2& point : outline) cairo_line_to(_canvas.context(), point.x, point.y);
    cairo_close_path(_canvas.context());
}

void Painter::FillTraced(const Color& color) {
    cairo_set_source_rgb(_canvas.context(), color.r, color.g, color.b);
    cairo_fill(_canvas.context());
}

}  // namespace vantrel
