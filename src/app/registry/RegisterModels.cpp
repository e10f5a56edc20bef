/*
 * Registers the builders for motorbikes, riders, suits, tires, props and the showroom, and
 * supplies content that is made in code. Authored files reach a builder by its quoted name, while
 * motorbike templates, motions and item pictures are handed to the static Resources and
 * SpriteAtlas.
 */
#include "app/registry/Floors.h"
#include "content/motorbike/MotorbikeBuilder.h"
#include "content/motorbike/Tire.h"
#include "content/pictures/ItemPictures.h"
#include "content/rider/Choreography.h"
#include "content/rider/Cockpit.h"
#include "content/rider/RiderBuilder.h"
#include "content/rider/RiderFit.h"
#include "content/rider/Suit.h"
#include "content/shapes/MeshDetail.h"
#include "content/shapes/Prop.h"
#include "content/showroom/ShowroomBuilder.h"
#include "engine/assets/Registry.h"
#include "race/motion/BipDatas.h"

namespace vantrel {

void RegisterModels(Registry& registry) {
    registry.Add<MeshDetail, RiderFit, RiderSeat>();

    registry.AddBuilder("Fixture", ShowroomBuilder::BuildFixture);
    registry.AddBuilder("Motorbike", MotorbikeBuilder::Build);
    registry.AddBuilder("Prop", BuildProp);
    registry.AddBuilder("Rider", BuildRider);
    // The only builder here with a second function, PrepareRoom, beside the one that builds.
    registry.AddBuilder("Showroom", ShowroomBuilder::BuildRoom, ShowroomBuilder::PrepareRoom);
    registry.AddBuilder("Suit", BuildSuit);
    registry.AddBuilder("Tire", BuildTire);

    // Kits, sections and the rider's files are checked with the templates that are built from them.
    registry.AddAsset("Models/", [](const std::string& path) { Resources::LoadNode(path); });
    registry.AddAsset(MotorbikeBuilder::DESIGNS, MotorbikeBuilder::Check);

    // Template text for motorbikes comes from a function, keyed by this path.
    Resources::AddSource(MotorbikeBuilder::TEMPLATES, MotorbikeBuilder::TemplateText);
    // RegisterRace registers BipDatas as an asset under this same path. The library itself comes
    // from Choreography, whatever path is asked for.
    Resources::Provide<BipDatas>(BipDatas::ASSET_PATH,
                                 [](const std::string&) { return Choreography::instance().BuildLibrary(); });
    SpriteAtlas::AddProvider(ItemPictures::Find);
}

}  // namespace vantrel
