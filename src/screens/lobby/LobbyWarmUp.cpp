#include "screens/lobby/LobbyWarmUp.h"

#include <algorithm>
#include <set>

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextStyle.h"
#include "screens/race/RaceTexts.h"

namespace vantrel {
namespace {

/// The style of the settings' language buttons.
constexpr const char* LANGUAGE_STYLE = "Subheading";

}  // namespace

LobbyWarmUp::LobbyWarmUp() {
    const GameData& data = GameData::instance();
    if (const std::shared_ptr<TextStyle> style = TextStyle::Load(LANGUAGE_STYLE)) {
        for (const LocalizeData& locale : data.localizeDatas) {
            _pieces.emplace_back([text = locale.showText, style] { Label::LoadFonts(text, *style); });
        }
    }

    std::set<std::string> pictures;
    for (const MapAIBalanceData& map : data.mapAIBalanceDatas) pictures.insert(RaceTexts::MapTitleSprite(map.mapName));
    for (const CampaignGroupData& group : data.campaignGroupDatas) {
        const auto& motorbikes = data.motorbikeDatas;
        const auto example = std::find_if(motorbikes.rbegin(), motorbikes.rend(),
                                          [&group](const MotorbikeData& bike) { return bike.class_ == group.class_; });
        if (example != motorbikes.rend()) pictures.insert(example->preshotSpriteName);
    }
    for (const PerformanceData& part : data.engineOilDatas) pictures.insert(part.preshotSpriteName);
    for (const PerformanceData& part : data.tireDatas) pictures.insert(part.preshotSpriteName);
    for (const std::string& name : pictures) {
        _pieces.emplace_back([name] { SpriteAtlas::PaintAhead(name); });
    }
}

void LobbyWarmUp::Step() {
    if (_next < _pieces.size()) _pieces[_next++]();
}

}  // namespace vantrel
