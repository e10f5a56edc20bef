/*
 * Opens an OpenGL ES 3 context that is current without any surface, and hands it to
 * `CreateGlDevice`. As there is no default framebuffer to show, the display area is empty and
 * `ShowFrame` does nothing.
 */
#include "desktop/drawing/OffscreenDevice.h"

#include "desktop/drawing/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace vantrel {
namespace {

class SurfacelessContext : public GlContext {
public:
    SurfacelessContext() {
        // The default display is tried only when the surfaceless platform fails, and the error is
        // thrown when both do.
        if (!Open(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
            !Open(eglGetDisplay(EGL_DEFAULT_DISPLAY))) {
            throw DisplayError(DisplayError::Lack::OpenGl,
                               "Drawing without a window needs an EGL driver with OpenGL ES 3, and none was found.");
        }
    }

    ~SurfacelessContext() override {
        // A context that is still current outlives `eglTerminate`, so it is let go first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(_display);
    }

    PixelRect displayArea() const override { return {}; }
    void ShowFrame() override {}

private:
    bool Open(EGLDisplay display) {
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // No config is needed, since there is no surface whose format the context would have to
        // match.
        EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            // Terminating also disposes of a context that was created but could not be made
            // current, so the next attempt starts afresh. `_display` is set only on success.
            eglTerminate(display);
            return false;
        }
        _display = display;
        return true;
    }

    EGLDisplay _display = EGL_NO_DISPLAY;
};

}  // namespace

std::unique_ptr<DrawingDevice> CreateOffscreenDevice() {
    return CreateGlDevice(std::make_unique<SurfacelessContext>());
}

}  // namespace vantrel
