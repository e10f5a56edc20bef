#include "engine/host/Application.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/TypeName.h"

namespace vantrel {
namespace {

class ApplicationTest : public testing::Test {
protected:
    ~ApplicationTest() override { Application::SetLocale(""); }
};

TEST_F(ApplicationTest, TheLanguageIsTheDesktopsFirstThatTheGameIsWrittenIn) {
    using enum SystemLanguage;
    struct Case {
        const char* locale;
        const char* languages;
        SystemLanguage language;
        std::optional<SystemLanguage> texts = std::nullopt;  ///< where they aren't the language's own
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", "", Korean},
        {"KO_KR", "", Korean},
        {"de_DE.utf8@euro", "", German},
        {"pt-BR", "", Portuguese},
        {"nb_NO", "", Norwegian},
        {"sv_SE.UTF-8", "", Swedish},
        {"eo", "", Unknown},
        {"", "", English},
        {"C", "", English},
        {"POSIX", "", English},
        // A Chinese of Taiwan, Hong Kong or Macau, or in the traditional script, is traditional; the others are
        // simplified, and one with neither script nor region is left to the tables' own rule.
        {"zh_TW.UTF-8", "", ChineseTraditional},
        {"zh_HK", "", ChineseTraditional},
        {"zh_MO", "", ChineseTraditional},
        {"ZH_tw", "", ChineseTraditional},
        {"zh_Hant_TW", "", ChineseTraditional},
        {"zh-Hant-TW", "", ChineseTraditional},
        {"zh_Hant", "", ChineseTraditional},
        {"zh-Hans-HK", "", ChineseSimplified},
        {"zh_CN.UTF-8", "", ChineseSimplified},
        {"zh_SG", "", ChineseSimplified},
        {"zh", "", Chinese, ChineseTraditional},
        {"zh.UTF-8", "", Chinese, ChineseTraditional},
        {"ZH", "", Chinese, ChineseTraditional},
        // The desktop's list comes first, from its first entry that the game is written in.
        {"en_US.UTF-8", "ko_KR:en_US", Korean},
        {"en_US.UTF-8", "sv:eo:fr_CA:en", French},
        {"de_DE.UTF-8", "sv:eo", German},
        {"de_DE.UTF-8", "::ja::", Japanese},
        {"ko_KR.UTF-8", "zh_MO:zh_CN", ChineseTraditional},
        {"ko_KR.UTF-8", "EN", English},
        {"en_US.UTF-8", "zh:ko", Chinese, ChineseTraditional},
        {"ko_KR.UTF-8", "zh_SG:ko", ChineseSimplified},
        {"ko_KR.UTF-8", "zh-Hans:ko", ChineseSimplified},
        // ... but not in the plain C locale, nor where no locale is given.
        {"C", "ko_KR", English},
        {"C.UTF-8", "ko_KR", English},
        {"POSIX", "fr", English},
        {"", "fr", English},
    };
    for (const Case& told : cases) {
        Application::SetLocale(told.locale, told.languages);
        EXPECT_EQ(EnumName(Application::systemLanguage()), EnumName(told.language))
            << "locale " << told.locale << ", languages " << told.languages;
        EXPECT_EQ(EnumName(Application::textLanguage()), EnumName(told.texts.value_or(told.language)))
            << "locale " << told.locale << ", languages " << told.languages;
    }
}

}  // namespace
}  // namespace vantrel
