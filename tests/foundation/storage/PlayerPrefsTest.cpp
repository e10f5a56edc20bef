#include "foundation/storage/PlayerPrefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "desktop/DesktopAndroid.h"
#include "engine/host/Host.h"
#include "foundation/storage/InvariantText.h"
#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;
using PlayerPrefsTest = SaveFileTest;

TEST_F(PlayerPrefsTest, LoadsAHandWrittenFileAndWritesTheSameBytes) {
    const std::string text = Encode("i|k|250;b|m|True;s|이름|a b\nc;I|big|-9000000000;f|tiny|1E-05;s|empty|;");
    WriteFile(text);

    EXPECT_EQ(PlayerPrefs::GetInt("k"), 250);
    EXPECT_EQ(PlayerPrefs::GetString("이름"), "a b\nc");
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 0.00001f);
    EXPECT_EQ(PlayerPrefs::GetInt("tiny", 7), 7) << "a value of another type is not converted";
    EXPECT_EQ(PlayerPrefs::GetString("K"), std::nullopt);
    EXPECT_EQ(FileText(".bak"), text);

    TakeFile();
    PlayerPrefs::Save();
    EXPECT_EQ(FileText(), text);
    EXPECT_EQ(PlayerPrefs::lastBuildSaveContents(), text);
}

TEST_F(PlayerPrefsTest, ChangesKeepTheOrderOfTheRecords) {
    for (const char* key : {"c", "a", "b"}) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::DeleteKey("c");
    PlayerPrefs::SetString("a", "text");
    PlayerPrefs::SetFloat("b", 0.5f);
    EXPECT_EQ(PlayerPrefs::BuildSaveContents(), Encode("s|a|text;f|b|0.5;"));
}

TEST_F(PlayerPrefsTest, FollowsTheParseRules) {
    struct Case {
        const char* records;
        const char* kept;
        bool whole;
    };
    for (const auto& [records, kept, whole] : {
             Case{"", "", true},
             Case{"x|a|1;short|one;i|b|2;", "i|b|2;", true},
             Case{"i|a| +5 |extra;b|c| fALSE ;", "i|a|5;b|c|False;", true},
             Case{"i|a|1;i|a|2;i|b|3;", "i|a|1;", false},
             Case{"i|a|1;i|b|12.5;i|c|3;", "i|a|1;", false},
             Case{"i|a|2147483648;", "", false},
             Case{"i|a|+-1;", "", false},
             Case{"f|a|1e39;", "", false},
             Case{"i|a|1;i|b|25", "i|a|1;i|b|25;", false},
             Case{"s|a|\xff;", "s|a|\uFFFD;", true},
         }) {
        SCOPED_TRACE(records);
        PlayerPrefs::SetInt("old", 1);
        EXPECT_TRUE(PlayerPrefs::Parse(" " + Encode(records) + "\r\n"));
        EXPECT_EQ(PlayerPrefs::BuildSaveContents(), Encode(kept));
        EXPECT_EQ(SaveText::IsWhole(Encode(records)), whole);
    }
}

TEST_F(PlayerPrefsTest, TextThatIsNotBase64LeavesTheTable) {
    PlayerPrefs::SetInt("kept", 1);
    for (const char* text : {"abc", "ab!d", "a===", "YQ==YQ=="}) EXPECT_FALSE(PlayerPrefs::Parse(text)) << text;
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
}

TEST(InvariantTextTest, WritesTheShortestFloat) {
    const std::pair<float, const char*> cases[] = {
        {0.f, "0"},      {-84.002f, "-84.002"},    {0.0001f, "0.0001"},  {0.00001f, "1E-05"}, {1000000.f, "1000000"},
        {1e7f, "1E+07"}, {12345678.f, "12345678"}, {1.5e10f, "1.5E+10"}, {1e-45f, "1E-45"},   {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(InvariantText::FromFloat(value), text);
        EXPECT_EQ(InvariantText::ToFloat(text), value);
    }
}

TEST_F(PlayerPrefsTest, RestoresAMissingFileFromTheAndroidFolderAfterTheBackup) {
    Host::Install<AndroidBridge>(std::make_shared<DesktopAndroid>(folder));
    std::ofstream(folder + "/BrenthPlayerPrefs.dat") << Encode("i|a|4;");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_EQ(FileText(), Encode("i|a|4;"));
    EXPECT_EQ(FileText(".bak"), "missing");
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndTheBackupTakesItsPlace) {
    const std::string good = Encode("i|coin|500;i|oil|7;");
    WriteFile(good, ".bak");
    for (const auto& [damaged, aside] : {std::pair{Encode("i|coin|9"), ".damaged"}, {"not a save!", ".damaged2"}}) {
        WriteFile(damaged);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("coin"), 500);
        EXPECT_EQ(FileText(), good);
        EXPECT_EQ(FileText(".bak"), good);
        EXPECT_EQ(FileText(aside), damaged);
    }
}

TEST_F(PlayerPrefsTest, WithoutAWholeBackupTheRecordsBeforeTheDamageLoad) {
    WriteFile(Encode("i|coin|1"), ".bak");
    WriteFile(Encode("i|coin|500;i|oil|x;i|level|3;"));
    EXPECT_EQ(PlayerPrefs::BuildSaveContents(), Encode("i|coin|500;"));
}

TEST_F(PlayerPrefsTest, AnEmptyFileIsWhole) {
    WriteFile(Encode("i|coin|500;"), ".bak");
    WriteFile("");
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_EQ(FileText(".bak"), "");
}

TEST_F(PlayerPrefsTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileAndIsLogged) {
    PlayerPrefs::SetInt("coin", 1);
    PlayerPrefs::Save();
    int errors = 0;
    const int listener = Log::AddListener([&](Log::Level level, auto) { errors += level == Log::Level::Error; });

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    PlayerPrefs::SetString("large", std::string(5000, 'x'));
    PlayerPrefs::Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::RemoveListener(listener);

    EXPECT_EQ(FileText(), Encode("i|coin|1;"));
    EXPECT_EQ(FileText(".tmp"), "missing");
    EXPECT_EQ(errors, 1);
}

TEST_F(PlayerPrefsTest, AProcessKilledWhileSavingLeavesAWholeState) {
    const auto saveState = [](int number) {
        PlayerPrefs::SetInt("first", number);
        PlayerPrefs::SetString("bulk", std::string(200'000, 'x'));
        PlayerPrefs::SetInt("last", number);
        PlayerPrefs::Save();
    };
    saveState(1);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            while (true) saveState(PlayerPrefs::GetInt("last") + 1);
        }
        usleep(500 + round * 331);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const int before = PlayerPrefs::GetInt("last");
        ASSERT_TRUE(SaveText::IsWhole(FileText()));
        PlayerPrefs::Load();
        ASSERT_GE(PlayerPrefs::GetInt("last"), before);
        ASSERT_EQ(PlayerPrefs::GetInt("first"), PlayerPrefs::GetInt("last"));
    }
}

}  // namespace
}  // namespace vantrel
