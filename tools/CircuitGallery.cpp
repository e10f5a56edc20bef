/*
 * Takes pictures of circuits for people to look at, each set from one race that the code steps
 * along. WritePictures fixes the order: the grid and the roadside before the start, the crowd and
 * the places of the lap while the race runs, and the view from above at the end. The pictures
 * share the race's own camera, which the helpers move about, so the order matters.
 */
#include "CircuitGallery.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "app/TrialRace.h"
#include "content/circuit/CircuitLayout.h"
#include "content/scenery/CircuitLook.h"
#include "content/scenery/Crowd.h"
#include "content/scenery/StartLights.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Time.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr int PLACES = 10;
constexpr int PLAYER_VIEWS = 3;
constexpr int ROADSIDE_VIEWS = 6;

// Adds the ending to the text of the path, as replacing the extension would cut a name that has a
// dot in it.
void Save(const Image& picture, const fs::path& file) {
    if (!picture.SaveJPEG(file.string() + ".jpg", 93)) throw std::runtime_error("Cannot write " + file.string());
}

Camera& RaceCamera() {
    return *InGameCameraEffect::instance()->camera;
}

// Stages the grid by hand: the title is shown at -42 along the lap and the camera stands 15
// further back, at -57. The title and the lamps are switched off again afterwards, so that they do
// not show in the roadside pictures.
Image DrawGrid(const TrialRace& race, const CircuitLayout& layout) {
    Transform& title = *race.manager().mapNameModel;
    title.setPosition(layout.PointAt(-42, 0) + Vector3(0, 3, 0));
    title.setRotation(LookRotation(layout.section(0).forward));
    title.gameObject().SetActive(true);
    // On the grid, the gantry shows all its lights.
    auto& lamps = GameObject::Find("Start Lights")->GetComponent<StartLights>()->lamps;
    for (MeshRenderer* lamp : lamps) lamp->setEnabled(true);
    RaceCamera().transform().setPosition(layout.PointAt(-57, -3) + Vector3(0, 3, 0));
    RaceCamera().transform().setRotation(title.rotation() * Euler(2, 6, 0));
    Image picture = Graphics::CaptureScreen();
    title.gameObject().SetActive(false);
    for (MeshRenderer* lamp : lamps) lamp->setEnabled(false);
    return picture;
}

/// What a rider passes close by: from the edge of the road, head high, a little outward of straight ahead.
Image DrawRoadside(const CircuitLayout& layout, int view) {
    constexpr float HEAD = 1.4f, OUTWARD = 32;
    // Even views look from the right edge and odd ones from the left. The side also serves as a
    // factor below, which turns the camera outward on either edge.
    const auto side = view % 2 == 0 ? CircuitLayout::Right : CircuitLayout::Left;
    // Spreads the views evenly over the lap, each 0.35 into its part: of six, the first is at 0.35
    // / 6, about 6 % of the lap, and the last at 5.35 / 6, about 89 %.
    const int index = layout.IndexAt(layout.length() * (view + 0.35f) / ROADSIDE_VIEWS);
    const CircuitLayout::Section& section = layout.section(index);
    Camera& camera = RaceCamera();
    camera.transform().setPosition(section.At(section.EdgeOffset(side)) + Vector3(0, HEAD, 0));
    camera.transform().setRotation(LookRotation(section.forward) * Euler(4, OUTWARD * static_cast<float>(side), 0));
    return Graphics::CaptureScreen();
}

/// The first crowd on the lap, from the edge of the road beside it, at three moments of its cheering, each after a
/// still spell's length.
Image DrawCrowd(TrialRace& race, const CircuitLayout& layout) {
    constexpr float HEAD = 1.6f, OUTWARD = 40, INTO = 12, SHOTS = 3;
    const auto& rows = CircuitLook::Of(layout).rows;
    const auto crowd = std::ranges::find_if(rows, [](const CircuitLook::Row& row) {
        return std::ranges::any_of(row.models, [](const auto& model) { return model.name() == "Spectators"; });
    });
    // The empty image has no width, by which WritePictures knows that there is nothing to save.
    if (crowd == rows.end()) return {};
    // A row that covers both sides is seen from the left.
    const auto side = crowd->Covers(CircuitLayout::Left) ? CircuitLayout::Left : CircuitLayout::Right;
    const CircuitLayout::Section& section = layout.section(layout.IndexAt(crowd->On(layout).x + INTO));
    Camera& camera = RaceCamera();
    Image sheet;
    for (int shot = 0; shot < SHOTS; ++shot) {
        // Waits in game time, which passes by stepping the race, so the race moves on by three
        // such spells in all.
        const double next = Time::time() + Crowd::LONGEST_SPELL;
        while (Time::time() < next) race.Step();
        // Placed anew for each shot, after the steps, because the race has the same camera in use.
        camera.transform().setPosition(section.At(section.EdgeOffset(side)) + Vector3(0, HEAD, 0));
        camera.transform().setRotation(LookRotation(section.forward) * Euler(5, OUTWARD * static_cast<float>(side), 0));
        const Image picture = Graphics::CaptureScreen();
        // Sized by the first shot: pictures 640 wide make a sheet of 1920, with the shots at 0,
        // 640 and 1280.
        if (shot == 0) sheet = Image(picture.width() * SHOTS, picture.height());
        sheet.Paste(picture, picture.width() * shot, 0);
    }
    return sheet;
}

// Changes the clip planes, the fog and every renderer's draw distance without putting them back,
// so it must be the last picture of a race.
Image DrawFromAbove(const CircuitLayout& layout) {
    const Bounds& bounds = layout.bounds();
    Camera& camera = RaceCamera();
    // Looks nearly along the shorter side of the circuit, so that the longer one lies across the
    // wide picture.
    camera.transform().setRotation(Euler(48, bounds.size().z > bounds.size().x ? 80 : 10, 0));
    // Backs away from the middle along the line of sight by 0.6 of the diagonal: bounds of 300 × 0
    // × 400 have a diagonal of 500, which puts the camera 300 away.
    camera.transform().setPosition(bounds.center() - camera.transform().forward() * glm::length(bounds.size()) * 0.6f);
    camera.nearClipPlane = 20;
    camera.farClipPlane = 5000;
    RenderSettings::setFog(false);
    for (Renderer* renderer : Renderer::all()) renderer->drawDistance = 0;
    return Graphics::DrawCamera(camera, 1920, 1080);
}

void WritePictures(const fs::path& folder, const std::string& map) {
    const CircuitLayout& layout = *Resources::Load<CircuitLayout>("Circuits/" + map);
    // Set before the race is built, so that it loads at this level.
    GameSetting::instance().graphics = GameSetting::Graphics::High;
    TrialRace race({.mapName = map, .class_ = "A", .laps = 1, .step = 1 / 30.f});
    Save(DrawGrid(race, layout), folder / (map + " - Grid"));
    for (int view = 0; view < ROADSIDE_VIEWS; ++view)
        Save(DrawRoadside(layout, view), folder / fmt::format("{} - Roadside {}", map, view + 1));

    race.Start();
    if (const Image crowd = DrawCrowd(race, layout); crowd.width() > 0) Save(crowd, folder / (map + " - Crowd"));
    for (int place = 0; place < PLACES; ++place) {
        // Goes round the views from the second one: 1, 2, 0, 1 and so on.
        InGameCameraEffect::instance()->motorbikeCamera->ChangeCamera((place + 1) % PLAYER_VIEWS);
        // The middle of each of ten equal parts of the lap: with 1000 sections, the first place is
        // section 50 and the last 950. The wait below accepts a neighbouring section too, since a
        // step may carry the player past the exact one, and it also ends when the race is over.
        const int section = layout.count() * (2 * place + 1) / (2 * PLACES);
        const Transform& player = *race.player().motorbike->model->root;
        while (!race.isOver() && std::abs(layout.Locate(player.position()).section - section) > 1) race.Step();
        Save(Graphics::CaptureScreen(), folder / fmt::format("{} - Lap {:02}", map, place + 1));
    }
    Save(DrawFromAbove(layout), folder / (map + " - Above"));
}

}  // namespace

// The filter is any part of "Circuits/" and the map's name, with case counting. An empty one
// matches every map.
void WriteCircuitGallery(const fs::path& folder, const std::string& filter) {
    fs::create_directories(folder);
    for (const std::string& map : TrialRace::MapNames()) {
        if (("Circuits/" + map).find(filter) != std::string::npos) WritePictures(folder, map);
    }
}

}  // namespace vantrel
