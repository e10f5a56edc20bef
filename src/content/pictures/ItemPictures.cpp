/*
 * Makes shop pictures of items by drawing their templates. A table maps each sprite prefix to a
 * template path, a size, a camera angle and a way to draw, and PainterOf turns a name into a
 * function that does the work later. Find prefers a baked file and paints only if that fails to
 * load, while Bake runs the same painters to write those files.
 */
#include "content/pictures/ItemPictures.h"

#include <string_view>

#include "content/rider/Choreography.h"
#include "content/rider/RiderBuilder.h"
#include "data/GameData.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "race/rider/RiderModel.h"

namespace vantrel::ItemPictures {

namespace {

/// Pixels to a widget unit.
constexpr int SHARPNESS = 2;

Image DrawAsItIs(GameObject& item, const ModelShot& shot) {
    return Graphics::DrawModel(item, shot);
}

Image DrawWithoutShadow(GameObject& motorbike, const ModelShot& shot) {
    // Only this branch of the template is drawn, which leaves its shadow out. The path must exist
    // in each motorbike's template, as the result is used unchecked.
    return Graphics::DrawModel(motorbike.transform().Find("Model/Render")->gameObject(), shot);
}

/// The template's own rider stands up in the suit, and sits down again in his usual one.
Image DrawWorn(GameObject& suit, const ModelShot& shot) {
    // This template is shared with whoever else loads it, so its pose and material have to be put
    // back once the picture is taken.
    auto& rider = *Resources::LoadTemplate("Prefab/Rider/Rider")->GetComponentInChildren<RiderModel>();
    auto& skin = *rider.suit->GetComponent<Renderer>();
    const auto usualSuit = skin.sharedMaterial();
    // Only the material is borrowed from the suit's template. The shape is the rider's own.
    skin.setSharedMaterial(suit.GetComponent<Renderer>()->sharedMaterial());
    ApplyPose(Choreography::instance().standing.Solve(), rider);

    Image picture = Graphics::DrawModel(rider.gameObject(), shot);

    ApplyPose(Choreography::instance().sitting.Solve(), rider);
    skin.setSharedMaterial(usualSuit);
    return picture;
}

struct Kind {
    std::string_view spritePrefix;
    const char* templatePrefix;
    Vector2Int size;  ///< Widget units.
    Vector3 cameraAngles;
    Image (*draw)(GameObject& item, const ModelShot& shot);
};

// The painters keep references to these entries, so the table has to outlive them. A template path
// is the second prefix plus the rest of the name: "Suit/X" becomes "Prefab/Suit/Suit X".
const Kind KINDS[] = {
    {"Motorbike/", "Prefab/Motorbike/", {192, 120}, {7, 246, 0}, DrawWithoutShadow},
    {"Suit/", "Prefab/Suit/Suit ", {96, 128}, {4, 200, 0}, DrawWorn},
    {"Helmet/", "Prefab/Helmet/Helmet ", {128, 128}, {8, 238, 0}, DrawAsItIs},
    {"Tire/", "Prefab/Tire/Tire ", {128, 128}, {8, 228, 0}, DrawAsItIs},
    {"EngineOil/", "Prefab/EngineOil/EngineOil ", {128, 128}, {10, 252, 0}, DrawAsItIs},
};

ModelShot ShotOf(const Kind& kind) {
    ModelShot shot;
    // A motorbike of 192 by 120 widget units is drawn at 384 by 240 pixels.
    shot.width = kind.size.x * SHARPNESS;
    shot.height = kind.size.y * SHARPNESS;
    shot.cameraAngles = kind.cameraAngles;
    shot.margin = 0.045f;
    // The pictures lie on dark panels, so black paint needs bright reflections to stand out.
    shot.atmosphere.zenithColor = {0.7f, 0.74f, 0.8f, 1};
    shot.atmosphere.horizonColor = {0.9f, 0.92f, 0.95f, 1};
    shot.atmosphere.ambientSky = {0.58f, 0.6f, 0.64f, 1};
    shot.atmosphere.ambientGround = {0.46f, 0.45f, 0.45f, 1};
    shot.atmosphere.studioLights = 0.6f;
    return shot;
}

/// Puts a soft pool of light behind the item, so that tires and black paint keep their outline on a dark panel.
Image Backlit(Image picture) {
    const Color LIGHT(0.75f, 0.82f, 0.95f, 1);
    constexpr float STRENGTH = 0.3f;
    // Dividing by the middle and subtracting 1 gives coordinates from -1 to 1, so the pool is an
    // ellipse that fits the picture.
    const Vector2 middle = Vector2(picture.width() - 1, picture.height() - 1) / 2.0f;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Color item = picture.at(x, y).ToColor();
            // Adding light behind the item works only on colours already multiplied by their
            // alpha, which itself stays as it is.
            if (!picture.premultiplied) item *= Color(Vector3(item.a), 1);
            // Full strength up to 0.45 of the way from the middle to an edge, half at 0.725, and
            // nothing from 1 on, so the corners stay dark.
            const float pool = 1 - glm::smoothstep(0.45f, 1.0f, glm::length(Vector2(x, y) / middle - 1.0f));
            // The light shows through only where the item does not cover it. An opaque pixel is
            // unchanged, while an empty one in the middle gets an alpha of 0.3 and a colour of
            // (0.225, 0.246, 0.285).
            picture.at(x, y) = Pixel::From(item + LIGHT * (STRENGTH * pool * (1 - item.a)));
        }
    }
    // Set after the loop, which reads the old value for each pixel.
    picture.premultiplied = true;
    return picture;
}

/// What draws the picture of that name, or null.
std::function<Image()> PainterOf(const std::string& name, Vector2Int& size) {
    for (const Kind& kind : KINDS) {
        if (!name.starts_with(kind.spritePrefix)) continue;
        const std::string path = kind.templatePrefix + name.substr(kind.spritePrefix.size());
        // The size is written only once the template is known to exist, so callers may use it only
        // with a painter that is not null.
        if (!Resources::Exists(path)) break;
        size = kind.size;
        return [&kind, path] { return Backlit(kind.draw(*Resources::LoadTemplate(path), ShotOf(kind))); };
    }
    return nullptr;
}

}  // namespace

std::optional<SpriteSource> Find(const std::string& name) {
    Vector2Int size;
    const std::function<Image()> paint = PainterOf(name, size);
    if (!paint) return std::nullopt;
    // The file is opened when the picture is asked for, not here. The painter and the path are
    // held by value because they outlast this call.
    return SpriteSource::FromPicture(size, [paint, file = Resources::bakedFolder() + "/" + name + ".png"] {
        std::optional<Image> baked = Image::Load(file);
        return baked ? std::move(*baked) : paint();
    });
}

void Bake(const std::filesystem::path& folder) {
    const GameData& data = GameData::instance();
    for (const std::string& name :
         NamesIn(data.motorbikeDatas, data.suitDatas, data.helmetDatas, data.tireDatas, data.engineOilDatas)) {
        Vector2Int size;
        const std::function<Image()> paint = PainterOf(name, size);
        // An item in the data without a template is skipped, just as Find has no picture for it.
        if (!paint) continue;
        const std::filesystem::path file = folder / (name + ".png");
        // Names contain a slash, so "Tire/X" needs the folder "Tire" before "X.png" can be
        // written. PNG keeps the alpha around the item.
        std::filesystem::create_directories(file.parent_path());
        if (!paint().SavePNG(file)) throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace vantrel::ItemPictures
