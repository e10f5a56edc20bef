/*
 * Ties the tabs to the panels and the camera. A tab click reaches `ShowInside`, which records the
 * open tab, hands over its camera view and gives each panel a new target; `EveryFrame` then moves
 * the panels there. `OnBack` reads the recorded tab to choose between closing it and leaving. The
 * music begun in `Started` is kept so that `OnQuit` can pass it on to the lobby.
 */
#include "screens/lobby/showroom/UI_Showroom.h"

#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Light.h"
#include "engine/widgets/Toggle.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioObject.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {

void UI_Showroom::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("light", light);
    fields.Add("cameraEffects", cameraEffects);
    fields.Add("audioID", audioID);
    fields.Add("motorbikeStand", motorbikeStand);
    fields.Add("UI_bottoms", UI_bottoms);
    fields.Add("UI_insides", UI_insides);
    fields.Handler("UI_OnMotorbikeClick", &UI_Showroom::UI_OnMotorbikeClick);
    fields.Handler("UI_OnSuitClick", &UI_Showroom::UI_OnSuitClick);
    fields.Handler("UI_OnHelmetClick", &UI_Showroom::UI_OnHelmetClick);
}

void UI_Showroom::ShowTopBar(const std::string& title) {
    // The bar is a part of this screen, and cannot outlive it.
    const auto back = [this] { OnBack(); };
    const auto quit = [this] { OnQuit(); };
    UI_Top::Show(title, TITLE_FRAME_COLOR, back, quit, this, true);
}

void UI_Showroom::Started() {
    GameEnvironment::instance().setLight(light);
    cameraEffects.front().Update();
    if (!audioID.empty()) _BGM = AudioController::instance()->Play(audioID, nullptr);
}

void UI_Showroom::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    for (Inside& inside : UI_insides) inside.Update();
}

void UI_Showroom::OnLeave() {
    LobbyCameraEffect::instance()->setTouchRotation(false);
}

void UI_Showroom::OnReturn() {
    LobbyCameraEffect::instance()->setTouchRotation(true);
}

void UI_Showroom::OnBack() {
    if (_inside == NO_TAB) return OnQuit();
    ShowInside(NO_TAB);
    // `ShowInside` does not touch the buttons, so the first one is switched on here; it must have
    // a toggle.
    UI_bottoms.front().uiToggle->setValue(true);
    LobbyCameraEffect::instance()->autoTouchRotationZoom->touchZoomRatio = 0;
}

void UI_Showroom::OnQuit() {
    UI_Lobby::LoadLevel("Lobby", _BGM);
}

void UI_Showroom::ShowInside(int index) {
    _inside = index;
    // View 0 belongs to no tab: `NO_TAB` is -1 and gives 0, `HELMET_TAB` is 2 and gives 3. Larger
    // indexes make `at` throw.
    cameraEffects.at(index + 1).Update();
    for (int tab = 0; tab < INSIDE_SIZE; ++tab) UI_insides[tab].setShow(tab == index);
}

}  // namespace vantrel
