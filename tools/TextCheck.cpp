/*
 * Checks the string table and the keys that templates and game tables look up in it. `CheckTable`
 * reads the CSV file itself, row by row, and then listens to the localization's own check for
 * faulty spaces; `CheckLabels` and `CheckGameTables` ask the loaded dictionary instead. All
 * findings go as sentences into the caller's set, so the same finding made twice is listed once.
 */
#include "TextCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

#include "data/GameData.h"
#include "desktop/services/LocalGameService.h"
#include "engine/assets/Resources.h"
#include "engine/host/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/Localization.h"

namespace vantrel {

namespace {

const std::string TABLE_FILE = std::string(Localization::ASSET_PATH) + ".csv";
// Cell 0 of a row is the key, so the language with index i has cell i + 1.
constexpr std::size_t ENGLISH_CELL = Localization::DEFAULT_LANGUAGE_INDEX + 1;

/// The placeholders and the markup of a text, which a translation may put in any order.
std::multiset<std::string> Marks(const std::string& text) {
    // Matches {0}, [b], [/b] and colours such as [FF8800]. The multiset ignores order but keeps
    // count, so a text with {0} twice differs from one that has it once.
    static const std::regex MARK(R"(\{[^}]*\}|\[/?b\]|\[[0-9A-Fa-f]{6}\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), MARK), std::sregex_token_iterator()};
}

}  // namespace

void TextCheck::CheckTable() {
    // A real label is needed because glyphs are looked up when a text is laid out.
    GameObject& sample = Instantiate(*Resources::LoadTemplate("Kit/Body Text"));
    const std::string text = Resources::ReadFile(TABLE_FILE).value_or("");
    CsvReader reader(text);
    std::set<std::string> keys;
    while (const auto row = reader.ReadRow()) {
        // Must come before `front()`, which needs at least one cell.
        if (row->empty()) continue;
        // A repeated row is reported and its cells are still checked.
        if (!keys.insert(row->front()).second) Report(row->front(), "the key is repeated");
        CheckRow(*row, *sample.GetComponent<Label>());
    }
    CheckLeadingSpaces();
}

void TextCheck::CheckRow(const std::vector<std::string>& row, Label& sample) {
    const std::string& key = row.front();
    const std::vector<std::string>& languages = Localization::knownLanguages();
    // With 10 languages a row may have 11 cells. A longer one gets this report alone, as its cells
    // can't be matched to languages.
    if (row.size() > languages.size() + 1) return Report(key, "there are more cells than languages");

    // Where the row ends before the English cell, the key itself serves as the English text.
    const auto englishMarks = Marks(ENGLISH_CELL < row.size() ? row[ENGLISH_CELL] : key);
    std::vector<std::string> missing;
    for (std::size_t cell = 1; cell <= languages.size(); ++cell) {
        const std::string& language = languages[cell - 1];
        // A short row and an empty cell count alike as missing, and all such languages share one
        // report at the end.
        if (cell >= row.size() || row[cell].empty()) {
            missing.push_back(language);
            continue;
        }
        if (Marks(row[cell]) != englishMarks) {
            Report(key, fmt::format("{} has {} where English has {}", language, Marks(row[cell]), englishMarks));
        }
        sample.setText(row[cell]);
        if (sample.layout().lacksGlyph()) Report(key, language + " has a character that no font has");
    }
    if (!missing.empty()) Report(key, fmt::format("there is no text in {}", fmt::join(missing, ", ")));
}

/// The table's own check also reports differing punctuation, which is no fault: Thai ends a sentence without any.
void TextCheck::CheckLeadingSpaces() {
    // Each mark in a report becomes one problem, which runs up to the next blank line. If there is
    // none, `npos - at` is larger than what is left, and `substr` takes the rest.
    const int listener = Log::AddListener([&](Log::Level, std::string_view report) {
        constexpr std::string_view MARK = "(space) >>>";
        for (std::size_t at = report.find(MARK); at != report.npos; at = report.find(MARK, at + 1)) {
            _problems.insert(fmt::format("{}: {}", TABLE_FILE, report.substr(at, report.find("\n\n", at) - at)));
        }
    });
    Log::SetLevel(Log::Level::Warning);
    Localization::CheckFile();
    // The listener refers to this object, so it must not stay registered after the call.
    Log::RemoveListener(listener);
}

void TextCheck::CheckLabels(const GameObject& tree, const std::string& path) {
    for (const Label* label : tree.GetComponentsInChildren<Label>()) RequireRow(label->key(), path + ".yaml");
    for (const std::string& language : Localization::knownLanguages()) {
        // The language is global, so after the loop the last known one stays set.
        Localization::setLanguage(language);
        for (const std::string& misfit : WidgetInspector::MisfitTranslations(tree)) {
            _problems.insert(fmt::format("{}.yaml: the {} text does not fit: {}", path, language, misfit));
        }
    }
}

// Each table is read for the field that holds its key; the second argument names the kind of user
// in the message.
void TextCheck::CheckGameTables() {
    const GameData& data = GameData::instance();
    for (const auto& event : data.eventDatas) RequireRow(event.title, "An event");
    for (const auto& box : data.upgradePieceDatas) RequireRow(box.name, "A box of pieces");
    for (const auto& engineOil : data.engineOilDatas) RequireRow(engineOil.name, "An engine oil");
    for (const auto& tire : data.tireDatas) RequireRow(tire.name, "A tire");
    for (const auto& suit : data.suitDatas) RequireRow(suit.contents1, "A suit");
    for (const auto& helmet : data.helmetDatas) RequireRow(helmet.contents1, "A helmet");

    const auto& listing = *Resources::Load<GameServiceListing>(GameServiceListing::ASSET_PATH);
    for (const auto& leaderboard : listing.leaderboards) RequireRow(leaderboard.title, "A leaderboard");
    for (const auto& achievement : listing.achievements) RequireRow(achievement.title, "An achievement");
}

void TextCheck::RequireRow(const std::string& key, const std::string& user) {
    // An empty key means that there is no text to look up, so it is no problem.
    if (key.empty() || Localization::dictionary().contains(key)) return;
    _problems.insert(fmt::format("{}: the string table has no row '{}'", user, key));
}

void TextCheck::Report(const std::string& key, const std::string& problem) {
    _problems.insert(fmt::format("{}: '{}': {}", TABLE_FILE, key, problem));
}

}  // namespace vantrel
