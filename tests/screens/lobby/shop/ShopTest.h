#pragma once

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "desktop/services/LocalAdverts.h"
#include "engine/host/Host.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/ui/UI.h"
#include "services/ads/AdvertHelper.h"
#include "support/WidgetTest.h"

namespace vantrel {

/// A loaded new player, and adverts that never answer until the test does it for them.
class ShopTest : public WidgetTest {
protected:
    class SilentAdverts final : public LocalAdverts {
        bool IsReady(Format, const std::string&) const override { return true; }
        void Show(Format, const std::string&) override {}
    };

    ShopTest() {
        Host::Install<AdvertSdk>(std::make_shared<SilentAdverts>());
        GameSetting::instance().Load();
        data.Load();
    }

    static void EndAdvert(AdvertResult result) {
        AdvertHelper::instance()->Result(result);
        RunSeconds(1.3f);
    }

    static bool Shows(const std::string& text) {
        return std::ranges::any_of(WidgetInspector::VisibleLabels(),
                                   [&](const auto& label) { return label.text.find(text) != std::string::npos; });
    }

    static std::string FocusName() { return UI::focus ? UI::focus->name() : ""; }

    /// The lobby opens with neither its tutorial nor the download bonus in the way.
    static void SkipTheLobbysGreetings() {
        GameSetting::instance().IsTutorial(GameSetting::Tutorial::Lobby);
        GameSetting::instance().download15MillionBonus500Oil = false;
    }

    GameData& data = GameData::instance();
};

}  // namespace vantrel
