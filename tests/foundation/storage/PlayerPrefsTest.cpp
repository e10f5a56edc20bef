#include "foundation/storage/PlayerPrefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>

#include "desktop/DesktopAndroid.h"
#include "engine/host/Host.h"
#include "foundation/storage/InvariantText.h"
#include "foundation/storage/PlayerPrefsTool.h"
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
    const std::string android = folder + "/BrenthPlayerPrefs.dat";
    const std::string missing = "missing";
    // A whole copy in the Android folders comes first; the backup stands in for one that is not whole.
    for (const auto& [androidCopy, backup, restored] : {
             std::tuple{Encode("i|a|4;"), missing, Encode("i|a|4;")},
             {Encode("i|a|4;"), Encode("i|a|5;"), Encode("i|a|4;")},
             {std::string("not a save!"), Encode("i|a|5;"), Encode("i|a|5;")},
         }) {
        SCOPED_TRACE(androidCopy + " beside " + backup);
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".bak");
        std::ofstream(android) << androidCopy;
        if (backup != missing) WriteFile(backup, ".bak");
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::BuildSaveContents(), restored);
        EXPECT_EQ(FileText(), restored);
        EXPECT_EQ(FileText(".bak"), backup) << "the backup was taken before the restore";
        EXPECT_EQ(WholeFile::Read(android), androidCopy) << "another app's folder is only read";
    }
}

/// Copies of the file as the game writes them, with digests: the player's coins and level.
struct Copies {
    std::string good;            ///< 500 coins, level 7
    std::string older;           ///< 300 coins, level 6: the backup of the run before
    std::string cutAtARecord;    ///< `good` without its last records
    std::string cutInARecord;    ///< `good` ending halfway through a record
    std::string edited;          ///< `good` with its coins changed by hand
    std::string olderCutInside;  ///< `older` ending halfway through a record
};

Copies MakeCopies() {
    const auto build = [](int coin, int level) {
        PlayerPrefs::DeleteAll();
        PlayerPrefsTool::SetInt("coin", coin);
        const std::string coinOnly = PlayerPrefs::BuildSaveContents();
        PlayerPrefsTool::SetInt("level", level);
        return std::pair{coinOnly, PlayerPrefs::BuildSaveContents()};
    };
    Copies copies;
    std::string coinOnly;
    std::tie(std::ignore, copies.older) = build(300, 6);
    std::tie(coinOnly, copies.good) = build(500, 7);
    copies.cutAtARecord = coinOnly;
    copies.cutInARecord = copies.good.substr(0, (copies.good.size() + coinOnly.size()) / 2 / 4 * 4);
    copies.olderCutInside = copies.older.substr(0, copies.older.size() / 2 / 4 * 4);
    PlayerPrefs::SetInt("coin", 900);
    copies.edited = PlayerPrefs::BuildSaveContents();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    return copies;
}

/// What a player sees of the state: -1 for a value that reads as its default.
std::pair<int, int> CoinAndLevel() {
    return {PlayerPrefsTool::GetInt("coin", -1), PlayerPrefsTool::GetInt("level", -1)};
}

TEST_F(PlayerPrefsTest, NoStartPutsLessOverAGoodCopy) {
    const Copies copies = MakeCopies();
    const std::string missing = "missing";
    constexpr std::pair<int, int> GOOD{500, 7}, OLDER{300, 6}, NEW{-1, -1}, COIN_ONLY{500, -1}, OLDER_COIN{300, -1};
    struct Case {
        const char* what;
        std::string file;
        std::string backup;
        std::pair<int, int> seen;  ///< after each of two starts, with a save before the end of the first
        std::vector<std::string> aside;
        bool isBackedUp = true;  ///< at the second start, from what the first one saved
    };
    for (const auto& [what, file, backup, seen, aside, isBackedUp] : {
             Case{"a whole file", copies.good, copies.older, GOOD, {}},
             Case{"an empty file", "", copies.older, OLDER, {}},
             Case{"a blank file", "\n", copies.older, OLDER, {}},
             Case{"no file", missing, copies.older, OLDER, {}},
             Case{"a file cut inside a record", copies.cutInARecord, copies.older, OLDER, {".damaged"}},
             Case{"garbage", "not a save!", copies.older, OLDER, {".damaged"}},
             Case{"an edited value", copies.edited, copies.older, OLDER, {".damaged"}},
             Case{"a file cut at a record, which looks whole", copies.cutAtARecord, copies.older, COIN_ONLY, {}},
             Case{"a damaged backup", copies.good, "not a save!", GOOD, {".bak.damaged"}},
             Case{"a backup cut inside a record", copies.good, copies.olderCutInside, GOOD, {".bak.damaged"}},
             Case{"no backup", copies.good, missing, GOOD, {}},
             Case{"garbage and no backup", "not a save!", missing, NEW, {".damaged"}},
             Case{"a cut file and no backup", copies.cutInARecord, missing, COIN_ONLY, {".damaged"}, false},
             Case{"an edited value and no backup", copies.edited, missing, {-1, 7}, {".damaged"}, false},
             Case{"no file and a cut backup", missing, copies.olderCutInside, OLDER_COIN, {".bak.damaged"}},
             Case{"both damaged", "not a save!", "nor this", NEW, {".damaged", ".bak.damaged"}},
         }) {
        SCOPED_TRACE(what);
        for (const char* suffix : {"", ".bak", ".damaged", ".bak.damaged"}) std::filesystem::remove(path + suffix);
        if (file != missing) WriteFile(file);
        if (backup != missing) WriteFile(backup, ".bak");

        std::string savedByTheFirst;
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            PlayerPrefs::Close();
            EXPECT_EQ(CoinAndLevel(), seen);
            PlayerPrefsTool::SetInt("played", start);
            PlayerPrefs::Save();
            if (start == 1) savedByTheFirst = FileText();
        }
        EXPECT_EQ(FileText(".bak") == savedByTheFirst, isBackedUp);
        for (const char* suffix : {".damaged", ".bak.damaged"}) {
            const bool isKept = std::ranges::count(aside, suffix) > 0;
            EXPECT_EQ(FileText(suffix), isKept ? std::string_view(suffix) == ".damaged" ? file : backup : missing)
                << suffix;
        }
    }
}

TEST_F(PlayerPrefsTest, AnEarlierDamagedFileIsNeverOverwritten) {
    const Copies copies = MakeCopies();
    WriteFile(copies.older, ".bak");
    for (const auto& [damaged, aside] : {std::pair{std::string("first"), ".damaged"}, {"second", ".damaged2"}}) {
        WriteFile(damaged);
        PlayerPrefs::Close();
        EXPECT_EQ(CoinAndLevel(), std::pair(300, 6));
        EXPECT_EQ(FileText(aside), damaged);
    }
    EXPECT_EQ(FileText(".damaged"), "first");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadStopsTheStartAndIsLeftAlone) {
    const Copies copies = MakeCopies();
    const bool canBypassPermissions = geteuid() == 0;
    for (const bool isFolder : {true, false}) {
        if (!isFolder && canBypassPermissions) continue;  // A permission keeps nobody out who may read anything.
        for (const char* suffix : {"", ".bak"}) {
            SCOPED_TRACE(std::string(suffix) + (isFolder ? " as a folder" : " without permission"));
            std::filesystem::remove_all(path);
            std::filesystem::remove_all(path + ".bak");
            WriteFile(copies.good);
            WriteFile(copies.older, ".bak");
            const std::string unreadable = path + suffix;
            if (isFolder) {
                std::filesystem::remove(unreadable);
                std::filesystem::create_directory(unreadable);
            } else {
                std::filesystem::permissions(unreadable, std::filesystem::perms::none);
            }
            PlayerPrefs::Close();
            try {
                PlayerPrefs::GetInt("coin");
                ADD_FAILURE() << "the start went on";
            } catch (const Brenth::UnreadableSaveFile& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(unreadable + ": "));
            }
            EXPECT_THROW(PlayerPrefs::Save(), Brenth::UnreadableSaveFile) << "a later use does not save over it";
            std::filesystem::permissions(unreadable, std::filesystem::perms::owner_all);
            if (!isFolder) {
                EXPECT_EQ(FileText(), copies.good);
                EXPECT_EQ(FileText(".bak"), copies.older);
            }
            EXPECT_EQ(FileText(".damaged"), "missing");
        }
    }
}

TEST_F(PlayerPrefsTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileAndIsToldOnce) {
    PlayerPrefs::SetInt("coin", 1);
    PlayerPrefs::Save();
    std::vector<std::error_code> told;
    PlayerPrefs::saveFailed().Add([&](std::error_code error) { told.push_back(error); });

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    PlayerPrefs::SetString("large", std::string(5000, 'x'));
    PlayerPrefs::Save();
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::isFailing());
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(FileText(), Encode("i|coin|1;"));
    EXPECT_EQ(FileText(".tmp"), "missing");
    EXPECT_EQ(told, std::vector{std::make_error_code(std::errc::file_too_large)});

    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::isFailing());
    EXPECT_EQ(FileText(), PlayerPrefs::lastBuildSaveContents()) << "the state waited in memory";
    setrlimit(RLIMIT_FSIZE, &small);
    PlayerPrefs::Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(told.size(), 2u) << "a new run of failures is told again";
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
