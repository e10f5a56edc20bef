/*
 * Draws motorbikes, riders' clips, showrooms and shop items off screen and saves them as PNG
 * sheets. `WriteMotorbikeGallery` picks what the filter wants; the other writers each fill sheets
 * from a test ride, a room or the item pictures. A `Stage` aims its one camera at the motorbike of
 * a `TestRide`, and every shot goes into the next cell of a `Sheet`, so the order of the calls is
 * the order of the pictures. Shots between two steps of a ride show the state that the ride has
 * reached. The detail level is shared static state, which has to be put back after use.
 */
#include "MotorbikeGallery.h"

#include <stdexcept>

#include "content/pictures/ItemPictures.h"
#include "data/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "foundation/tools/DistanceLOD.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "support/TestRide.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

/// Pictures of one size, side by side in rows.
class Sheet {
public:
    Sheet(Vector2Int cell, int columns) : _cell(cell), _columns(columns) {}

    Vector2Int cell() const { return _cell; }
    void Add(Image picture) { _pictures.push_back(std::move(picture)); }

    // The number of rows is rounded up, so 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    // Picture 4 goes to column 1 of row 1, both counted from 0.
    void Save(const fs::path& file) const {
        const int count = static_cast<int>(_pictures.size());
        Image sheet(_cell.x * _columns, _cell.y * ((count + _columns - 1) / _columns));
        for (int i = 0; i < count; ++i) sheet.Paste(_pictures[i], i % _columns * _cell.x, i / _columns * _cell.y);
        if (!sheet.SavePNG(file)) throw std::runtime_error("Cannot write " + file.string());
    }

private:
    Vector2Int _cell;
    int _columns;
    std::vector<Image> _pictures;
};

/// The model in the race, or the showroom's before the motorbike is on the road.
template <class Controller>
const auto& ShownModel(const Controller& controller) {
    return *(controller.model ? controller.model : controller.modelOriginal);
}

/// A floor, a sun and a camera that look at a motorbike from any side.
class Stage {
public:
    // Everything hangs under one root, so moving the root carries the floor along, and the
    // destructor removes the whole stage with it.
    Stage() : _root(GameObject::Create("Stage")) {
        _sun = GameObject::Create("Sun", &_root->transform()).AddComponent<Light>();
        _camera = GameObject::Create("Camera", &_root->transform()).AddComponent<Camera>();
        // The pictures are drawn by explicit calls to `DrawCamera`, so the camera need not take
        // part in the ordinary frames.
        _camera->setEnabled(false);
        _camera->fieldOfView = FIELD_OF_VIEW;

        auto& floor = GameObject::Create("Floor", &_root->transform()).AddComponent<MeshRenderer>();
        floor.mesh = std::make_shared<Mesh>(Mesh::Quad());
        floor.setSharedMaterial(std::make_shared<Material>(Material{.color = {0.5f, 0.5f, 0.52f, 1}}));
        // A quarter turn about x lays the quad flat as the ground.
        floor.transform().setLocalEulerAngles({90, 0, 0});
        floor.transform().setLocalScale(Vector3(200));
    }
    ~Stage() { Destroy(_root); }

    /// `yaw` 0 looks at the tail and 270 at the right side.
    void Shoot(Sheet& sheet, const MotorbikeController& motorbike, float yaw, float pitch = 7, float distance = 5) {
        // Aims 0.8 above the ground and half a wheelbase along the motorbike, so long and short
        // models are both centred. A wheelbase of 1.4 gives the local point {0, 0.8, 0.7}.
        const Vector3 middle = ShownModel(motorbike).render->TransformPoint({0, 0.8f, motorbike.wheelBase / 2});
        ShootAt(sheet, motorbike, middle, yaw, pitch, distance);
    }

    /// Close up on a point, from `yaw` as in `Shoot`.
    void ShootAt(Sheet& sheet, const MotorbikeController& motorbike, const Vector3& point, float yaw, float pitch,
                 float distance) {
        const Transform& root = *ShownModel(motorbike).root;
        // Angles count from the motorbike's own heading, so a view stays the same after it has
        // turned. With a heading of 30, yaw 270 becomes 300. The sun keeps 35 degrees off the
        // camera, which lights all views alike.
        const float heading = root.eulerAngles().y + yaw;
        // The motorbike moves on between shots, so the stage follows it to keep the floor
        // underneath.
        _root->transform().setPosition(root.position());
        _sun->transform().setEulerAngles({48, heading + 35, 0});
        _camera->transform().setEulerAngles({pitch, heading, 0});
        // Steps back from the point along the view, which puts the point in the middle of the
        // picture. The angles must be set before this, as `forward()` depends on them.
        _camera->transform().setPosition(point - _camera->transform().forward() * distance);
        sheet.Add(Graphics::DrawCamera(*_camera, sheet.cell().x, sheet.cell().y));
    }

    /// As the race camera sees a motorbike that far off on a screen 1080 pixels high, in cells 240 high.
    void ShootFar(Sheet& sheet, const MotorbikeController& motorbike, float yaw, float distance) {
        constexpr float RACE_VIEW = 16;
        // The camera is shared by all shots, so the narrow race view holds for this one and is
        // then undone.
        _camera->fieldOfView = RACE_VIEW;
        Shoot(sheet, motorbike, yaw, 4, distance);
        _camera->fieldOfView = FIELD_OF_VIEW;
    }

    /// Shows the coarser detail levels, however near the camera is.
    void ShowLevel(const MotorbikeController& motorbike, int level) {
        // Needs the race's model, so call it only once the ride has started. The level stays set
        // for all later shots until another call changes it, and the short wait lets it take
        // effect before the next picture.
        DistanceLOD::target = motorbike.model->root;
        DistanceLOD::beginLevel = level;
        TestRide::Wait(0.1f);
    }

private:
    static constexpr float FIELD_OF_VIEW = 22;

    Ref<GameObject> _root;
    Ref<Light> _sun;
    Ref<Camera> _camera;
};

/// Both hands on the grips, from outside, from above and from in front.
void ShootHands(Stage& stage, Sheet& sheet, const MotorbikeController& motorbike, const RiderController& rider) {
    constexpr float DISTANCE = 0.6f;
    const RiderModel& model = ShownModel(rider);
    // The left hand gets the right hand's views mirrored: 270, 225 and 150 become 90, 135 and 210.
    // Each call adds 6 pictures, so on a sheet with 3 columns each hand fills a row.
    for (const auto& [hand, side] : {std::pair{Bones::BIP_R_HAND, 1.0f}, {Bones::BIP_L_HAND, -1.0f}}) {
        const Vector3 grip = model.bip.bips[hand]->TransformPoint({-0.06f, 0, 0});
        for (const auto& [yaw, pitch] : {std::pair{270.0f, 10.0f}, {225.0f, 40.0f}, {150.0f, 15.0f}})
            stage.ShootAt(sheet, motorbike, grip, side > 0 ? yaw : 360 - yaw, pitch, DISTANCE);
    }
}

// Follows one ride from standstill through its turns and writes four files: the main sheet, the
// close-ups, the hands and the far views. The main sheet gets 9 pictures of the ride and 3 of the
// coarser levels, which makes 4 full rows of 3. Each `Ride` goes on from where the last one ended,
// so moving a step changes all the pictures after it.
void WriteModel(Stage& stage, const MotorbikeData& record, int outfit, const fs::path& folder) {
    Sheet sheet({660, 480}, 3);
    TestRide ride(record, outfit);
    const MotorbikeController& motorbike = *ride.motorbike;
    stage.Shoot(sheet, motorbike, 270, 2);
    stage.Shoot(sheet, motorbike, 222);
    stage.Shoot(sheet, motorbike, 42, 12);

    Sheet closeUps({1280, 800}, 1);
    stage.Shoot(closeUps, motorbike, 235, 8, 4.5f);
    stage.Shoot(closeUps, motorbike, 50, 16, 4.5f);
    // Taken before the start, so the close-ups show the showroom's model.
    closeUps.Save(folder / (record.modelName + " - Close.png"));

    Sheet hands({480, 360}, 3);
    ShootHands(stage, hands, motorbike, *ride.rider);

    // From here on `ShownModel` finds the race's model, and `ShowLevel` may be used.
    ride.Start();
    stage.Shoot(sheet, motorbike, 325);
    ride.Ride(1, 0, 3);
    stage.Shoot(sheet, motorbike, 90, 2);
    stage.Shoot(sheet, motorbike, 0, 12);
    ShootHands(stage, hands, motorbike, *ride.rider);
    ride.Ride(1, 1, 1.5f);
    stage.Shoot(sheet, motorbike, 200);
    ride.Ride(1, -1, 2);
    stage.Shoot(sheet, motorbike, 0, 12);
    ShootHands(stage, hands, motorbike, *ride.rider);
    ride.Ride(-1, -1, 0.4f);
    stage.Shoot(sheet, motorbike, 305, 18);

    hands.Save(folder / (record.modelName + " - Hands.png"));

    ride.Ride(1, 0, 2);
    for (const auto& [level, yaw] : {std::pair{1, 0.0f}, {1, 235.0f}, {2, 310.0f}}) {
        stage.ShowLevel(motorbike, level);
        stage.Shoot(sheet, motorbike, yaw, 12);
    }
    // Back to the finest level, so the forced one does not leak into later pictures.
    stage.ShowLevel(motorbike, 0);
    sheet.Save(folder / (record.modelName + ".png"));

    // The middle and the far level side by side, at the distances where one gives way to the other.
    Sheet far({320, 240}, 4);
    for (const auto& [yaw, distance] : {std::pair{235.0f, 20.0f},
                                        {60.0f, 20.0f},
                                        {300.0f, 40.0f},
                                        {180.0f, 40.0f},
                                        {250.0f, 60.0f},
                                        {20.0f, 30.0f}}) {
        // Both levels are shot from the same place one after the other, so each pair lies side by
        // side and a row of 4 cells holds two pairs.
        for (const int level : {1, 2}) {
            stage.ShowLevel(motorbike, level);
            stage.ShootFar(far, motorbike, yaw, distance);
        }
    }
    stage.ShowLevel(motorbike, 0);
    far.Save(folder / (record.modelName + " - Far.png"));
}

void WriteClips(Stage& stage, const MotorbikeData& record, const fs::path& file) {
    Sheet sheet({480, 400}, 4);
    TestRide ride(record, 1);
    auto& player = *ride.rider->gameObject().GetComponentInChildren<Animation>();
    for (const auto& clip : player.clips) {
        player.Play(clip->name);
        TestRide::Wait(clip->length * 0.35f);
        stage.Shoot(sheet, *ride.motorbike, 130, 8, 5.2f);
    }
    sheet.Save(file);
}

/// The room all round, behind a motorbike on show.
void WriteShowroom(const std::string& name, const MotorbikeData& record, const fs::path& folder) {
    constexpr int VIEWS = 8;
    Sheet sheet({800, 450}, 2);
    GameObject& room = Instantiate(*Resources::LoadTemplate("Prefab/Showroom/" + name));
    // Has to live until the last view is drawn, as it holds the motorbike on show.
    const TestRide ride(record, 1);
    // Puts the stand at the motorbike's place, 0.1 back along z.
    room.transform().Find("Stand")->setPosition(ride.motorbike->modelOriginal->root->position() - Vector3(0, 0, 0.1f));
    auto& camera = GameObject::Create("Camera", &room.transform()).AddComponent<Camera>();
    camera.setEnabled(false);
    camera.fieldOfView = 30;
    for (int view = 0; view < VIEWS; ++view) {
        // Eight views 45 degrees apart, from 20 to 335. The camera then steps back 5 from a fixed
        // point, so it circles that point while looking at it.
        camera.transform().setEulerAngles({5, 20 + 360.0f * view / VIEWS, 0});
        camera.transform().setPosition(Vector3(0, 0.8f, 0) - camera.transform().forward() * 5.0f);
        sheet.Add(Graphics::DrawCamera(camera, sheet.cell().x, sheet.cell().y));
    }
    sheet.Save(folder / ("Showroom - " + name + ".png"));
    // Removed at once, so that this room is not still there in the pictures of the next one.
    DestroyImmediate(&room);
}

void WriteItems(const fs::path& file, const std::vector<std::string>& names) {
    Sheet sheet({384, 256}, 6);
    for (const std::string& name : names) {
        Image picture = ItemPictures::Find(name).value().paint();
        // PNG holds colours that are not multiplied by their alpha, so they are divided back
        // before saving: 0.25 at alpha 0.5 becomes 0.5.
        picture.Unpremultiply();
        sheet.Add(std::move(picture));
    }
    sheet.Save(file);
}

}  // namespace

void WriteMotorbikeGallery(const fs::path& folder, const std::string& filter) {
    // The filter is compared with each sheet's own title, so "Clips" chooses the clips of every
    // model and "Showroom" all three rooms.
    const auto wanted = [&](const std::string& name) { return name.find(filter) != std::string::npos; };
    GameData& data = GameData::instance();
    // Comes before the tables are read, as the helmets are among the items listed below.
    data.BuildPlatformHelmetDatas();
    fs::create_directories(folder);

    for (const std::string name : {"Lobby", "Garage", "Shop"}) {
        if (wanted("Showroom - " + name))
            WriteShowroom(name, data.motorbikeDatas[data.motorbikeDatas.size() / 2], folder);
    }

    // Made after the showrooms, whose pictures would otherwise contain its floor and sun.
    Stage stage;
    std::vector<std::string> models;
    for (const MotorbikeData& record : data.motorbikeDatas) {
        // Several records may share a model, and the first of them stands for all. Models that the
        // filter leaves out are added to the list too, so a model's outfit number does not depend
        // on the filter: the third distinct model gets outfit 2 in any run.
        if (std::ranges::count(models, record.modelName) > 0) continue;
        if (wanted(record.modelName)) WriteModel(stage, record, static_cast<int>(models.size()), folder);
        const std::string clips = "Clips - " + record.modelName;
        if (wanted(clips)) WriteClips(stage, record, folder / (clips + ".png"));
        models.push_back(record.modelName);
    }
    if (wanted("Items")) {
        WriteItems(folder / "Items - Motorbikes.png", ItemPictures::NamesIn(data.motorbikeDatas));
        WriteItems(folder / "Items - Gear.png",
                   ItemPictures::NamesIn(data.suitDatas, data.helmetDatas, data.tireDatas, data.engineOilDatas));
    }
}

}  // namespace vantrel
