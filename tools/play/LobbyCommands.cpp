// What a script cannot reach or see through the lobby's widgets, and what its settings become in a race.
#include <fmt/format.h>

#include <filesystem>

#include "engine/graphics/RenderSettings.h"
#include "engine/host/Application.h"
#include "foundation/audio/AudioController.h"
#include "foundation/storage/WholeFile.h"
#include "play/Script.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/flow/LinkController.h"
#include "race/input/UserInputController.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {
namespace {

// ParseEnum matches a script's word against these enumerators, so renaming one changes what
// scripts have to write after `reading`.
enum class Reading { turn, zoom, quality, music, effects, camera, scheme, reversed, steering };

// Throws where there is no lobby camera, so callers can use the reference without a test of their
// own.
const AutoTouchRotationZoom& ShowroomRig() {
    if (!LobbyCameraEffect::instance()) throw ScriptError("this scene has no showroom");
    return *LobbyCameraEffect::instance()->autoTouchRotationZoom;
}

int RaceCameraIndex() {
    if (!InGameCameraEffect::instance()) throw ScriptError("no race is running");
    return InGameCameraEffect::instance()->motorbikeCamera->selectCameraIndex;
}

// The cast gives null when the link is driven by another kind of input, and that is reported like
// the lack of a race.
UserInputController& PlayersInput() {
    const InGameManager* race = InGameManager::instance();
    auto* input = race && race->userLink ? dynamic_cast<UserInputController*>(race->userLink->input.get()) : nullptr;
    if (!input) throw ScriptError("the player is not riding");
    return *input;
}

// Gives every reading as a float so that one comparison serves them all: levels, indexes and
// schemes become their numbers, and `reversed` becomes 0 or 1.
float ValueOf(Reading reading) {
    switch (reading) {
        case Reading::turn: return ShowroomRig().touchRotation.y;
        case Reading::zoom: return ShowroomRig().touchZoomRatio;
        case Reading::quality: return static_cast<float>(QualitySettings::GetQualityLevel());
        case Reading::music: return AudioController::instance()->categorys.at(0).volume;
        case Reading::effects: return AudioController::instance()->categorys.at(1).volume;
        case Reading::camera: return static_cast<float>(RaceCameraIndex());
        case Reading::scheme: return static_cast<float>(PlayersInput().scheme());
        case Reading::reversed: return PlayersInput().isReversed();
        case Reading::steering: return static_cast<float>(PlayersInput().chosenButtonController().x_Sensitivity);
    }
    return 0;
}

// Calls the click handler itself instead of sending a touch, so the button need not be in reach.
// The top bar is sought on the focused screen's object and below it.
void PressCameraButton(Words&) {
    UI_Top* top = UI::focus ? UI::focus->gameObject().GetComponentInChildren<UI_Top>() : nullptr;
    if (!top) throw ScriptError("the screen on top has no top bar");
    top->UI_OnCameraClick();
}

Script::Finding PictureFinding(const std::string& nameStart) {
    std::vector<std::string> names;
    std::error_code error;
    // With `error` given, a folder that cannot be opened yields no entries instead of an
    // exception, and the finding then reads "the files []".
    for (const auto& file : std::filesystem::directory_iterator(Application::picturesPath() + "/Vantrel", error)) {
        const std::string name = file.path().filename();
        // A JPEG begins with the bytes FF D8, so an empty file, or another format under a .jpg
        // name, does not count.
        const bool isJPEG = name.ends_with(".jpg") && WholeFile::Read(file.path()).value_or("").starts_with("\xFF\xD8");
        if (isJPEG && name.starts_with(nameStart)) return {true, name};
        // Names passed over are kept for the message, so a script that waits in vain can tell what
        // was there.
        names.push_back(name);
    }
    return {false, fmt::format("the files [{}]", fmt::join(names, ", "))};
}

}  // namespace

void AddLobbyCommands(Script& script) {
    script.Add("capture", PressCameraButton);
    script.AddCondition("picture", [](Words& words) { return [name = words.Take()] { return PictureFinding(name); }; });
    script.AddCondition("reading", [](Words& words) {
        // The word and the comparison are taken once, when the condition is built; the inner
        // function asks for the value again at each call.
        const std::optional<Reading> reading = ParseEnum<Reading>(words.Take());
        if (!reading) throw ScriptError("there is no such reading");
        return [reading, matches = TakeComparison(words)] {
            // The comparison works on text: a quality level of 3 is written out here and, for
            // `reading quality > 2`, parsed back into a number.
            const std::string value = fmt::format("{}", ValueOf(*reading));
            return Script::Finding{matches(value), value};
        };
    });
}

}  // namespace vantrel
