/*
 * Checks the CSV reader, the game's table of translations, the built-in table, and the labels that
 * show the texts. Most cases write a small table as an asset and then ask for texts, which makes
 * Localization load it. Both tables are kept in static state, so the fixture forgets them around
 * each case; without that, a case would see the table of an earlier one. The reader's own test
 * needs no fixture, as it works on strings alone.
 */
#include "foundation/text/Localization.h"

#include <gmock/gmock.h>

#include "engine/host/Log.h"
#include "engine/widgets/Label.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/xLocalizeManager.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
/// Each case reads the tables afresh, in the language of the device then, and leaves them to be made again after it.
class LocalizationTest : public WidgetTest {
protected:
    LocalizationTest() { ForgetTables(); }
    ~LocalizationTest() override { ForgetTables(); }

    // The two tables are cached apart from each other, so both have to be dropped.
    static void ForgetTables() {
        Localization::Forget();
        xLocalizeManager::Forget();
    }
};

const std::string TABLE = std::string(Localization::ASSET_PATH) + ".csv";

TEST(CsvReaderTest, ReadsRows) {
    using Rows = std::vector<CsvReader::Row>;
    // Blank lines are skipped and empty cells at a row's end are dropped, but those in the middle
    // stay: "c,,d" gives three cells. Quotes keep commas and line breaks, with CR LF read as one
    // newline. A backslash and n become a newline with or without quotes. Text around a quoted
    // part is lost, and so is a last row whose quote is never closed.
    const std::pair<std::string, Rows> cases[] = {
        {"a,b\r\n\r\n\tc,,d", {{"a", "b"}, {"c", "", "d"}}},
        {"\"say \"\"hi\"\", you\",b", {{"say \"hi\", you", "b"}}},
        {"\"one\n\ntwo\",b\nc", {{"one\n\ntwo", "b"}, {"c"}}},
        {"\"one\r\ntwo\"", {{"one\ntwo"}}},
        {"a\\nb,\"c\\nd\"", {{"a\nb", "c\nd"}}},
        {"key,text,\nkey,text,,,", {{"key", "text"}, {"key", "text"}}},
        {"dropped\"kept\"junk,b", {{"kept", "b"}}},
        {"a,b\nc,\"never closed\nd", {{"a", "b"}}},
        {"한국어,\"\",x", {{"한국어", "", "x"}}},
    };
    for (const auto& [text, expected] : cases) {
        CsvReader reader(text);
        Rows rows;
        while (const auto row = reader.ReadRow()) rows.push_back(*row);
        EXPECT_EQ(rows, expected) << text;
    }
}

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKey) {
    // The table begins with a byte order mark, which must not upset the heading. "Tip1" has no
    // French cell at all, "Half" has empty English and French ones, and the second "Shop" row is
    // shorter than the first.
    WriteAsset(TABLE,
               "\xEF\xBB\xBFid,Korean,English,French\nShop,상점,Shop,Boutique\nTip1,,Brake early.\nHalf,반,\n"
               "Shop,,Shop\n");
    EXPECT_THAT(Localization::knownLanguages(), ElementsAre("Korean", "English", "French"));
    // The heading row is reached as "KEY" although its first cell is "id" here, and gives the
    // current language's own name.
    EXPECT_EQ(Localization::Get("KEY"), "English");

    Localization::setLanguage("French");
    EXPECT_EQ(Localization::Get("Shop"), "Boutique") << "a repeated row erased a translation";
    EXPECT_EQ(Localization::Get("Tip1"), "Brake early.");
    // With French and English both empty the key is used, and not the Korean text that the row
    // does have.
    EXPECT_EQ(Localization::Get("Half"), "Half");
    EXPECT_EQ(Localization::Get("Unknown"), "Unknown");

    for (const char* unknown : {"french", ""}) {
        // French is set again in each round, so that English afterwards is the effect of the
        // unknown name and not left from the round before. Names must match in case too: "french"
        // is unknown.
        Localization::setLanguage("French");
        Localization::setLanguage(unknown);
        EXPECT_EQ(Localization::language(), "English") << unknown;
    }
}

TEST_F(LocalizationTest, RelabelsHiddenLabelsTooAndOnlyOnARealChange) {
    WriteAsset(TABLE, "KEY,Korean,English\nShop,상점,Shop\n");
    const GameObject& screen =
        SpawnWidgets("children: {Hidden: {active: false, Label: {key: Shop}}, Given: {Label: {key: Shop}}}");
    const Label& hidden = Part<Label>(screen, "Hidden");
    // A text set by hand cuts the label loose from its key, so the change to Korean below must
    // leave it as "Shop".
    Part<Label>(screen, "Given").setText("Shop");
    EXPECT_EQ(hidden.plainText(), "Shop");

    const int layouts = TextLayout::statistics().layouts;
    // Swedish is not in the table and falls back to English, the language already in use, so
    // nothing has changed.
    Localization::setLanguage("Swedish");
    // Asking for the size gives a label that was marked as changed the chance to lay out its text
    // again. Without it, the equal counts could come from work merely put off.
    hidden.size();
    EXPECT_EQ(TextLayout::statistics().layouts, layouts);

    Localization::setLanguage("Korean");
    EXPECT_EQ(hidden.plainText(), "상점");
    EXPECT_EQ(Part<Label>(screen, "Given").text(), "Shop");
}

TEST_F(LocalizationTest, CheckFileLogsSuspectRows) {
    WriteAsset(TABLE,
               "KEY,Korean,English,French,Japanese\nA,,\"Yes, go!\", Oui!,はい！\nB,,Stop.,Stop\nC,,Go.,,行く。\n\n");
    std::vector<std::string> lines;
    // The line is only a view, so it is copied. The listener holds a reference to the local list
    // and has to be removed before that goes out of scope.
    const int listener = Log::AddListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Localization::CheckFile();
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, ElementsAre("(count) 3 B,,Stop.,Stop",
                                   "(space) >>> [2] A <<<\n Oui!\n\n>>> [3] B <<<\nStop\n\n>>> [4] C <<<\n\n\n"));
}

TEST_F(LocalizationTest, BuiltInTableFollowsTheDeviceLanguage) {
    // The locale has to be set before instance() makes the table, which picks its language then.
    Application::SetLocale("ko_KR.UTF-8");
    const xLocalizeManager& table = xLocalizeManager::instance();
    EXPECT_EQ(table.GetString("Request Permission"), "권한 요청");
    EXPECT_EQ(table.GetString(SystemLanguage::Swedish, "Request Permission"), "Request Permission");
    EXPECT_EQ(table.GetString(SystemLanguage::Chinese, "Request Permission"), "要求權限");
    EXPECT_EQ(table.GetString("Unknown"), "Unknown");
    EXPECT_THAT(table.GetStrings("Unknown"), ElementsAre("Unknown"));
}

TEST_F(LocalizationTest, EveryTextOfBothTablesHasItsGlyphs) {
    std::vector<std::string> texts;
    for (const auto& data : xLocalizeManager::instance().datas()) {
        texts.insert(texts.end(), data.contents.begin(), data.contents.end());
    }
    for (const auto& [key, cells] : Localization::dictionary()) texts.insert(texts.end(), cells.begin(), cells.end());

    // One label is reused for every text, so the glyphs are checked for the font of the Heading
    // style only.
    Label& label = Part<Label>(SpawnWidgets("children: {Text: {Label: {style: Heading}}}"), "Text");
    for (const std::string& text : texts) {
        label.setText(text);
        EXPECT_FALSE(label.layout().lacksGlyph()) << text;
    }
    // This is a private-use character that a font is not expected to have. It proves that
    // lacksGlyph can answer true, so the loop above does not pass for nothing.
    label.setText("\U0010FFFD");
    EXPECT_TRUE(label.layout().lacksGlyph());
}

}  // namespace
}  // namespace vantrel
