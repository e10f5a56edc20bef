#include "engine/host/Application.h"

#include <algorithm>
#include <array>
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

SystemLanguage LanguageOf(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
    if (locale.starts_with("zh_")) return SystemLanguage::ChineseSimplified;

    const auto found = std::ranges::find(LANGUAGE_CODES, code);
    return found == LANGUAGE_CODES.end() ? SystemLanguage::Unknown
                                         : static_cast<SystemLanguage>(found - LANGUAGE_CODES.begin());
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

void SetLocale(const std::string& locale) {
    language = LanguageOf(locale);
}

void Quit() {
    quitRequested = true;
}

void AskToQuit() {
    quitAsked ? quitAsked() : Quit();
}

void SetQuitAsked(std::function<void()> listener) {
    quitAsked = std::move(listener);
}

bool isQuitRequested() {
    return quitRequested;
}

void ForgetQuit() {
    quitRequested = false;
}

}  // namespace vantrel::Application
