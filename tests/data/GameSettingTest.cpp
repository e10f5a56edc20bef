/*
 * Checks how the player's settings are stored, repaired, derived from the system's locale and
 * applied to the screen. The cases change one shared object that lasts for the process, so the
 * fixture copies it before each case and puts it back afterwards. Where a case compares the whole
 * file text before and after, every stored key takes part, including those that it does not name.
 */
#include "data/GameSetting.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/DistanceLOD.h"
#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;

class GameSettingTest : public SaveFileTest {
protected:
    /// The setting and the language last for the whole process: each case gives back the setting that it found, and a
    /// fresh process speaks English.
    ~GameSettingTest() override {
        setting = found;
        Localization::setLanguage(Localization::DEFAULT_LANGUAGE);
    }

    GameSetting& setting = GameSetting::instance();
    // Copied from `setting`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const GameSetting found = setting;
};

TEST_F(GameSettingTest, SavesOnlyAfterLoadingAndWithoutTags) {
    GameSetting unloaded;  // an earlier case of the process may have loaded the shared asset
    unloaded.Save();
    EXPECT_FALSE(TakeFile());

    setting.Load();
    // Asking marks the tutorial as seen. Nothing else here touches it, yet the same question is
    // answered with false after the reload.
    EXPECT_TRUE(setting.IsTutorial(GameSetting::Tutorial::Race));
    setting.controller = GameSetting::Controller::Accelerometer2;
    setting.setBGM(0.25f);
    setting.setLanguage("Korean");
    // Set after the language, which brings a unit of its own.
    setting.speedUnit = SpeedUnit::MPH;
    setting.setWorldRecordPublicProfileMessages[1] = 17;
    setting.adminMotorbikes.push_back({.companyModelName = "Ombra Brio", .curve = 1.5f});
    setting.Save();
    // The exact count notices a setting that is no longer stored as well as one that has been
    // added.
    EXPECT_EQ(PlayerPrefs::table().size(), 35u + 5u);
    EXPECT_EQ(PlayerPrefs::GetInt("[GameSetting] setWorldRecordPublicProfileMessages[1]"), 17);
    EXPECT_EQ(PlayerPrefs::GetFloat("[GameSetting] adminMotorbikes.0.curve"), 1.5f);

    const std::string saved = FileText();
    Reopen();
    setting.Load();
    EXPECT_EQ(setting.speedUnit, SpeedUnit::MPH) << "the stored unit wins over the language's";
    EXPECT_FALSE(setting.IsTutorial(GameSetting::Tutorial::Race));
    setting.Save();
    // Loading and saving without a change must give the same text, so no value may drift on its
    // way through the file.
    EXPECT_EQ(FileText(), saved);
}

TEST_F(GameSettingTest, StoredValuesOutOfRangeReadAsTheDefaults) {
    setting.Load();
    setting.Save();
    const std::string defaults = FileText();

    for (const char* key : {"graphics", "camera", "speedUnit", "controller", "showTotalInformationTab"}) {
        // The keys that begin with c, camera and controller, get -1 and the others 9, so both ends
        // of the ranges are tried.
        PlayerPrefs::SetInt(GameSetting::PLAYER_PREFS_CATEGORY + std::string(key), key[0] == 'c' ? -1 : 9);
    }
    PlayerPrefs::SetFloat("[GameSetting] touchHandleSensitivity", 21);
    PlayerPrefs::SetFloat("[GameSetting] accelerometerSensitivity", 0);
    // Every ordered comparison with NaN is false, so a test for too low or too high alone would
    // let it through.
    PlayerPrefs::SetFloat("[GameSetting] BGM", NAN);
    PlayerPrefs::SetFloat("[GameSetting] effect", 40);
    // Must not be taken as the number of entries to create, since not one of them is stored.
    PlayerPrefs::SetInt("[GameSetting] adminMotorbikes.Count", 2'000'000'000);
    setting.LoadApply();
    setting.Save();
    EXPECT_EQ(FileText(), defaults);
}

TEST_F(GameSettingTest, ANewPlayerGetsTheSystemsLanguageWhenTheGameHasIt) {
    // Language and country are found separately. sv_SE keeps Sweden but falls back to English,
    // while plain zh has no region, so its country has to come from the language alone.
    for (const auto& [locale, language, country] : {std::tuple{"ko_KR.UTF-8", "Korean", "South-Korea"},
                                                    {"sv_SE", "English", "Sweden"},
                                                    {"vi_VN", "Vietnamese", "Vietnam"},
                                                    {"zh_CN", "ChineseSimplified", "World"},
                                                    {"zh.UTF-8", "ChineseTraditional", "China"}}) {
        Application::SetLocale(locale);
        setting.Load();
        EXPECT_EQ(setting.language(), language);
        EXPECT_EQ(GameData::systemCountry(), country);
        // Whatever country the locale leads to needs a flag, and that includes World.
        EXPECT_NE(GameData::instance().countrys.FlagCode(country), "");
    }
}

TEST_F(GameSettingTest, UnitsFollowTheSetting) {
    // 12345 / 1000 = 12.345, shown with one decimal. The same distance is 7.67 miles, which rounds
    // to 7.7.
    EXPECT_EQ(GameEnvironment::ToLocalizeDistanceString(12345, 1000, true), "12.3km");
    EXPECT_EQ(GameEnvironment::ToLocalizeSpeedString(100, false), "100");
    setting.speedUnit = SpeedUnit::MPH;
    EXPECT_EQ(GameEnvironment::ToLocalizeDistanceString(12345, 1000, true), "7.7mi");
    EXPECT_EQ(GameEnvironment::ToLocalizeSpeedString(100, true), "62.1MPH");
}

struct ResolutionCase {
    Vector2Int device;
    GameSetting::Graphics graphics;
    Vector2Int resolution;
    int firstDetailLevel;
};

// The parameter is only an index into the table of cases inside the test.
class ResolutionTest : public GameSettingTest, public testing::WithParamInterface<int> {};

TEST_P(ResolutionTest, IsCappedByTheSideThatExceedsLess) {
    using enum GameSetting::Graphics;
    // Both sides shrink by one factor, which keeps the picture's proportions. On the 2960 x 1440
    // display, 1080 / 1440 = 0.75 also takes 2960 to 2220. On the 1600 x 1200 one, 1280 / 1600 =
    // 0.8 also takes 1200 to 960.
    const ResolutionCase cases[] = {{{2400, 1080}, Medium, {1600, 720}, 0},
                                    {{2400, 1080}, High, {2400, 1080}, 0},
                                    {{2960, 1440}, High, {2220, 1080}, 0},
                                    {{1600, 1200}, Low, {1280, 960}, 1}};
    const ResolutionCase& test = cases[GetParam()];
    Screen::setDisplaySize(test.device);
    // The settings asset keeps the device's size for the whole process; a fresh copy of it captures this one.
    GameSetting fresh;
    fresh.graphics = test.graphics;
    // Starts from a value other than 0, so that the check at the end shows Apply resetting it.
    QualitySettings::setVSyncCount(2);
    fresh.Apply();
    // A second call must change nothing. If it worked from the size already reduced instead of the
    // display's, the picture could shrink with every call.
    fresh.Apply();
    EXPECT_EQ(Vector2Int(Screen::size()), test.resolution);
    EXPECT_EQ(DistanceLOD::beginLevel, test.firstDetailLevel);
    EXPECT_FLOAT_EQ(CTime::instance().frameRateLimit(), 15);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0) << "the display paces the frames";
}

// The range covers the indices 0 to 3, one for each row. A new row is only run once the upper end
// is raised with it.
INSTANTIATE_TEST_SUITE_P(GameSetting, ResolutionTest, testing::Range(0, 4));

}  // namespace
}  // namespace vantrel
