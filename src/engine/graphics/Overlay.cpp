/*
 * Queues labels and buttons during a frame and turns them into one orthographic view at its end.
 * BeginFrame must run first, as it empties the queue, resets the style and notes where new touches
 * began. Label and Button then add elements to the one shared State, and Button answers at once
 * from the touches. PlanView makes one or two rectangles for each element, in call order, with
 * text drawn by Pango into cached textures. The view points into State, so it holds only until the
 * next PlanView.
 */
#include "engine/graphics/Overlay.h"

#include <pango/pangocairo.h>

#include <map>
#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

namespace vantrel::Overlay {
namespace {

constexpr const char* FONT_FAMILY = "Roboto";
const Color BUTTON_COLOR{0.08f, 0.1f, 0.14f, 0.85f};
const Color HELD_BUTTON_COLOR{0.95f, 0.45f, 0.1f, 0.9f};

struct Element {
    Rect rect;  ///< From the bottom left.
    std::string text;
    int fontSize;
    Color textColor;
    std::optional<Color> buttonColor;
    int wrapWidth = 0;  ///< Pixels; 0 does not wrap.
};

using TextKey = std::tuple<std::string, int, int>;

struct State {
    Style style;
    std::vector<Element> elements;
    std::map<int, Vector2> touchStarts;                  ///< By finger.
    std::map<TextKey, std::shared_ptr<Material>> texts;  ///< Those of the last planned view.
    std::vector<Mesh> meshes;
    std::shared_ptr<Material> plain = Material::Flat();
};

State& state() {
    static State instance;
    return instance;
}

Rect FromTopLeft(const Rect& rect) {
    // Flips y and moves the origin to the rectangle's bottom edge: on a screen 1000 high, y 20
    // with height 50 becomes 1000 - 20 - 50 = 930.
    return {rect.x, Screen::size().y - rect.y - rect.height, rect.width, rect.height};
}

// The caller owns the layout and releases it with g_object_unref.
PangoLayout* LayOut(const std::string& text, int fontSize) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context.
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_from_string(FONT_FAMILY);
    pango_font_description_set_absolute_size(font, std::max(fontSize, 1) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // Pango expects valid UTF-8, so broken bytes are replaced first.
    char* validText = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout, validText, -1);
    g_free(validText);
    return layout;
}

std::shared_ptr<Material> Rasterise(const Element& element) {
    PangoLayout* layout = LayOut(element.text, element.fontSize);
    if (element.wrapWidth > 0) {
        pango_layout_set_width(layout, element.wrapWidth * PANGO_SCALE);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Centred lines are placed within the whole wrap width, which can exceed the measured text, so
    // a narrower image would cut them off.
    width = std::max(width, element.wrapWidth);

    // Empty text still gets an image of at least one pixel a side, and long text is cut at the
    // screen's size.
    Image image(std::clamp(width, 1, Screen::width()), std::clamp(height, 1, Screen::height()));
    image.premultiplied = true;
    // Cairo draws straight into the image's pixels, in a premultiplied format of 4 bytes each.
    // White text makes the four channels equal, so their order does not matter; the rectangle's
    // colour tints it later.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&image.pixels().front().r, CAIRO_FORMAT_ARGB32,
                                                                   image.width(), image.height(), image.width() * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    pango_cairo_show_layout(cairo, layout);
    cairo_destroy(cairo);
    // The surface borrows the pixels, so it must be gone before the image moves into the texture.
    cairo_surface_destroy(surface);
    g_object_unref(layout);

    auto texture = std::make_shared<Texture>(std::move(image));
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    return Material::Flat(std::move(texture));
}

void AddRectangle(ViewPlan& view, const Rect& rect, const Color& color, const Material& material, const Rect& clip) {
    // Each call adds one item, so the item count is also the index of the next unused mesh.
    Mesh& mesh = state().meshes[view.transparent.size()];
    const Vector2 low = rect.min();
    const Vector2 high = rect.max();
    mesh.Clear();
    mesh.AddQuad({{{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}}}, color);
    view.transparent.push_back({.mesh = &mesh, .material = &material, .clip = ClipRect{clip}});
}

/// A button's text is centred; a label's starts at its top left corner, unless it is a subtitle.
Rect TextRect(const Element& element, const Texture& text) {
    const Vector2 size(text.width(), text.height());
    // The image is as wide as the wrap width, with its lines centred inside, so it only has to
    // stand on the bottom edge.
    if (element.wrapWidth > 0) return {element.rect.x, element.rect.y, size.x, size.y};
    const Vector2 corner = element.buttonColor ? element.rect.center() - size / 2.0f
                                               : Vector2(element.rect.x, element.rect.max().y - size.y);
    // Whole pixels keep the text sharp: a corner at 44.5 moves to 45.
    return {std::round(corner.x), std::round(corner.y), size.x, size.y};
}

}  // namespace

Style& style() {
    return state().style;
}

void Label(const Rect& rect, const std::string& text) {
    const int wrapWidth = style().labelIsSubtitle ? static_cast<int>(rect.width) : 0;
    state().elements.push_back({FromTopLeft(rect), text, style().labelFontSize, style().contentColor, {}, wrapWidth});
}

bool Button(const Rect& rect, const std::string& text) {
    const Rect area = FromTopLeft(rect);
    bool held = false;
    bool clicked = false;
    for (const Touch& touch : Input::touches()) {
        // The start comes from BeginFrame; a finger without one cannot press a button.
        const auto start = state().touchStarts.find(touch.fingerId);
        if (start == state().touchStarts.end() || !area.Contains(start->second)) continue;
        if (!touch.reachesWidgets || !area.Contains(touch.position)) continue;
        // A touch that ends here still counts as held, so the button is lit in the frame of its
        // click.
        held = true;
        clicked = clicked || touch.phase == TouchPhase::Ended;
    }
    state().elements.push_back(
        {area, text, style().buttonFontSize, style().contentColor, held ? HELD_BUTTON_COLOR : BUTTON_COLOR});
    return clicked;
}

void BeginFrame() {
    state().elements.clear();
    style() = {};
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) state().touchStarts[touch.fingerId] = touch.position;
    }
}

std::optional<ViewPlan> PlanView() {
    // Taken even when nothing is queued, so texts that this frame does not reuse are freed on
    // return.
    auto lastTexts = std::exchange(state().texts, {});
    if (state().elements.empty()) return std::nullopt;

    const Vector2 half = Screen::size() / 2.0f;
    ViewPlan view;
    view.worldToView = Camera::ViewMatrix({half, -1}, {});
    view.projection = Camera::OrthographicMatrix(half.y, half.x / half.y, 0, 2);

    // Sized for a background and a text each before the loop, because the items point into this
    // vector and growing it would move the meshes.
    state().meshes.resize(state().elements.size() * 2);
    for (const Element& element : state().elements) {
        if (element.buttonColor) AddRectangle(view, element.rect, *element.buttonColor, *state().plain, element.rect);
        // Colour is not part of the key, as the image is white; a label can change colour without
        // being drawn anew.
        const TextKey key(element.text, element.fontSize, element.wrapWidth);
        std::shared_ptr<Material>& text = state().texts[key];
        if (!text) text = lastTexts.contains(key) ? lastTexts[key] : Rasterise(element);
        // Clipped to the element's rectangle, so text too large for it is cut off.
        AddRectangle(view, TextRect(element, *text->mainTexture), element.textColor, *text, element.rect);
    }
    return view;
}

}  // namespace vantrel::Overlay
