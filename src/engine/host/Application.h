#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

/// The platform's list of languages, in its order.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

/// What the game knows of the process that it runs in. The front end sets it before the first frame.
namespace Application {

inline constexpr const char* productName = "Vantrel";

/// The folder of the save file, without a trailing "/".
const std::string& persistentDataPath();
void setPersistentDataPath(std::string folder);
/// The folder of the pictures that all applications share, without a trailing "/".
const std::string& picturesPath();
void setPicturesPath(std::string folder);

SystemLanguage systemLanguage();
/// The language whose texts the game shows for the system's: a Chinese with no script given reads the traditional
/// ones, as the built-in start-up texts do.
SystemLanguage textLanguage();
/// Takes the locale in effect, such as "ko_KR.UTF-8", and the desktop's list of preferred languages, such as
/// "fr_CA:fr:en", whose first entry that the game is written in comes first unless the locale is the plain C one.
/// Letters' case counts for nothing; Chinese of Taiwan, Hong Kong, Macau or the traditional script is traditional.
void SetLocale(const std::string& locale, std::string_view languages = {});

/// Asks the front end to end the run after this frame.
void Quit();
/// The player asks to end the game, as by closing the window. The game may first have something to tell the player,
/// and then calls `Quit`; with nothing set by `SetQuitAsked`, the run ends after this frame.
void AskToQuit();
/// What the game does when the player asks to end it. Empty for nothing but `Quit`.
void SetQuitAsked(std::function<void()> listener);
bool isQuitRequested();
/// Forgets the request, for another run in the same process.
void ForgetQuit();

}  // namespace Application

}  // namespace vantrel
