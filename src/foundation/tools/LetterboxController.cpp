/*
 * Created decides whether the bars are filled, which takes an Android entry, a camera and a screen
 * taller than the layout; otherwise it destroys the background and logo objects. MeasureScreen
 * works out the logo's place and scale, and Display then applies them. The measurement is static,
 * so later controllers reuse it while the screen size stays the same.
 */
#include "foundation/tools/LetterboxController.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

void SetTexture(const GameObject& object, const std::shared_ptr<Texture>& texture) {
    if (auto* renderer = object.GetComponent<Renderer>()) renderer->material().mainTexture = texture;
}

}  // namespace

void LetterboxController::Show::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("background", background);
    fields.Add("CI", CI);
    fields.Add("platform", platform);
}

void LetterboxController::Describe(Fields& fields) {
    fields.Add("cullingMask", cullingMask);
    fields.Add("background", background);
    fields.Add("CI", CI);
    fields.Add("shows", shows);
}

void LetterboxController::Created() {
    const auto show = std::ranges::find(shows, Platform::Android, &Show::platform);
    Camera* camera = GetComponent<Camera>();
    if (show != shows.end() && camera) {
        MeasureScreen(*camera);
        if (_enable) return Display(*show, *camera);
    }
    Destroy(background);
    Destroy(CI);
}

void LetterboxController::MeasureScreen(const Camera& camera) const {
    // On a match the camera and logo are not looked at again, and the stored position and scale
    // apply.
    if (_screenWidth == ScreenTool::width() && _screenHeight == ScreenTool::height()) return;
    _screenWidth = ScreenTool::width();
    _screenHeight = ScreenTool::height();

    // The screen's height in layout units once its width fits: a layout of 1280 by 720 on a 1600
    // by 1200 screen gives 960, so the bars total 240.
    const float height =
        static_cast<float>(ScreenTool::LAYOUT_WIDTH * _screenHeight) / static_cast<float>(_screenWidth);
    const float bars = height - ScreenTool::LAYOUT_HEIGHT;
    _enable = bars > 0;
    if (!_enable) return;
    // Centres the logo in the upper bar, as a share of the camera's half height: with those
    // numbers, (120 + 720) / 960 = 0.875.
    _CIPositionY = (bars * 0.5f + ScreenTool::LAYOUT_HEIGHT) / height * camera.orthographicSize;
    // The cap of 1 means the logo is never enlarged; bars of 120 halve it.
    _CIScale = CI->transform().localScale() * std::min(bars / CI_RESOLUTION, 1.0f);
}

void LetterboxController::Display(const Show& show, Camera& camera) const {
    camera.cullingMask = cullingMask;
    SetTexture(*background, show.background);
    SetTexture(*CI, show.CI);
    TransformTool::LocalPositionY(CI->transform(), _CIPositionY);
    CI->transform().setLocalScale(_CIScale);
    // Comes last, so the background is already textured when it is switched on.
    background->SetActive(true);
}

}  // namespace vantrel
