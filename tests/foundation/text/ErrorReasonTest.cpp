/*
 * Checks the sentence that a player gets for an error code: what is wrong and, for the known
 * errors, what to do about it. One table pairs error codes with their Korean reasons. The first
 * test compares them word for word, and the second walks the same codes through every known
 * language to catch texts that fell back to English or to the system's message. Errors outside the
 * table are expected to be named, by their symbol or by their category and number. The language is
 * shared static state, so each test sets it before it asks for a reason.
 */
#include "foundation/text/ErrorReason.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <map>

#include "foundation/storage/WholeFile.h"
#include "foundation/text/Localization.h"

namespace vantrel {
namespace {

// Forgetting before and after each test keeps the language chosen in one from reaching the next,
// or tests of other fixtures.
class ErrorReasonTest : public testing::Test {
protected:
    ErrorReasonTest() { Localization::Forget(); }
    ~ErrorReasonTest() override { Localization::Forget(); }
};

// Makes a code in the generic category, whose values are errno numbers. The table also has EACCES
// in the system category, so a reason must not depend on which of the two categories the error
// came in.
std::error_code SystemError(int number) {
    return {number, std::generic_category()};
}

/// Every error that a save or a start can meet on a desktop, with its reason in Korean.
const std::pair<std::error_code, const char*> TOLD[] = {
    {SystemError(ENOSPC), "디스크가 가득 찼습니다. 공간을 확보해 주세요"},
    {SystemError(EDQUOT), "디스크가 가득 찼습니다. 공간을 확보해 주세요"},
    {std::error_code(EACCES, std::system_category()),
     "게임에 파일이나 폴더를 사용할 권한이 없습니다. 소유자와 권한을 확인해 주세요"},
    {SystemError(EPERM), "게임에 파일이나 폴더를 사용할 권한이 없습니다. 소유자와 권한을 확인해 주세요"},
    {SystemError(EROFS), "디스크가 읽기 전용입니다. 쓸 수 있게 해 주세요"},
    {SystemError(EFBIG), "파일이 시스템에서 허용하는 크기보다 커집니다. 파일 크기 제한을 늘려 주세요"},
    {SystemError(EIO), "디스크에서 입출력 오류가 발생했습니다. 디스크를 확인해 주세요"},
    {SystemError(EISDIR), "그 자리에 폴더가 있습니다. 그 폴더를 다른 곳으로 옮겨 주세요"},
    {SystemError(ELOOP), "링크가 고리처럼 서로를 가리킵니다. 링크가 파일이나 폴더를 가리키도록 고쳐 주세요"},
    {SystemError(ENOTDIR), "폴더가 있어야 할 자리에 파일이 있습니다. 그 파일을 다른 곳으로 옮겨 주세요"},
    {WholeFile::Fault::NotARegularFile, "일반 파일이 아닙니다. 다른 곳으로 옮겨 주세요"},
    {WholeFile::Fault::TooLarge, "저장 파일이라기에는 너무 큽니다. 다른 곳으로 옮겨 주세요"},
    {SystemError(EEXIST), "그 자리에 이미 다른 것이 있습니다. 그것을 다른 곳으로 옮겨 주세요"},
    {SystemError(ENOENT), "경로에 있는 폴더가 없습니다. 그 폴더가 있는 드라이브를 연결하거나 폴더를 만들어 주세요"},
    {SystemError(ENAMETOOLONG), "이름이 시스템에서 허용하기에 너무 깁니다. 더 짧은 --data-dir을 지정해 주세요"},
    {SystemError(EBUSY), "다른 프로그램이 사용하고 있습니다. 그 프로그램을 닫아 주세요"},
    {SystemError(ETXTBSY), "다른 프로그램이 사용하고 있습니다. 그 프로그램을 닫아 주세요"},
    {SystemError(EMFILE), "게임이 너무 많은 파일을 열어 두었습니다. 게임을 다시 시작해 주세요"},
    {SystemError(ENFILE), "시스템에 열린 파일이 너무 많습니다. 다른 프로그램을 몇 개 닫아 주세요"},
    {SystemError(ENOMEM), "메모리가 부족합니다. 다른 프로그램을 몇 개 닫아 주세요"},
    {SystemError(ENXIO), "그것이 있는 드라이브나 장치가 없습니다. 다시 연결해 주세요"},
    {SystemError(ENODEV), "그것이 있는 드라이브나 장치가 없습니다. 다시 연결해 주세요"},
    {SystemError(ESTALE),
     "그것이 있는 네트워크 드라이브나 이동식 드라이브와의 연결이 끊어졌습니다. 다시 연결해 주세요"},
    {SystemError(ETIMEDOUT),
     "그것이 있는 네트워크 드라이브나 이동식 드라이브와의 연결이 끊어졌습니다. 다시 연결해 주세요"},
    {SystemError(ENOTCONN),
     "그것이 있는 네트워크 드라이브나 이동식 드라이브와의 연결이 끊어졌습니다. 다시 연결해 주세요"},
};

TEST_F(ErrorReasonTest, EachErrorIsToldWithWhatToDo) {
    Localization::setLanguage("Korean");
    for (const auto& [error, reason] : TOLD) EXPECT_EQ(ErrorReason(error), reason) << error.message();

    Localization::setLanguage("English");
    // English reasons begin in lower case and have no final full stop, as they are set into a
    // longer sentence.
    EXPECT_EQ(ErrorReason(SystemError(ENOSPC)), "the disk is full. Free some space on it");
    EXPECT_EQ(ErrorReason(SystemError(ENAMETOOLONG)),
              "its name is too long for the system. Choose a shorter --data-dir");
    EXPECT_EQ(ErrorReason(SystemError(EBUSY)), "another program is using it. Close that program");
}

TEST_F(ErrorReasonTest, EveryReasonIsInEveryLanguageOfTheTable) {
    // Neither error is in TOLD, so both take the way of naming the error. One is generic and the
    // other of the system category, to cover both here too.
    const std::error_code others[] = {SystemError(EXDEV), std::error_code(ECONNRESET, std::system_category())};
    const std::map<std::string, std::string> named = {{"Korean", "시스템이 EXDEV 오류를 보고했습니다"},
                                                      {"English", "the system reports the error EXDEV"},
                                                      {"German", "Das System meldet den Fehler EXDEV"}};
    // The English reasons have to be collected before the loop changes the language, because
    // ErrorReason answers in the current one.
    std::map<std::error_code, std::string> english;
    Localization::setLanguage("English");
    for (const auto& told : TOLD) english[told.first] = ErrorReason(told.first);
    // The fixed count keeps the loop from passing with few or no languages when the table fails to
    // load. It has to change when a language is added.
    ASSERT_EQ(Localization::knownLanguages().size(), 14);
    for (const std::string& language : Localization::knownLanguages()) {
        SCOPED_TRACE(language);
        Localization::setLanguage(language);
        for (const auto& told : TOLD) {
            const std::error_code error = told.first;
            const std::string reason = ErrorReason(error);
            EXPECT_NE(reason, error.message()) << "never the system's English";
            // A reason equal to the English one means that the translation is absent and the
            // fallback was used.
            if (language != "English") EXPECT_NE(reason, english[error]) << error.message();
            // After a colon, the reason is a whole sentence, which German begins with a capital.
            const bool isCapital = std::isupper(static_cast<unsigned char>(reason.front()));
            // isupper sees one byte and needs it as an unsigned value, since a negative one is
            // undefined. In the C locale the first byte of a letter such as Ü is not upper case,
            // so a German reason beginning with one would fail here.
            if (language == "German") EXPECT_TRUE(isCapital) << reason;
            if (language == "English") EXPECT_FALSE(isCapital) << reason;
        }
        // Any other error is named, in a sentence of the same language.
        for (const std::error_code error : others) {
            const std::string reason = ErrorReason(error);
            EXPECT_NE(reason.find(error.value() == EXDEV ? "EXDEV" : "ECONNRESET"), std::string::npos) << reason;
            EXPECT_EQ(reason.find(error.message()), std::string::npos) << reason;
            // A brace still in the text would be a placeholder that did not get the error's name.
            EXPECT_EQ(reason.find('{'), std::string::npos) << reason;
        }
        // The exact sentence is pinned for three languages; the others are held to the general
        // rules above.
        if (named.contains(language)) EXPECT_EQ(ErrorReason(others[0]), named.at(language));
    }
}

// The iostream category has no errno symbol to show, so the category's name and the value stand in
// its place: io_errc::stream is "iostream" and 1.
TEST_F(ErrorReasonTest, AnErrorOfAnotherKindIsNamedByItsKindAndNumber) {
    Localization::setLanguage("English");
    EXPECT_EQ(ErrorReason(std::make_error_code(std::io_errc::stream)), "the system reports the error iostream 1");
}

}  // namespace
}  // namespace vantrel
