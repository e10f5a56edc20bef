/*
 * Tests how a failed start is told to the player: the wording and its language, the shortening of
 * paths for the screen, and which exceptions count as such a failure. A StartFailure is made from
 * a reason, a path, an error code and a folder, and is put into words when asked, in the language
 * of that moment. text() gives the paths whole, screenText() cuts long ones, and what() is the
 * log's text. The language is shared by the whole process, so the fixture clears it around each
 * test.
 */
#include "app/StartFailure.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <new>

#include "desktop/drawing/GlContext.h"
#include "engine/host/Application.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/UI_Popup.h"

namespace vantrel {
namespace {

using Reason = StartFailure::Reason;

class StartFailureTest : public testing::Test {
protected:
    StartFailureTest() { Localization::Forget(); }
    // The locale is cleared too, so that the last one set by TheLanguageFollowsTheSystem does not
    // reach later tests.
    ~StartFailureTest() override {
        Localization::Forget();
        Application::SetLocale("");
    }
};

// One stop for each reason in the table of titles below, with the details that its text needs.
// Only MissingSaveFolder uses the last argument, and its error code is empty.
const StartFailure EVERY_STOP[] = {
    StartFailure(Reason::AlreadyRunning, "/home/rider/.local/share/vantrel"),
    StartFailure(Reason::NoHomeFolder),
    StartFailure(Reason::UnusableDataFolder, "/media/disk/vantrel", {EROFS, std::generic_category()}),
    StartFailure(Reason::UnreadableSave, "/data/BrenthPlayerPrefs.dat", {EISDIR, std::generic_category()}),
    StartFailure(Reason::MissingSaveFolder, "/data/BrenthPlayerPrefs.dat", {}, "/media/usb/Vantrel"),
    StartFailure(Reason::OutOfMemory),
    StartFailure(Reason::NoDisplay),
    StartFailure(Reason::NoOpenGl),
};

TEST_F(StartFailureTest, EveryStopIsToldInEachOfTheTablesLanguages) {
    // A row or a cell that is missing reads as the English key.
    const auto englishOf = [](const StartFailure& stop) { return stop.title() + stop.text(); };
    std::vector<std::string> english;
    // Gathered before the loop changes the language; the same calls then give the translation to
    // compare.
    for (const StartFailure& stop : EVERY_STOP) english.push_back(englishOf(stop));
    // A fixed count, so an empty or shortened table cannot pass by giving the loop less to do.
    EXPECT_EQ(Localization::knownLanguages().size(), 14);
    for (const std::string& language : Localization::knownLanguages()) {
        if (language == "English") continue;
        Localization::setLanguage(language);
        EXPECT_NE(Localization::Get("QUIT"), "QUIT") << language;
        for (std::size_t i = 0; i < std::size(EVERY_STOP); ++i) {
            const StartFailure& stop = EVERY_STOP[i];
            SCOPED_TRACE(language + ": " + stop.what());
            const std::string text = stop.text();
            EXPECT_NE(englishOf(stop), english[i]);
            // None of the paths above holds a brace, so one in the text is a placeholder left
            // over.
            EXPECT_EQ(text.find('{'), std::string::npos) << "every placeholder is filled";
            // An empty string is found at 0, so this check and the next bear only on stops that
            // have a path or a folder.
            EXPECT_NE(text.find(stop.path()), std::string::npos);
            EXPECT_NE(text.find(stop.folder()), std::string::npos);
            EXPECT_NE(text.find('\n'), std::string::npos) << "what to do has a line of its own";
        }
    }
}

TEST_F(StartFailureTest, OnlyTheStopsOfTheStartAreTitledCannotStart) {
    // AlreadyRunning has a title of its own, and OutOfMemory takes the popup's default one.
    const std::pair<Reason, std::string> cases[] = {
        {Reason::AlreadyRunning, "Vantrel is already running"},
        {Reason::NoHomeFolder, "Vantrel cannot start"},
        {Reason::UnusableDataFolder, "Vantrel cannot start"},
        {Reason::UnreadableSave, "Vantrel cannot start"},
        {Reason::MissingSaveFolder, "Vantrel cannot start"},
        {Reason::OutOfMemory, UI_Popup::DEFAULT_TITLE},
        {Reason::NoDisplay, "Vantrel cannot start"},
        {Reason::NoOpenGl, "Vantrel cannot start"},
    };
    Localization::setLanguage("English");
    for (const auto& [reason, title] : cases) EXPECT_EQ(StartFailure(reason).title(), title);
}

TEST_F(StartFailureTest, TheLanguageFollowsTheSystem) {
    // One object serves all the locales, which works because text() looks up the language at each
    // call.
    const StartFailure stop(Reason::UnreadableSave, "/data/BrenthPlayerPrefs.dat", {EISDIR, std::generic_category()});
    // zh_CN gives simplified and a bare zh traditional Chinese. Swedish and the C locale fall back
    // to English.
    const std::pair<const char*, std::string> cases[] = {
        {"ko_KR.UTF-8",
         "Vantrel이 /data/BrenthPlayerPrefs.dat 파일을 읽을 수 없습니다.\n이유: 그 자리에 폴더가 있습니다. 그 폴더를"},
        {"de_DE.UTF-8", "Vantrel kann /data/BrenthPlayerPrefs.dat nicht lesen: "},
        {"zh_CN.UTF-8", "Vantrel 无法读取 /data/BrenthPlayerPrefs.dat："},
        {"zh", "Vantrel 無法讀取 /data/BrenthPlayerPrefs.dat："},
        {"sv_SE.UTF-8",
         "Vantrel cannot read /data/BrenthPlayerPrefs.dat: a folder is in its place. Move that folder somewhere "
         "else.\n"},
        {"C", "Vantrel cannot read /data/BrenthPlayerPrefs.dat: a folder is in its place. Move that folder somewhere"},
    };
    for (const auto& [locale, beginning] : cases) {
        Application::SetLocale(locale);
        UseSystemLanguage();
        EXPECT_TRUE(stop.text().starts_with(beginning)) << locale << ": " << stop.text();
    }
}

TEST_F(StartFailureTest, ALinkedSavesPathsAreShortenedOnTheScreenAndWrittenOutWholeOnStandardError) {
    // 231 bytes, long enough to be cut on the screen, while the shorter link stays whole.
    const std::string deep = "/media/rider/USB DRIVE/" + std::string(200, 'x') + "/Vantrel";
    // The line break in the link is a real one; the text shows it as a backslash and an n, so the
    // path stays on one line.
    const StartFailure stop(Reason::MissingSaveFolder, "/home/rider/data\n/BrenthPlayerPrefs.dat", {}, deep);
    Localization::setLanguage("English");
    EXPECT_EQ(stop.text(),
              "Your progress is kept in the folder " + deep +
                  ", through the link /home/rider/data\\n/BrenthPlayerPrefs.dat, but that folder isn't there.\n"
                  "Nothing has been changed.\n"
                  "Connect the drive or the folder, or mend the link, and start the game again.");
    const std::string shown = stop.screenText();
    EXPECT_THAT(shown, testing::HasSubstr("folder /media/rider/USB DRIVE/xxx"));
    EXPECT_THAT(shown, testing::HasSubstr("\u2026"));
    EXPECT_THAT(shown, testing::HasSubstr("xxx/Vantrel, through the link /home/rider/data\\n/BrenthPlayerPrefs.dat,"));
    // Sizes are in bytes, and the ellipsis alone takes three.
    EXPECT_LT(shown.size(), stop.text().size() - 100);
}

TEST_F(StartFailureTest, OnlyTheStopsOfAStartAreTold) {
    // Wraps the exception without a throw in the test. The result is empty for an error that is no
    // stop of the start.
    const auto stopOf = [](auto error) { return StartFailure::Of(std::make_exception_ptr(error)); };
    const auto unreadable =
        stopOf(Brenth::UnreadableSaveFile("/data/BrenthPlayerPrefs.dat.bak", {EACCES, std::generic_category()}));
    // ASSERT, not EXPECT: an empty result must end the test before it is dereferenced.
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->reason(), Reason::UnreadableSave);
    EXPECT_EQ(unreadable->path(), "/data/BrenthPlayerPrefs.dat.bak");
    const auto missing = stopOf(Brenth::MissingSaveFolder("/data/BrenthPlayerPrefs.dat", "/media/usb/Vantrel"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->reason(), Reason::MissingSaveFolder);
    EXPECT_EQ(missing->path(), "/data/BrenthPlayerPrefs.dat");
    EXPECT_EQ(missing->folder(), "/media/usb/Vantrel");
    EXPECT_EQ(stopOf(std::bad_alloc())->reason(), Reason::OutOfMemory);
    // std::thread reports the first of these when the system cannot start another thread; both are
    // told as a lack of memory.
    for (const std::errc lack : {std::errc::resource_unavailable_try_again, std::errc::not_enough_memory}) {
        EXPECT_EQ(stopOf(std::system_error(std::make_error_code(lack), "cannot start a thread"))->reason(),
                  Reason::OutOfMemory);
    }
    EXPECT_FALSE(stopOf(std::system_error(std::make_error_code(std::errc::invalid_argument))));
    EXPECT_EQ(stopOf(StartFailure(Reason::NoHomeFolder))->reason(), Reason::NoHomeFolder);
    // The type decides, not the wording: this message about a shader is no stop, while the
    // DisplayError below is one.
    EXPECT_FALSE(stopOf(std::runtime_error("The graphics driver refused one of the game's shaders.")));
    EXPECT_EQ(stopOf(DisplayError(DisplayError::Lack::Display, "no X11"))->reason(), Reason::NoDisplay);
    EXPECT_EQ(stopOf(DisplayError(DisplayError::Lack::OpenGl, "a shader was refused"))->reason(), Reason::NoOpenGl);
}

TEST_F(StartFailureTest, APathIsWrittenOutWholeOnStandardErrorAndShortenedOnTheScreen) {
    Localization::setLanguage("English");
    const StartFailure stop(Reason::UnusableDataFolder, "/home/rider/new\nline\xff", {ENOENT, std::generic_category()});
    EXPECT_TRUE(stop.text().starts_with("Vantrel cannot keep your progress in /home/rider/new\\nline\\xff: a folder"))
        << stop.text();
    // The path is short, so nothing is cut; the escapes for the line break and for the byte that
    // is not UTF-8 remain.
    EXPECT_EQ(stop.screenText(), stop.text());
    EXPECT_TRUE(
        std::string(stop.what()).starts_with("Vantrel cannot keep your progress in /home/rider/new\\nline\\xff: "))
        << "the log's text is written out too";

    // With the slash 4081 bytes: text() must keep them all, while screenText() keeps both ends and
    // the advice after the path, in under 300 bytes.
    const std::string longest(4080, 'd');
    const StartFailure tooLong(Reason::UnusableDataFolder, "/" + longest, {ENAMETOOLONG, std::generic_category()});
    EXPECT_NE(tooLong.text().find(longest), std::string::npos);
    EXPECT_EQ(tooLong.screenText().find(longest), std::string::npos);
    EXPECT_NE(tooLong.screenText().find("d\u2026d"), std::string::npos);
    EXPECT_NE(tooLong.screenText().find("d: its name is too long for the system. Choose a shorter --data-dir."),
              std::string::npos)
        << tooLong.screenText();
    EXPECT_LT(tooLong.screenText().size(), 300);
}

}  // namespace
}  // namespace vantrel
