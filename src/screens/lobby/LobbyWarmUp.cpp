#include "screens/lobby/LobbyWarmUp.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

#include "data/CountryFlags.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"
#include "engine/assets/Registry.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextStyle.h"
#include "engine/widgets/WidgetDrawing.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/ui/UI.h"
#include "screens/lobby/shop/UI_Shop.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/race/RaceTexts.h"
#include "screens/race/selection/UI_Race.h"

namespace vantrel {
namespace {

/// The style of the settings' language buttons.
constexpr const char* LANGUAGE_STYLE = "Subheading";

/// A button of the list of countries: its "Image" is the flag.
constexpr const char* FLAG = "Prefab/UI/Lobby/Flag";
/// The list opens three rows of six above the chosen flag's and shows five rows: these reach a row past either end.
constexpr std::ptrdiff_t FLAGS_BEFORE_THE_CHOSEN = 4 * 6;
constexpr std::ptrdiff_t FLAGS_AFTER_THE_CHOSEN = 4 * 6;
/// Painted together, on several threads.
constexpr std::ptrdiff_t FLAGS_A_PIECE = 8;

constexpr const char* SLOT_MACHINE = "UI_UpgradePieceGameMachine";
constexpr std::array SLOT_MACHINE_ART{"Machine - Cabinet", "Machine - Odd Bulbs", "Machine - Even Bulbs"};
constexpr const char* RACE_SELECTION = "UI_Race";
/// Opens over the race selection on the first visit.
constexpr const char* RACE_TUTORIAL = "UI_RaceRewardExplain";
/// Each group's card: its sprite is the backdrop.
constexpr const char* CAMPAIGN_CARD = "Prefab/UI/Race/Campaign Card";
/// Prepared together: a few milliseconds.
constexpr std::size_t WIDGETS_A_PIECE = 32;
/// Drawn with a label's own text, so that the digits and capitals that code puts there later are at hand.
constexpr const char* SAMPLE_TEXT = " 0123456789/%+ ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// The garage and the shop build their rooms as their scenes load.
constexpr std::array ROOMS{"Prefab/Showroom/Garage", "Prefab/Showroom/Shop"};

/// Lays out and draws a label's text with the sample after it.
void DrawAhead(const Label& label) {
    label.DrawAhead(label.text() + SAMPLE_TEXT, WidgetRoot::pixelsPerUnit());
}

/// The size of the sprite on an object of a template, if it gives one.
const Node* SpriteSize(const Node* object) {
    for (const char* step : {"Sprite", "size"}) object = object ? object->Find(step) : nullptr;
    return object;
}

/// Paints a sprite at the size that it has when it fits in a box of this size.
std::shared_ptr<Texture> PaintFitted(const std::string& name, const Vector2& box) {
    const SpriteSource* source = SpriteAtlas::Find(name);
    if (!source) return nullptr;
    const Vector2 fitted = source->size * std::min(box.x / source->size.x, box.y / source->size.y);
    return SpriteAtlas::PaintAhead(name, fitted, WidgetRoot::pixelsPerUnit());
}

}  // namespace

LobbyWarmUp::LobbyWarmUp(const GameObject& lobby) {
    static bool isFirstLobby = true;
    if (std::exchange(isFirstLobby, false)) {
        for (const Label* label : lobby.GetComponentsInChildren<Label>()) DrawAhead(*label);
    }

    const GameData& data = GameData::instance();
    if (const std::shared_ptr<TextStyle> style = TextStyle::Load(LANGUAGE_STYLE)) {
        for (const LocalizeData& locale : data.localizeDatas) {
            _pieces.emplace_back([text = locale.showText, style] { Label::LoadFonts(text, *style); });
        }
    }

    AddFlags();

    std::set<std::string> pictures;
    for (const MapAIBalanceData& map : data.mapAIBalanceDatas) pictures.insert(RaceTexts::MapTitleSprite(map.mapName));
    std::vector<std::string> examples;
    for (const CampaignGroupData& group : data.campaignGroupDatas) {
        const auto& motorbikes = data.motorbikeDatas;
        const auto example = std::find_if(motorbikes.rbegin(), motorbikes.rend(),
                                          [&group](const MotorbikeData& bike) { return bike.class_ == group.class_; });
        if (example != motorbikes.rend()) examples.push_back(example->preshotSpriteName);
    }
    for (const PerformanceData& part : data.engineOilDatas) pictures.insert(part.preshotSpriteName);
    for (const PerformanceData& part : data.tireDatas) pictures.insert(part.preshotSpriteName);
    for (const std::string& name : pictures) {
        _pieces.emplace_back([name] { SpriteAtlas::PaintAhead(name); });
    }
    // Each campaign card shows a motorbike of its class, averaged down to the card's picture.
    for (const std::string& name : examples) {
        AddPainting([name](Textures& textures) {
            const Node* children = Resources::LoadNode(CAMPAIGN_CARD).Find("children");
            if (const Node* size = SpriteSize(children ? children->Find("Motorbike") : nullptr))
                textures.push_back(PaintFitted(name, ReadAs<Vector2>(*size)));
        });
    }

    // The shop's list of motorbikes opens on each model's first colour, as high as its rows show pictures.
    const auto& models = data.motorbikeDatas;
    for (std::size_t index = 0; index < models.size(); index += UI_Shop_MotorbikeUILinker::PAGE_COUNT) {
        AddPainting([name = models[index].preshotSpriteName](Textures& textures) {
            const Vector2 row(std::numeric_limits<float>::infinity(), static_cast<float>(UI_Shop::IMAGE_HEIGHT));
            textures.push_back(PaintFitted(name, row));
        });
    }

    // The slot machine's art is as large as the screen, and the race selection's cards nearly so.
    _pieces.emplace_back([] { Resources::LoadTemplate(std::string(UI::ASSET_PATH) + SLOT_MACHINE); });
    AddWidgets(std::string(UI::ASSET_PATH) + SLOT_MACHINE);
    AddPainting([](Textures& textures) {
        for (const char* name : SLOT_MACHINE_ART) {
            if (const SpriteSource* art = SpriteAtlas::Find(name))
                textures.push_back(SpriteAtlas::PaintAhead(name, art->size, WidgetRoot::pixelsPerUnit()));
        }
    });
    _pieces.emplace_back([] { Resources::LoadTemplate(std::string(UI::ASSET_PATH) + RACE_SELECTION); });
    AddWidgets(std::string(UI::ASSET_PATH) + RACE_SELECTION);
    // The lobby keeps the race selection pooled from its start.
    _pieces.emplace_back([] {
        const auto pooled = UI::pool.find(RACE_SELECTION);
        if (pooled == UI::pool.end() || !pooled->second || pooled->second->gameObject().activeSelf()) return;
        if (auto* race = dynamic_cast<UI_Race*>(pooled->second.get())) race->MakeRowsAhead();
    });
    AddWidgets(std::string(UI::ASSET_PATH) + RACE_TUTORIAL);
    for (const CampaignGroupData& group : data.campaignGroupDatas) {
        AddPainting([images = group.images](Textures& textures) {
            const Node* size = SpriteSize(&Resources::LoadNode(CAMPAIGN_CARD));
            if (!size) return;
            for (const std::string& name : images) {
                textures.push_back(SpriteAtlas::PaintAhead(name, ReadAs<Vector2>(*size), WidgetRoot::pixelsPerUnit()));
            }
        });
    }

    for (const char* room : ROOMS) {
        _pieces.emplace_back([this, room] {
            std::ranges::move(Registry::instance().PrepareBuilds(Resources::LoadNode(room)),
                              std::back_inserter(_pieces));
        });
    }
}

void LobbyWarmUp::AddPainting(std::function<void(Textures&)> paint) {
    auto textures = std::make_shared<Textures>();
    _pieces.emplace_back([paint = std::move(paint), textures] {
        const SpriteAtlas::Batch together;
        paint(*textures);
    });
    _pieces.emplace_back([textures] { UploadAll(*textures); });
}

void LobbyWarmUp::UploadAll(Textures& textures) {
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (texture) Graphics::UploadAhead(*texture);
    }
    textures.clear();
}

void LobbyWarmUp::AddWidgets(const std::string& screen) {
    _pieces.emplace_back([this, screen] {
        const GameObject* tree = Resources::LoadTemplate(screen);
        const std::size_t count = tree ? tree->GetComponentsInChildren<Widget>().size() : 0;
        // Each piece hands on what the one before it painted.
        auto painted = std::make_shared<Textures>();
        for (std::size_t from = 0; from < count; from += WIDGETS_A_PIECE) {
            _pieces.emplace_back([screen, from, painted] {
                UploadAll(*painted);
                const SpriteAtlas::Batch together;
                const std::vector<Widget*> widgets = Resources::LoadTemplate(screen)->GetComponentsInChildren<Widget>();
                for (std::size_t index = from; index < std::min(from + WIDGETS_A_PIECE, widgets.size()); ++index) {
                    if (const auto* label = dynamic_cast<const Label*>(widgets[index])) DrawAhead(*label);
                    // The template keeps what it drew, and its copies share the layouts, the rasters and the art.
                    if (const Widget::Drawing* drawing = widgets[index]->Prepare(WidgetRoot::pixelsPerUnit()))
                        painted->push_back(drawing->material.mainTexture);
                }
            });
        }
        _pieces.emplace_back([painted] { UploadAll(*painted); });
    });
}

void LobbyWarmUp::AddFlags() {
    // The list opens on the player's country, with a few rows above it.
    const CountryList& countries = GameData::instance().countrys;
    const std::string& country = GameSetting::instance().country;
    const auto chosen = std::ranges::find(countries, country.empty() ? GameData::systemCountry() : country);
    const auto chosenIndex = chosen == countries.end() ? 0 : chosen - countries.begin();
    const auto first = std::max<std::ptrdiff_t>(chosenIndex - FLAGS_BEFORE_THE_CHOSEN, 0);
    const auto last = std::min<std::ptrdiff_t>(chosenIndex + FLAGS_AFTER_THE_CHOSEN, std::ssize(countries));
    for (auto from = first; from < last; from += FLAGS_A_PIECE) {
        std::vector<std::string> names;
        for (auto index = from; index < std::min(from + FLAGS_A_PIECE, last); ++index) {
            names.push_back(CountryFlags::SpriteName(countries[index]));
        }
        _pieces.emplace_back([names = std::move(names)] {
            const Node* image = Resources::LoadNode(FLAG).Find("children");
            for (const char* step : {"Image", "Sprite", "size"}) image = image ? image->Find(step) : nullptr;
            if (!image) return;
            const SpriteAtlas::Batch together;
            for (const std::string& name : names) PaintFitted(name, ReadAs<Vector2>(*image));
        });
    }
}

void LobbyWarmUp::Step() {
    // A piece may add further pieces.
    if (_next < _pieces.size()) std::exchange(_pieces[_next++], {})();
}

}  // namespace vantrel
