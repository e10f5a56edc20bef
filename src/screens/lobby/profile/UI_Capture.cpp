/*
 * Captures the main camera's view into a texture, shows it in a picture widget and writes it as a
 * JPEG on request. Started launches the capture routine; saving and sharing both go through
 * SavePicture, which needs the texture that the routine leaves in _texture2D. An empty path stands
 * for failure. Sharing keeps its path in the static _savePath, which Started clears, so that a new
 * capture is not shared as an earlier file.
 */
#include "screens/lobby/profile/UI_Capture.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Application.h"
#include "engine/host/WallClock.h"
#include "engine/widgets/Picture.h"
#include "foundation/android/AndroidTool.h"
#include "foundation/tools/CameraTool.h"
#include "foundation/ui/Dialogs.h"

namespace vantrel {
namespace {

constexpr int JPEG_QUALITY = 75;
constexpr const char* NOT_SAVED_TEXT =
    "You can store must accept the 'built-in memory contents modify/delete' permission.";

std::string FileName(const DateTime& now) {
    return fmt::format("{} {:02}-{:02}-{} {:02}-{:02}-{:02}.jpg", UI_Capture::FILENAME, now.month(), now.day(),
                       now.year(), now.hour(), now.minute(), now.second());
}

/// Narrows the picture along one side, so that it has the texture's proportions.
void FitInside(Picture& picture, const Texture& texture) {
    const Vector2 size(texture.width(), texture.height());
    // The smaller scale keeps both sides within the widget: a 400 by 300 picture and a 1600 by 800
    // texture give 0.25 and 0.375, so the picture becomes 400 by 200.
    const Vector2 scales = picture.size() / size;
    picture.setSize(size * std::min(scales.x, scales.y));
}

}  // namespace

void UI_Capture::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_shadow", UI_shadow);
    fields.Add("UI_action", UI_action);
    fields.Add("UI_picture", UI_picture);
    fields.Add("UI_androidMenu", UI_androidMenu);
    fields.Optional("UI_iOSMenu", UI_iOSMenu);
    fields.Handler("OnSaveClick", &UI_Capture::OnSaveClick);
    fields.Handler("OnShareClick", &UI_Capture::OnShareClick);
}

void UI_Capture::Started() {
    _savePath.clear();
    UI_androidMenu->SetActive(true);
    StopAllRoutines();
    StartRoutine(CaptureProcess());
}

Routine UI_Capture::CaptureProcess() {
    // The view can be read only once the frame has been drawn.
    co_await EndOfFrame();
    const Rect view = Camera::main()->pixelRect();
    _texture2D = CameraTool::Capture(nullptr, static_cast<int>(view.x), static_cast<int>(view.y),
                                     static_cast<int>(view.width), static_cast<int>(view.height));
    UI_picture->setTexture(_texture2D);
    if (_texture2D) FitInside(*UI_picture, *_texture2D);
    // These come on after the capture, so that switching them on cannot put them into the picture.
    UI_shadow->SetActive(true);
    UI_action->SetActive(true);
}

std::string UI_Capture::SavePicture() const {
    const std::filesystem::path folder = std::filesystem::path(Application::picturesPath()) / FILENAME;
    std::string path = folder / FileName(WallClock::Now());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A missing texture counts as a failure too, and the gallery is told of a file only after it
    // was written.
    if (error || !_texture2D || !TextureTool::SaveJPEGImage(*_texture2D, path, JPEG_QUALITY)) return {};
    AndroidTool::GalleryRefresh(path);
    return path;
}

void UI_Capture::OnSaveClick() {
    Dialogs::Tell(SavePicture().empty() ? NOT_SAVED_TEXT : "It has been saved.");
    OnBack();
}

void UI_Capture::OnShareClick() {
    // A second tap shares the file of the first. After a failure the path is still empty, so the
    // next tap tries to write again.
    if (_savePath.empty()) _savePath = SavePicture();
    if (_savePath.empty()) return Dialogs::Tell(NOT_SAVED_TEXT);
    AndroidTool::Share(FILENAME, FILENAME, _savePath, "image/jpeg");
}

void UI_Capture::OnBack() {
    // The widget lets go of the texture before the screen gives up its own reference.
    UI_picture->setTexture(nullptr);
    _texture2D.reset();
    Close();
}

}  // namespace vantrel
