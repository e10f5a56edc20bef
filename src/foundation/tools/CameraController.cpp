/*
 * Works out a camera's viewport and its object's scale from an authored resolution. `UpdateCamera`
 * chooses the resolution, places it on the screen or inside a parent controller's viewport,
 * anchors the result and then cuts it down for one eye. A parent is updated first, since the child
 * is measured in its finished viewport. Where no placement comes out, the camera gets the whole
 * screen at scale 1.
 */
#include "foundation/tools/CameraController.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "foundation/tools/ScreenTool.h"

namespace vantrel {
namespace {

constexpr float FILM_WIDTH = 36;
constexpr float FILM_HEIGHT = 24;
constexpr int ANCHORS_IN_A_ROW = 3;

float Aspect(int width, int height) {
    return static_cast<float>(width) / static_cast<float>(height);
}

// An exact size matches with or without `matchRatio`. Shapes are compared in whole hundredths, so
// 720x1280 and 1080x1920, both 0.5625, meet at 56.
bool ServesScreen(const CameraController::Resolution& resolution) {
    const auto hundredths = [](int width, int height) { return std::trunc(Aspect(width, height) * 100); };
    if (resolution.width == ScreenTool::width() && resolution.height == ScreenTool::height()) return true;
    return resolution.matchRatio &&
           hundredths(resolution.width, resolution.height) == hundredths(ScreenTool::width(), ScreenTool::height());
}

// Reads the anchor from the order of `FitMode`, three to a row: `BottomRight` is 8, so column 2
// and row 2. Viewport y grows upward, hence the reversed row. A height of 0.8 in an area of 1
// leaves 0.2 free: `TopLeft` moves it up by 0.2, `MiddleCenter` by 0.1, `BottomLeft` by 0. The
// sums add to x and y, which already hold the position offset.
Rect Anchored(Rect viewport, const Rect& area, CameraController::FitMode fitMode) {
    const int column = static_cast<int>(fitMode) % ANCHORS_IN_A_ROW;
    const int rowFromTop = static_cast<int>(fitMode) / ANCHORS_IN_A_ROW;
    viewport.x += area.x + (area.width - viewport.width) * static_cast<float>(column) / 2;
    viewport.y += area.y + (area.height - viewport.height) * (1 - static_cast<float>(rowFromTop) / 2);
    return viewport;
}

}  // namespace

float CameraController::LensToFOVXof35mmFilm(float Lens) {
    return LensToFOVX(FILM_WIDTH, Lens);
}

float CameraController::LensToFOVX(float FilmWidth, float Lens) {
    // A width of 36 with a 50 mm lens gives 2 * atan(0.36), about 39.6 degrees. The lens must not
    // be 0.
    return 2 * std::atan(FilmWidth / 2 / Lens) * RADIANS_TO_DEGREES;
}

float CameraController::LensToFOVYof35mmFilm(float Lens) {
    return LensToFOVY(FILM_HEIGHT, Lens);
}

float CameraController::LensToFOVY(float FilmHeight, float Lens) {
    return LensToFOVX(FilmHeight, Lens);
}

float CameraController::LensToFOVof35mmFilm(float Lens) {
    return LensToFOV(FILM_WIDTH, FILM_HEIGHT, Lens);
}

float CameraController::LensToFOV(float FilmWidth, float FilmHeight, float Lens) {
    // The diagonal goes through the same formula as a width; for 36 by 24 it is about 43.3 mm.
    return LensToFOVX(std::hypot(FilmWidth, FilmHeight), Lens);
}

void CameraController::DisplayVR::Describe(Fields& fields) {
    fields.Add("use", use);
    fields.Add("keepScale", keepScale);
    fields.Add("right", right);
}

void CameraController::Resolution::Describe(Fields& fields) {
    fields.Optional("parent", parent);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("matchRatio", matchRatio);
    fields.Add("autoScale", autoScale);
    fields.Add("fitMode", fitMode);
    fields.Add("positionOffset", positionOffset);
}

void CameraController::Describe(Fields& fields) {
    fields.Add("displayVR", displayVR);
    fields.Add("nativeResolution", nativeResolution);
    fields.Add("overrideResolutions", overrideResolutions);
}

void CameraController::Created() {
    UpdateCamera();
}

const CameraController::Resolution* CameraController::UpdateCamera() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || _isUpdating) return nullptr;

    const Resolution& resolution = ChooseResolution();
    std::optional<Placement> placement;
    if (resolution.autoScale != AutoScale::None) {
        // Placing in a parent calls the parent's `UpdateCamera`, which may come back here through
        // a ring of parents. That inner call then returns null, and the controllers waiting on it
        // fall back to the whole screen in turn.
        _isUpdating = true;
        placement = resolution.parent ? PlaceInParent(resolution) : PlaceOnScreen(resolution);
        _isUpdating = false;
    }
    if (!placement) {
        camera->rect = Placement().viewport;
        transform().setLocalScale(Placement().scale);
        return nullptr;
    }

    // Orthographic size is half the visible height: 1280 gives 640.
    camera->orthographicSize = static_cast<float>(resolution.height) * 0.5f;
    // The eye's cut comes last, so anchoring works on the full viewport.
    camera->rect = ForOneEye(Anchored(placement->viewport, placement->area, resolution.fitMode));
    transform().setLocalScale(placement->scale);
    return &resolution;
}

// The first override that fits wins, so their order matters. It takes the parent and offset of
// `nativeResolution`, which overwrite its own. The result refers into this object, and the pointer
// from `UpdateCamera` dangles once `overrideResolutions` reallocates.
CameraController::Resolution& CameraController::ChooseResolution() {
    const auto match = std::ranges::find_if(overrideResolutions, ServesScreen);
    if (match == overrideResolutions.end()) return nativeResolution;
    match->parent = nativeResolution.parent;
    match->positionOffset = nativeResolution.positionOffset;
    return *match;
}

CameraController::Placement CameraController::PlaceOnScreen(const Resolution& resolution) {
    // Above 1 the screen is wider in shape than the resolution, below 1 narrower. A 1080x2400
    // screen for 720x1280 gives 0.45 / 0.5625 = 0.8, and `FitVisible` then uses the full width and
    // 0.8 of the height.
    const float wider = Aspect(ScreenTool::width(), ScreenTool::height()) / Aspect(resolution.width, resolution.height);
    Placement placement;
    // A viewport side cannot exceed the screen, so a share above 1 fills that side and the excess
    // becomes scale: `FitWidth` with 1.5 gives height 1 and scale 1.5.
    const auto fit = [&](float& side, float share) {
        side = std::min(share, 1.0f);
        if (share > 1) placement.scale = {share, share, 1};
    };
    Rect& viewport = placement.viewport;
    switch (resolution.autoScale) {
        case AutoScale::None: break;
        case AutoScale::FitWidth: fit(viewport.height, wider); break;
        case AutoScale::FitHeight: fit(viewport.width, 1 / wider); break;
        case AutoScale::FitVisible: wider <= 1 ? fit(viewport.height, wider) : fit(viewport.width, 1 / wider); break;
        // Keeps the full viewport and scales x alone.
        case AutoScale::StretchToFit: placement.scale.x = wider; break;
    }
    // Turns resolution units into a share of the screen: an offset of 72 in a width of 720 at full
    // width is 0.1.
    viewport.x = resolution.positionOffset.x * viewport.width / static_cast<float>(resolution.width);
    viewport.y = resolution.positionOffset.y * viewport.height / static_cast<float>(resolution.height);
    return placement;
}

// The child's size follows from the parent's units alone: 360 wide in a parent of 720 that fills
// the screen's width gives 0.5. Its `autoScale` matters only in not being `None`, and the scale is
// copied from the parent.
std::optional<CameraController::Placement> CameraController::PlaceInParent(const Resolution& resolution) {
    CameraController& parent = *resolution.parent;
    const Resolution* parentResolution = parent.UpdateCamera();
    if (!parentResolution) return std::nullopt;

    const Rect area = parent.GetComponent<Camera>()->rect;
    const Vector2 unit = area.size() / Vector2(parentResolution->width, parentResolution->height);
    // Measured from the area's corner; `Anchored` adds the area's own position later.
    const Vector2 corner = resolution.positionOffset * unit;
    const Vector2 size = Vector2(resolution.width, resolution.height) * unit;
    return Placement{{corner.x, corner.y, size.x, size.y}, parent.transform().localScale(), area};
}

// With `right` and `keepScale` the full screen becomes x 0.5, y 0.25, width 0.5, height 0.5.
// Halving both sides keeps the viewport's shape, and the quarter step centres it in the old
// height.
Rect CameraController::ForOneEye(Rect viewport) const {
    if (!displayVR.use) return viewport;
    viewport.width /= 2;
    if (displayVR.right) viewport.x += viewport.width;
    if (displayVR.keepScale) {
        viewport.y += viewport.height / 4;
        viewport.height /= 2;
    }
    return viewport;
}

}  // namespace vantrel
