/*
 * Keeps the process-wide settings that the host supplies and the game reads: folders, language and
 * the wish to quit. SetLocale turns the desktop's locale strings into a SystemLanguage, going
 * through LanguageOf and, for Chinese, ChineseOf. Quitting is only a flag that others poll. The
 * state is plain variables without locks, so calls from several threads would need their own
 * ordering.
 */
#include "engine/host/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace vantrel::Application {

namespace {

/// In the order of `SystemLanguage`.
constexpr std::array<std::string_view, 40> LANGUAGE_CODES = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

std::string dataFolder;
SystemLanguage language = SystemLanguage::English;
std::string picturesFolder = "/storage/emulated/0/DCIM";
bool quitRequested = false;
std::function<void()> quitAsked;

/// The languages that the game's texts are written in.
constexpr std::array WRITTEN_IN = {SystemLanguage::English,
                                   SystemLanguage::Korean,
                                   SystemLanguage::Chinese,
                                   SystemLanguage::ChineseSimplified,
                                   SystemLanguage::ChineseTraditional,
                                   SystemLanguage::French,
                                   SystemLanguage::German,
                                   SystemLanguage::Indonesian,
                                   SystemLanguage::Italian,
                                   SystemLanguage::Japanese,
                                   SystemLanguage::Portuguese,
                                   SystemLanguage::Russian,
                                   SystemLanguage::Spanish,
                                   SystemLanguage::Thai,
                                   SystemLanguage::Vietnamese};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The cast to unsigned char matters, as tolower is undefined for negative values, which bytes
    // beyond ASCII can be.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

/// Traditional where the script or the region says so, simplified for any other region, and a Chinese with no
/// script where neither is given.
SystemLanguage ChineseOf(std::string_view rest) {
    // Drops the encoding and modifier, so "_tw.utf-8" leaves "_tw". The text must already be in
    // lower case.
    const std::string_view subtags = rest.substr(0, rest.find_first_of(".@"));
    bool hasSubtag = false;
    for (std::size_t at = 0; at < subtags.size();) {
        // Where no separator follows, the search result is huge and the minimum turns it into the
        // end of the text.
        const std::size_t end = std::min(subtags.find_first_of("_-", at), subtags.size());
        const std::string_view subtag = subtags.substr(at, end - at);
        at = end + 1;
        // The rest starts with its separator, which yields an empty first piece.
        if (subtag.empty()) continue;
        hasSubtag = true;
        // The first deciding subtag wins: "zh-hans-hk" is simplified although Hong Kong alone
        // would mean traditional.
        if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo")
            return SystemLanguage::ChineseTraditional;
        if (subtag == "hans") return SystemLanguage::ChineseSimplified;
    }
    return hasSubtag ? SystemLanguage::ChineseSimplified : SystemLanguage::Chinese;
}

// Reads names such as "de_AT.UTF-8": lowered and cut at the first separator this leaves "de",
// found at index 15 of the table, which is cast to the enumerator with that value. The table and
// the enumeration must therefore keep the same order.
SystemLanguage LanguageOf(std::string_view name) {
    const std::string locale = Lowered(name);
    const std::size_t codeEnd = std::min(locale.find_first_of("_-.@"), locale.size());
    const std::string_view code = std::string_view(locale).substr(0, codeEnd);
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::English;
    // Both written forms of Norwegian have codes of their own, while the table knows only "no".
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    // Handled before the table, whose "zh" entry could not tell the scripts apart.
    if (code == "zh") return ChineseOf(std::string_view(locale).substr(codeEnd));

    const auto found = std::ranges::find(LANGUAGE_CODES, code);
    return found == LANGUAGE_CODES.end() ? SystemLanguage::Unknown
                                         : static_cast<SystemLanguage>(found - LANGUAGE_CODES.begin());
}

bool IsPlainC(std::string_view locale) {
    // "C.UTF-8" counts as plain C too, and so does an empty locale.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

}  // namespace

const std::string& persistentDataPath() {
    return dataFolder;
}

void setPersistentDataPath(std::string folder) {
    dataFolder = std::move(folder);
}

const std::string& picturesPath() {
    return picturesFolder;
}

void setPicturesPath(std::string folder) {
    picturesFolder = std::move(folder);
}

SystemLanguage systemLanguage() {
    return language;
}

SystemLanguage textLanguage() {
    // Texts need a definite script, so Chinese without one is shown as traditional; other
    // languages pass unchanged, even those without texts.
    return language == SystemLanguage::Chinese ? SystemLanguage::ChineseTraditional : language;
}

void SetLocale(const std::string& locale, std::string_view languages) {
    // As the desktop's own programs do, the list of languages counts for nothing in the plain C locale.
    if (!IsPlainC(locale)) {
        // Walks a list separated by colons, most wanted first. For "sv:de" Swedish is passed over,
        // as no texts exist in it, and German is taken.
        for (std::size_t at = 0; at < languages.size();) {
            const std::size_t end = std::min(languages.find(':', at), languages.size());
            const std::string_view entry = languages.substr(at, end - at);
            at = end + 1;
            if (entry.empty()) continue;
            const SystemLanguage preferred = LanguageOf(entry);
            if (std::ranges::find(WRITTEN_IN, preferred) == WRITTEN_IN.end()) continue;
            language = preferred;
            return;
        }
    }
    // Reached when the list is skipped or offers nothing usable. The locale's language is taken
    // even if no texts exist in it, and may be Unknown.
    language = LanguageOf(locale);
}

void Quit() {
    quitRequested = true;
}

void AskToQuit() {
    // A listener takes the place of quitting: the application goes on unless something then calls
    // Quit.
    quitAsked ? quitAsked() : Quit();
}

void SetQuitAsked(std::function<void()> listener) {
    // An empty function removes the listener, and AskToQuit quits directly again.
    quitAsked = std::move(listener);
}

bool isQuitRequested() {
    return quitRequested;
}

void ForgetQuit() {
    // The flag stays set until this is called, so a request that was turned down or dealt with has
    // to be cleared here.
    quitRequested = false;
}

}  // namespace vantrel::Application
