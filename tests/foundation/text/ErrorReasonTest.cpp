#include "foundation/text/ErrorReason.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>

#include "foundation/storage/WholeFile.h"
#include "foundation/text/Localization.h"

namespace vantrel {
namespace {

class ErrorReasonTest : public testing::Test {
protected:
    ErrorReasonTest() { Localization::Forget(); }
    ~ErrorReasonTest() override { Localization::Forget(); }
};

std::error_code SystemError(int number) {
    return {number, std::generic_category()};
}

TEST_F(ErrorReasonTest, TheCommonErrorsAreToldInThePlayersLanguage) {
    const std::pair<std::error_code, std::string> cases[] = {
        {SystemError(ENOSPC), "디스크가 가득 찼습니다. 공간을 확보해 주세요"},
        {SystemError(EDQUOT), "디스크가 가득 찼습니다. 공간을 확보해 주세요"},
        {std::error_code(EACCES, std::system_category()),
         "게임에 파일이나 폴더를 사용할 권한이 없습니다. 소유자와 권한을 확인해 주세요"},
        {SystemError(EPERM), "게임에 파일이나 폴더를 사용할 권한이 없습니다. 소유자와 권한을 확인해 주세요"},
        {SystemError(EROFS), "디스크가 읽기 전용입니다"},
        {SystemError(EFBIG), "파일이 시스템에서 허용하는 크기보다 커집니다"},
        {SystemError(EIO), "디스크에서 입출력 오류가 발생했습니다. 디스크를 확인해 주세요"},
        {SystemError(EISDIR), "그 자리에 폴더가 있습니다"},
        {SystemError(ELOOP), "링크가 고리처럼 서로를 가리킵니다"},
        {SystemError(ENOTDIR), "폴더가 있어야 할 자리에 파일이 있습니다"},
        {WholeFile::Fault::NotARegularFile, "일반 파일이 아닙니다"},
    };
    Localization::setLanguage("Korean");
    for (const auto& [error, reason] : cases) EXPECT_EQ(ErrorReason(error), reason) << error.message();

    Localization::setLanguage("English");
    EXPECT_EQ(ErrorReason(SystemError(ENOSPC)), "the disk is full. Free some space on it");

    // After the colon, the reason is a whole sentence, which German begins with a capital.
    Localization::setLanguage("German");
    EXPECT_EQ(ErrorReason(SystemError(ENOSPC)), "Der Datenträger ist voll. Gib etwas Speicherplatz frei");
    for (const auto& told : cases) {
        const std::string reason = ErrorReason(told.first);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reason.front()))) << reason;
    }
}

TEST_F(ErrorReasonTest, AnyOtherErrorKeepsTheSystemsText) {
    Localization::setLanguage("Korean");
    for (const std::error_code error :
         {SystemError(ENOENT), SystemError(EBUSY), std::make_error_code(std::io_errc::stream)}) {
        EXPECT_EQ(ErrorReason(error), error.message());
    }
}

}  // namespace
}  // namespace vantrel
