#include "foundation/text/PathText.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(PathTextTest, EscapesWhatWouldBreakOrGarbleTheSentence) {
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"/home/mina/.local/share/vantrel", "/home/mina/.local/share/vantrel"},
        {"/home/mina/Spiele/Überholen/진행", "/home/mina/Spiele/Überholen/진행"},
        {"/tmp/two\nlines", "/tmp/two\\nlines"},
        {"/tmp/tab\there\r", "/tmp/tab\\there\\r"},
        {"/tmp/\x1b[31mred", "/tmp/\\x1b[31mred"},
        {"/tmp/latin1-\xe9t\xe9", "/tmp/latin1-\\xe9t\\xe9"},
        {"/tmp/\xff\xfe", "/tmp/\\xff\\xfe"},
        {"/tmp/cut-\xec\xa7", "/tmp/cut-\\xec\\xa7"},            // a sequence that the name ends inside
        {"/tmp/overlong-\xc0\xaf", "/tmp/overlong-\\xc0\\xaf"},  // a slash spelt in two bytes
        {"/tmp/surrogate-\xed\xa0\x80", "/tmp/surrogate-\\xed\\xa0\\x80"},
        {"C:\\odd\\name", "C:\\odd\\name"},
        {"/tmp/c1-\u0085next\u009b", "/tmp/c1-\\u0085next\\u009b"},
        {"/tmp/line\u2028paragraph\u2029", "/tmp/line\\u2028paragraph\\u2029"},
        {"/tmp/\u202egnp.exe", "/tmp/\\u202egnp.exe"},  // would read backwards in a terminal
        {"/tmp/\u200e\u200f\u202a\u202d\u2066\u2069", "/tmp/\\u200e\\u200f\\u202a\\u202d\\u2066\\u2069"},
        {"/tmp/not-\u00a0\u2027\u202f\u2065", "/tmp/not-\u00a0\u2027\u202f\u2065"},  // their neighbours stay
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(PathText::Escaped(path), shown) << path;
}

TEST(PathTextTest, ShortensALongPathInTheMiddleByCharactersNotBytes) {
    EXPECT_EQ(PathText::Shortened("/short/path", 20), "/short/path");

    const std::string deep = "/home/mina/" + std::string(4000, 'a') + "/BrenthPlayerPrefs.dat";
    const std::string shown = PathText::Shortened(deep, 60);
    EXPECT_TRUE(shown.starts_with("/home/mina/")) << shown;
    EXPECT_TRUE(shown.ends_with("/BrenthPlayerPrefs.dat")) << shown;
    EXPECT_NE(shown.find("\u2026"), std::string::npos);
    EXPECT_EQ(shown.size(), 59 + std::string("\u2026").size());

    // Each Korean letter is three bytes and one character, and none is cut in two.
    std::string korean;
    for (int i = 0; i < 50; ++i) korean += "진";
    const std::string shortened = PathText::Shortened("/" + korean, 21);
    EXPECT_EQ(shortened, "/진진진진진진진\u2026진진진진진진진진진진진진");
    // An escape counts as the columns that it takes on the screen, and is never cut.
    EXPECT_EQ(PathText::Shortened(std::string(10, '\n'), 11), "\\n\\n\u2026\\n\\n\\n");
    const std::string latin1 = "/media/j\xfcrgen/" + std::string(200, '\xe4') + "/BrenthPlayerPrefs.dat";
    const std::string shortLatin1 = PathText::Shortened(latin1);
    EXPECT_LE(shortLatin1.size(), PathText::MOST_SHOWN - 1 + std::string("\u2026").size()) << shortLatin1;
    EXPECT_TRUE(shortLatin1.starts_with("/media/j\\xfcrgen/\\xe4")) << shortLatin1;
    EXPECT_TRUE(shortLatin1.ends_with("\\xe4/BrenthPlayerPrefs.dat")) << shortLatin1;
}

}  // namespace
}  // namespace vantrel
