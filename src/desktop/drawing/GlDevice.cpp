// The OpenGL ES 3 drawing device. The scene is drawn at the plan's size and scaled to the output; the flat views that
// end a frame are drawn on the output itself, so widgets are sharp at any size. A scene that needs no smoothing,
// effect or scaling goes straight to the output too.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/drawing/EffectPainter.h"
#include "desktop/drawing/FlarePainter.h"
#include "desktop/drawing/GlContext.h"
#include "desktop/drawing/RenderTarget.h"
#include "desktop/drawing/SkyPainter.h"
#include "desktop/drawing/SurfacePainter.h"

namespace vantrel {
namespace {

using Kind = RenderTarget::Kind;

/// A software renderer sorts a batch of draws into tiles on this thread and only then fills them on its own threads;
/// handing on a batch every few dozen draws lets the two overlap, which takes a quarter off a race's frame.
constexpr int SOFTWARE_FLUSH_INTERVAL = 48;

std::string DriverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool DrawsInSoftware() {
    const std::string renderer = DriverText(GL_RENDERER);
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

/// Anisotropic filtering is all but free on a graphics card, and doubles the frame time in software.
MipmapFilter BestMipmapFilter() {
    const bool offered = DriverText(GL_EXTENSIONS).find("GL_EXT_texture_filter_anisotropic") != std::string::npos;
    return offered && !DrawsInSoftware() ? MipmapFilter::Anisotropic : MipmapFilter::Blended;
}

PixelRect ViewportOn(const Canvas& canvas, const Rect& viewport) {
    const PixelRect& area = canvas.area;
    const auto column = [&](float share) { return area.x + static_cast<int>(std::lround(share * area.width)); };
    const auto row = [&](float share) { return area.y + static_cast<int>(std::lround(share * area.height)); };
    const int left = column(viewport.x);
    const int bottom = row(viewport.y);
    return {left, bottom, column(viewport.x + viewport.width) - left, row(viewport.y + viewport.height) - bottom};
}

/// Directs drawing to a view's part of a canvas, and keeps it inside the picture.
class ViewportScope {
public:
    ViewportScope(const Canvas& canvas, const ViewPlan& view) {
        const PixelRect viewport = ViewportOn(canvas, view.viewport);
        const PixelRect visible = viewport.Intersection(canvas.area);
        canvas.Bind();
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glScissor(visible.x, visible.y, visible.width, visible.height);
        glEnable(GL_SCISSOR_TEST);
    }
    ViewportScope(const ViewportScope&) = delete;
    ViewportScope& operator=(const ViewportScope&) = delete;
    ~ViewportScope() { glDisable(GL_SCISSOR_TEST); }
};

void Clear(GLbitfield buffers, const Color& color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

bool PaintsBackground(const ViewPlan& view) {
    return view.clearFlags == ClearFlags::Skybox || view.clearFlags == ClearFlags::SolidColor;
}

Color BackgroundOf(const ViewPlan& view, const FramePlan& plan) {
    if (view.clearFlags == ClearFlags::Skybox) return {Vector3(plan.atmosphere.fogColor), 1};
    return plan.transparentBackground ? view.backgroundColor : Color(Vector3(view.backgroundColor), 1);
}

bool PaintsWholePicture(const ViewPlan& view) {
    const Rect& viewport = view.viewport;
    const bool whole =
        viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= 1 && viewport.y + viewport.height >= 1;
    return whole && PaintsBackground(view);
}

/// Makes a part when it is first needed: most of them compile shaders.
template <typename Painter>
Painter& Need(std::optional<Painter>& painter) {
    return painter ? *painter : painter.emplace();
}

class GlDevice : public DrawingDevice {
public:
    explicit GlDevice(std::unique_ptr<GlContext> context)
        : _context(std::move(context)), _bestMipmapFilter(BestMipmapFilter()) {
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
        if (_isSoftware) _surfaces.flushInterval = SOFTWARE_FLUSH_INTERVAL;
    }

    bool hasDisplay() const override { return !_context->displayArea().empty(); }

    float DisplayScale(int width, int height) const override {
        const PixelRect picture = FitPicture(width, height, _context->displayArea());
        return picture.empty() ? 1 : static_cast<float>(picture.height) / static_cast<float>(height);
    }

    void Present(const FramePlan& plan) override {
        const PixelRect whole = _context->displayArea();
        const Canvas display{0, FitPicture(plan.width, plan.height, whole)};
        if (display.area.empty()) return;
        // Drawn as a picture is and then copied onto the display: drawing onto the display's own pixel format would
        // meet ways of drawing that the driver's cache, filled by the build, lacks (see DriverWarmUp.h).
        const Canvas& picture = _image.Resize(display.area.width, display.area.height).canvas();
        Draw(plan, picture);
        if (display.area != whole) {
            Canvas{0, whole}.Bind();
            Clear(GL_COLOR_BUFFER_BIT, {0, 0, 0, 1});
        }
        picture.CopyTo(display);
        _context->ShowFrame();
    }

    Image DrawImage(const FramePlan& plan) override {
        Draw(plan, _image.Resize(plan.width, plan.height).canvas());
        Image image = _image.canvas().ReadPixels();
        if (plan.transparentBackground) {
            image.premultiplied = true;
            image.Unpremultiply();
        } else {
            for (Pixel& pixel : image.pixels()) pixel.a = 255;
        }
        return image;
    }

    void DrawUnseen(const FramePlan& plan) override {
        Draw(plan, _image.Resize(plan.width, plan.height).canvas());
        glFinish();
    }

    void Upload(const Texture& texture) override { _surfaces.Prepare(texture); }

    std::string description() const override { return DriverText(GL_RENDERER); }

private:
    void Draw(const FramePlan& plan, const Canvas& output) {
        _surfaces.FreeOrphans();
        _surfaces.mipmapFilter = plan.quality.smoothMipmaps ? _bestMipmapFilter : MipmapFilter::Nearest;
        for (const ViewPlan& view : plan.views) {
            _surfaces.Prepare(view.opaque);
            _surfaces.Prepare(view.transparent);
        }
        ClearCanvas(output, plan);

        const std::span<const ViewPlan> views(plan.views);
        std::size_t sceneViewCount = views.size();
        while (sceneViewCount > 0 && views[sceneViewCount - 1].flat()) --sceneViewCount;

        if (sceneViewCount > 0) DrawScene(views.first(sceneViewCount), plan, output);
        for (const ViewPlan& view : views.subspan(sceneViewCount)) DrawView(view, plan, output, false);
    }

    static void ClearCanvas(const Canvas& canvas, const FramePlan& plan) {
        canvas.Bind();
        Clear(GL_COLOR_BUFFER_BIT, {0, 0, 0, plan.transparentBackground ? 0 : 1});
    }

    void DrawScene(std::span<const ViewPlan> views, const FramePlan& plan, const Canvas& output) {
        const PixelRect size{0, 0, std::min(plan.width, output.area.width), std::min(plan.height, output.area.height)};
        const bool scaled = size.width != output.area.width || size.height != output.area.height;
        if (!scaled && !plan.quality.smoothEdges && std::ranges::none_of(views, &ViewPlan::hasEffects)) {
            for (const ViewPlan& view : views) DrawView(view, plan, output, true);
            return;
        }

        // The showroom and the menus over it take turns with the two, so both are kept while edges are smoothed: making
        // one anew costs its first frame the clearing of all its memory.
        if (!plan.quality.smoothEdges) _smoothScene.Release();
        if (views.back().blur > 0) return DrawBlurredScene(views, plan, output, size);

        const bool multisampled = plan.quality.smoothEdges && CanAffordMultisampling(views, plan);
        const bool filterEdges = plan.quality.smoothEdges && !multisampled;
        RenderTarget& scene = (multisampled ? _smoothScene : _plainScene).Resize(size.width, size.height);
        if (!PaintsWholePicture(views.front())) ClearCanvas(scene.canvas(), plan);
        for (const ViewPlan& view : views) {
            const bool last = &view == &views.back();
            const Canvas& next = last ? output : scene.canvas();
            if (view.blur > 0 && PaintsWholePicture(view)) {
                // What is about to be blurred needs neither all the pixels nor smooth edges.
                DrawView(view, plan, _halfScene.Resize(size.width / 2, size.height / 2).canvas(), true);
                ApplyEffects(view, _halfScene, next, size, false);
                continue;
            }
            DrawView(view, plan, scene.canvas(), true);
            if (!last && !view.hasEffects()) continue;
            const bool readable = last && !multisampled;
            ApplyEffects(view, readable ? scene : Resolve(scene), next, size, last && filterEdges);
        }
    }

    /// A scene that ends in a blur is reduced to a quarter of its size before it is blurred, so all of it is drawn at
    /// half the size, with no smooth edges: the blur at the end sees the same.
    void DrawBlurredScene(std::span<const ViewPlan> views, const FramePlan& plan, const Canvas& output,
                          const PixelRect& size) {
        const PixelRect half{0, 0, std::max(1, size.width / 2), std::max(1, size.height / 2)};
        RenderTarget& scene = _halfScene.Resize(half.width, half.height);
        if (!PaintsWholePicture(views.front())) ClearCanvas(scene.canvas(), plan);
        for (const ViewPlan& view : views) {
            const bool last = &view == &views.back();
            DrawView(view, plan, scene.canvas(), true);
            if (last) {
                ApplyEffects(view, scene, output, size, false);
            } else if (view.hasEffects()) {
                ApplyEffects(view, Resolve(scene), scene.canvas(), half, false);
            }
        }
    }

    /// In software it shades hidden pixels too, which doubles the time of a full scene; an edge filter then takes its
    /// place. Actors before a blurred background are cheap enough.
    bool CanAffordMultisampling(std::span<const ViewPlan> views, const FramePlan& plan) const {
        return !_isSoftware || plan.quality.still || (views.size() > 1 && views.front().blur > 0);
    }

    const RenderTarget& Resolve(const RenderTarget& scene) {
        scene.canvas().CopyTo(_resolved.Resize(scene.width(), scene.height()).canvas());
        return _resolved;
    }

    void ApplyEffects(const ViewPlan& view, const RenderTarget& source, const Canvas& target, const PixelRect& size,
                      bool filterEdges) {
        Need(_effects).Apply(view, source, target, size, filterEdges);
        if (view.flares.empty()) return;
        const ViewportScope viewport(target, view);
        Need(_flares).Draw(view, source);
    }

    void DrawView(const ViewPlan& view, const FramePlan& plan, const Canvas& canvas, bool hasDepth) {
        const ViewportScope viewport(canvas, view);
        GLbitfield buffers = PaintsBackground(view) ? GL_COLOR_BUFFER_BIT : 0;
        if (hasDepth && view.clearFlags != ClearFlags::Nothing) buffers |= GL_DEPTH_BUFFER_BIT;
        Clear(buffers, BackgroundOf(view, plan));

        _surfaces.Draw(view.opaque, view, plan, hasDepth);
        if (view.clearFlags == ClearFlags::Skybox) Need(_sky).Draw(view, plan);
        _surfaces.Draw(view.transparent, view, plan, hasDepth);
        if (!view.flares.empty()) Need(_flares).MarkVisibleParts(view);
    }

    std::unique_ptr<GlContext> _context;  ///< First, so that it outlives everything made in it.
    bool _isSoftware = DrawsInSoftware();
    MipmapFilter _bestMipmapFilter;
    SurfacePainter _surfaces;
    std::optional<SkyPainter> _sky;
    std::optional<EffectPainter> _effects;
    std::optional<FlarePainter> _flares;
    RenderTarget _image{Kind::ColorAndDepth};
    RenderTarget _plainScene{Kind::ColorAndDepth};
    RenderTarget _smoothScene{Kind::Multisampled};
    RenderTarget _halfScene{Kind::ColorAndDepth};
    RenderTarget _resolved{Kind::Color};
};

}  // namespace

PixelRect FitPicture(int width, int height, const PixelRect& display) {
    if (width <= 0 || height <= 0 || display.empty()) return {};
    const double scale =
        std::min(static_cast<double>(display.width) / width, static_cast<double>(display.height) / height);
    const auto fittedWidth = static_cast<int>(std::lround(width * scale));
    const auto fittedHeight = static_cast<int>(std::lround(height * scale));
    return {display.x + (display.width - fittedWidth) / 2, display.y + (display.height - fittedHeight) / 2, fittedWidth,
            fittedHeight};
}

std::unique_ptr<DrawingDevice> CreateGlDevice(std::unique_ptr<GlContext> context) {
    return std::make_unique<GlDevice>(std::move(context));
}

}  // namespace vantrel
