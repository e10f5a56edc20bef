#include "foundation/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <map>

#include "desktop/DesktopAndroid.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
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

/// Runs `action` under a limit on the size of a file written, with the lines that it logs.
std::vector<std::string> LoggedUnderSizeLimit(rlim_t bytes, const std::function<void()>& action) {
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{bytes, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    action();
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::RemoveListener(listener);
    return lines;
}

/// A damaged file whose copy can't be made, on a full disk, is not written over unseen: the game plays on from the
/// better copy in memory, the file waits, and the first save that can keep it aside does so. The log says only what
/// happened.
TEST_F(PlayerPrefsTest, ADamagedFileThatCantBeKeptIsNotWrittenOver) {
    const Copies copies = MakeCopies();
    const std::string large = "not a save! " + std::string(3000, 'x'), small = "not a save!";
    struct Case {
        const char* what;
        std::string file, backup;
        rlim_t limit;
        std::pair<int, int> seen;
        std::string fileAfter, backupAfter;       ///< after the start under the limit
        std::vector<std::string> logged, unsaid;  ///< parts of the log's lines
        std::string keptAs;                       ///< where the damaged text is once the limit is gone
    };
    for (const auto& [what, file, backup, limit, seen, fileAfter, backupAfter, logged, unsaid, keptAs] : {
             Case{"a damaged save that can't be copied",
                  large,
                  copies.older,
                  1000,
                  {300, 6},
                  large,
                  copies.older,
                  {"Cannot write " + path + ".damaged", path + " is left as it is, as no copy of it can be kept"},
                  {"is kept as", "taken from"},
                  ".changed"},
             Case{"a damaged backup that can't be copied",
                  copies.good,
                  large,
                  1000,
                  {500, 7},
                  copies.good,
                  large,
                  {"Cannot write " + path + ".bak.damaged",
                   path + ".bak is left as it is, as no copy of it can be kept"},
                  {"is kept as"},
                  ".bak.damaged"},
             Case{"a damaged save kept, whose backup can't be brought back",
                  small,
                  copies.older,
                  100,
                  {300, 6},
                  small,
                  copies.older,
                  {path + " is damaged. It is kept as " + path + ".damaged",
                   "The save file can't be taken from " + path + ".bak"},
                  {"The save file is taken from"},
                  ".damaged"},
         }) {
        SCOPED_TRACE(what);
        for (const char* suffix : {"", ".bak", ".damaged", ".bak.damaged", ".changed"})
            std::filesystem::remove(path + suffix);
        WriteFile(file);
        WriteFile(backup, ".bak");
        const std::vector<std::string> lines = LoggedUnderSizeLimit(limit, [&] {
            PlayerPrefs::Close();
            EXPECT_EQ(CoinAndLevel(), seen);
            PlayerPrefs::Save();  // fails: the file that waits can't be kept yet either
        });
        EXPECT_EQ(FileText(), fileAfter);
        EXPECT_EQ(FileText(".bak"), backupAfter);
        for (const char* suffix : {".damaged", ".bak.damaged", ".changed"}) {
            if (keptAs != ".damaged") EXPECT_EQ(FileText(suffix), "missing") << suffix;
        }
        const auto saidAnywhere = [&](const std::string& part) {
            return std::ranges::any_of(lines,
                                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };
        for (const std::string& part : logged) EXPECT_TRUE(saidAnywhere(part)) << part;
        for (const std::string& part : unsaid) EXPECT_FALSE(saidAnywhere(part)) << part;

        PlayerPrefs::Save();
        PlayerPrefs::Close();
        PlayerPrefs::GetInt("coin");
        EXPECT_EQ(FileText(keptAs), file == copies.good ? backup : file) << "nothing is lost";
        EXPECT_EQ(FileText(".bak"), FileText()) << "the next start has its clean backup";
    }
}

/// Once the backup is brought back over the save, the log says so.
TEST_F(PlayerPrefsTest, TheLogSaysThatTheSaveIsTakenFromTheBackupOnceItIs) {
    const Copies copies = MakeCopies();
    WriteFile("");
    WriteFile(copies.older, ".bak");
    const std::vector<std::string> lines = LoggedUnderSizeLimit(RLIM_INFINITY, [] {
        PlayerPrefs::Close();
        EXPECT_EQ(CoinAndLevel(), std::pair(300, 6));
    });
    EXPECT_THAT(lines, testing::Contains("The save file is taken from " + path + ".bak"));
    EXPECT_EQ(FileText(), copies.older);
}

/// The log is on standard error, where a line feed in a folder's name would break the line and a mark that turns the
/// text's direction would turn the terminal's.
TEST_F(PlayerPrefsTest, TheLogWritesOutWhatAPathHoldsThatWouldBreakTheLine) {
    const std::string odd = folder + "/two\nlines\u202e\xff";
    std::filesystem::create_directories(odd);
    std::ofstream(odd + "/save") << "x";
    std::filesystem::resize_file(odd + "/save", WholeFile::MOST_BYTES + 1);  // moved aside, and so logged
    std::filesystem::remove(path);
    std::filesystem::create_symlink(odd + "/save", path);
    const std::vector<std::string> lines = LoggedUnderSizeLimit(RLIM_INFINITY, [] {
        PlayerPrefs::Close();
        (void)PlayerPrefs::HasKey("coin");
    });
    const std::string shown = folder + "/two\\nlines\\u202e\\xff/save";
    EXPECT_THAT(lines, testing::Contains("The file " + shown + " is far too large to be a save. It is kept as " +
                                         shown + ".damaged"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\n\xff"), std::string::npos) << line;
        EXPECT_EQ(line.find("\u202e"), std::string::npos) << line;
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

/// What may be in the place of the save or of its backup.
enum class Kind {
    Clean,
    Missing,
    Damaged,
    Unreadable,
    Folder,
    Link,
    DanglingLink,
    Pipe,
    Oversize,
    Loop,
    LinkToOversize,
    LinkToFolder,
};
constexpr Kind KINDS[] = {Kind::Clean,   Kind::Link,     Kind::Missing,        Kind::DanglingLink,
                          Kind::Damaged, Kind::Oversize, Kind::Unreadable,     Kind::Folder,
                          Kind::Pipe,    Kind::Loop,     Kind::LinkToOversize, Kind::LinkToFolder};
constexpr const char* KIND_NAMES[] = {"clean",
                                      "missing",
                                      "damaged",
                                      "unreadable",
                                      "a folder",
                                      "a link",
                                      "a link to nothing",
                                      "a pipe",
                                      "oversize",
                                      "a loop of links",
                                      "a link to an oversize file",
                                      "a link to a folder"};

/// What a player finds in a place: what it is and what a file in it holds, through links.
std::string Look(const std::string& place, int links = 2) {
    namespace fs = std::filesystem;
    struct stat status {};
    if (lstat(place.c_str(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) {
        const fs::path target = fs::read_symlink(place);
        const fs::path leadsTo = target.is_absolute() ? target : fs::path(place).parent_path() / target;
        return "a link to " + target.string() + (links > 0 ? ", to " + Look(leadsTo, links - 1) : "");
    }
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a pipe";
    if (status.st_size > 1'000'000) return "a large file, number " + std::to_string(status.st_ino);
    std::ifstream file(place);
    if (!file) return "a file that can't be read";
    return "a file holding " + std::string(std::istreambuf_iterator<char>(file), {});
}

/// Puts a kind of thing in a place, with the given text in it when it is a file.
void Put(Kind kind, const std::string& place, const std::string& text, const std::string& elsewhere) {
    namespace fs = std::filesystem;
    switch (kind) {
        case Kind::Clean: std::ofstream(place) << text; break;
        case Kind::Missing: break;
        case Kind::Damaged: std::ofstream(place) << "not a save! " << place; break;
        case Kind::Unreadable:
            std::ofstream(place) << text;
            fs::permissions(place, fs::perms::none);
            break;
        case Kind::Folder: fs::create_directory(place); break;
        case Kind::Link:
            std::ofstream(elsewhere) << text;
            fs::create_symlink(elsewhere, place);
            break;
        case Kind::DanglingLink: fs::create_symlink(elsewhere, place); break;
        case Kind::Pipe: mkfifo(place.c_str(), 0644); break;
        case Kind::Oversize:
            std::ofstream(place).close();
            fs::resize_file(place, WholeFile::MOST_BYTES + 1);  // sparse: nothing of it is on the disk
            break;
        case Kind::Loop: fs::create_symlink(fs::path(place).filename(), place); break;
        case Kind::LinkToOversize:
            Put(Kind::Oversize, elsewhere, text, "");
            fs::create_symlink(elsewhere, place);
            break;
        case Kind::LinkToFolder:
            fs::create_directory(elsewhere);
            fs::create_symlink(elsewhere, place);
            break;
    }
}

std::error_code ErrorOf(Kind unreadable) {
    switch (unreadable) {
        case Kind::Unreadable: return std::make_error_code(std::errc::permission_denied);
        case Kind::Folder:
        case Kind::LinkToFolder: return std::make_error_code(std::errc::is_a_directory);
        case Kind::Pipe: return WholeFile::Fault::NotARegularFile;
        default: return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
}

/// Two starts in a row over each kind of save and of backup, each start saving once. A clean save needs nothing of
/// its backup; a save that is not clean needs the backup, and the start stops where the copy it needs can't be read,
/// with nothing changed. Links stay links, and their targets hold what was saved. What can't be read is left as it
/// is, but for a link in the backup's place, which gives way; a damaged copy is kept aside, and one far too large is
/// moved there.
TEST_F(PlayerPrefsTest, EachKindOfSaveAndBackupStartsWithTheBestCopyOrStopsAndChangesNothing) {
    const Copies copies = MakeCopies();
    const std::string synced = folder + "/synced";
    // G: the save's progress. O: the backup's older progress. N: a new player. S, B: the start stops at the save, at
    // the backup.
    const std::pair<Kind, std::string_view> seen[] = {
        //                        backup: clean, link, missing, a link to nothing, damaged, oversize,
        //                                unreadable, a folder, a pipe, a loop, a link to an oversize file, to a folder
        {Kind::Clean, "GG GG GG GGGG GG"},          {Kind::Link, "GG GG GG GGGG GG"},
        {Kind::Missing, "OO NN NN BBBB NB"},        {Kind::DanglingLink, "OO NN NN BBBB NB"},
        {Kind::Damaged, "OO NN NN BBBB NB"},        {Kind::Oversize, "OO NN NN BBBB NB"},
        {Kind::LinkToOversize, "OO NN NN BBBB NB"}, {Kind::Unreadable, "SS SS SS SSSS SS"},
        {Kind::Folder, "SS SS SS SSSS SS"},         {Kind::Pipe, "SS SS SS SSSS SS"},
        {Kind::Loop, "SS SS SS SSSS SS"},           {Kind::LinkToFolder, "SS SS SS SSSS SS"},
    };
    const std::map<char, std::pair<int, int>> progress{{'G', {500, 7}}, {'O', {300, 6}}, {'N', {-1, -1}}};
    const bool canBypassPermissions = geteuid() == 0;  // A permission keeps nobody out who may read anything.
    const auto isUnreadable = [](Kind kind) {
        return kind == Kind::Unreadable || kind == Kind::Folder || kind == Kind::Pipe || kind == Kind::Loop ||
               kind == Kind::LinkToFolder;
    };
    const auto isLeftAsItIs = [&](Kind backup) {
        return isUnreadable(backup) && backup != Kind::Loop && backup != Kind::LinkToFolder;
    };

    for (const auto& [saveKind, row] : seen) {
        std::string outcomes(row);
        std::erase(outcomes, ' ');
        for (std::size_t column = 0; column < std::size(KINDS); ++column) {
            const Kind backupKind = KINDS[column];
            const char outcome = outcomes[column];
            const bool isStopped = outcome == 'S' || outcome == 'B';
            if (canBypassPermissions && (saveKind == Kind::Unreadable || backupKind == Kind::Unreadable)) continue;
            SCOPED_TRACE(std::string("a save ") + KIND_NAMES[int(saveKind)] + ", a backup " +
                         KIND_NAMES[int(backupKind)]);
            for (const char* suffix : {"", ".bak", ".damaged", ".bak.damaged"}) {
                if (Look(path + suffix) == "a file that can't be read") {
                    std::filesystem::permissions(path + suffix, std::filesystem::perms::owner_all);
                }
                std::filesystem::remove_all(path + suffix);
            }
            std::filesystem::remove_all(synced);
            std::filesystem::create_directory(synced);
            Put(saveKind, path, copies.good, synced + "/save");
            Put(backupKind, path + ".bak", copies.older, synced + "/backup");
            const std::string saveBefore = Look(path), backupBefore = Look(path + ".bak");
            const std::string linkedSaveBefore = Look(synced + "/save"), linkedBackupBefore = Look(synced + "/backup");

            std::string savedByTheFirst;
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(start);
                PlayerPrefs::Close();
                if (isStopped) {
                    const bool atTheSave = outcome == 'S';
                    const std::string unreadable = atTheSave ? path : path + ".bak";
                    try {
                        PlayerPrefs::GetInt("coin");
                        ADD_FAILURE() << "the start went on";
                    } catch (const Brenth::UnreadableSaveFile& error) {
                        EXPECT_EQ(error.path(), unreadable);
                        EXPECT_EQ(error.error(), ErrorOf(atTheSave ? saveKind : backupKind)) << error.what();
                        EXPECT_THAT(error.what(), testing::HasSubstr(unreadable + ": "));
                    }
                    EXPECT_THROW(PlayerPrefs::Save(), Brenth::UnreadableSaveFile) << "a later use saves nothing";
                    continue;
                }
                EXPECT_EQ(CoinAndLevel(), progress.at(outcome));
                PlayerPrefsTool::SetInt("played", start);
                PlayerPrefs::Save();
                if (start == 1) savedByTheFirst = PlayerPrefs::lastBuildSaveContents();
            }

            const bool isLinked =
                saveKind == Kind::Link || saveKind == Kind::DanglingLink || saveKind == Kind::LinkToOversize;
            const auto held = [](const std::string& text, const std::string& linkedTo) {
                return (linkedTo.empty() ? "" : "a link to " + linkedTo + ", to ") + "a file holding " + text;
            };
            const auto aside = [&](Kind kind, const std::string& before) {
                if (isStopped) return std::string("nothing");
                return kind == Kind::Damaged || kind == Kind::Oversize ? before : "nothing";
            };
            // The backup is the game's own file: a link in its place gives way to it, and what it led to stays.
            EXPECT_EQ(Look(synced + "/backup"), linkedBackupBefore);
            if (isStopped) {
                EXPECT_EQ(Look(path), saveBefore);
                EXPECT_EQ(Look(path + ".bak"), backupBefore);
            } else {
                EXPECT_EQ(Look(path), held(PlayerPrefs::lastBuildSaveContents(), isLinked ? synced + "/save" : ""));
                EXPECT_EQ(Look(path + ".bak"), isLeftAsItIs(backupKind) ? backupBefore : held(savedByTheFirst, ""));
            }
            // A file far too large that the save links to can only be renamed beside itself, and the link is kept.
            const bool isLinkedOversize = saveKind == Kind::LinkToOversize && !isStopped;
            EXPECT_EQ(Look(synced + "/save.damaged"), isLinkedOversize ? linkedSaveBefore : "nothing");
            EXPECT_EQ(Look(path + ".damaged"), aside(saveKind, saveBefore));
            EXPECT_EQ(Look(path + ".bak.damaged"),
                      aside(backupKind == Kind::LinkToOversize ? Kind::Oversize : backupKind, backupBefore));
            for (const std::string& temporary : {path + ".tmp", synced + "/save.tmp", synced + "/backup.tmp"}) {
                EXPECT_EQ(Look(temporary), "nothing");
            }
        }
    }
}

/// Another program may put a file at the save's place while the game runs: a sync bringing another computer's save, a
/// link turned elsewhere. Before the next save replaces it, a file that holds anything but what the game last read or
/// wrote is kept aside in the data folder, told once, and never over an earlier copy.
TEST_F(PlayerPrefsTest, AFileChangedUnderTheGameIsKeptAsideBeforeTheNextSave) {
    namespace fs = std::filesystem;
    const std::string synced = folder + "/synced";
    const std::string ours = Encode("i|coin|1;"), theirs = Encode("i|coin|7;"), later = Encode("i|coin|9;");
    const auto renamedOver = [&](const std::string& text, const std::string& place) {
        std::ofstream(place + ".sync") << text;
        fs::rename(place + ".sync", place);
    };
    const auto linkTo = [&](const std::string& target) {
        fs::remove(path);
        fs::create_symlink(synced + "/" + target, path);
    };
    struct Case {
        const char* what;
        std::function<void()> before, meanwhile;
        std::vector<std::string> aside;  ///< what `.changed`, `.changed2` hold after the save
        std::string linkedTo;            ///< the file of the synced folder that the save leads to after it, if any
        std::vector<std::string> syncedHolds = {};
    };
    const auto noFile = [&] { fs::remove(path); };
    const auto ourFile = [&] { WriteFile(ours); };
    const auto ourLink = [&] {
        std::ofstream(synced + "/a") << ours;
        linkTo("a");
    };
    const auto nothing = [] {};
    for (const auto& [what, before, meanwhile, aside, linkedTo, syncedHolds] : {
             Case{"unchanged", ourFile, nothing, {}, ""},
             Case{"removed", ourFile, noFile, {}, ""},
             Case{"replaced by a rename", ourFile, [&] { renamedOver(theirs, path); }, {theirs}, ""},
             Case{"replaced by the same text", ourFile, [&] { renamedOver(ours, path); }, {}, ""},
             Case{"replaced by an empty file", ourFile, [&] { renamedOver("", path); }, {}, ""},
             Case{"replaced by a blank file", ourFile, [&] { renamedOver("\n", path); }, {}, ""},
             Case{"rewritten in place, its time put back",
                  ourFile,
                  [&] {
                      struct stat status {};
                      stat(path.c_str(), &status);
                      std::ofstream(path, std::ios::in | std::ios::out) << theirs;  // the same size
                      const timespec times[] = {status.st_atim, status.st_mtim};
                      utimensat(AT_FDCWD, path.c_str(), times, 0);
                  },
                  {theirs},
                  ""},
             Case{"a file where there was none", noFile, [&] { WriteFile(theirs); }, {theirs}, ""},
             Case{"a link turned to another file",
                  ourLink,
                  [&] {
                      std::ofstream(synced + "/b") << theirs;
                      linkTo("b");
                  },
                  {theirs},
                  "b",
                  {"a", "b"}},
             Case{"the file that a link leads to, replaced",
                  ourLink,
                  [&] { renamedOver(theirs, synced + "/a"); },
                  {theirs},
                  "a",
                  {"a"}},
             Case{"a file through a link to nothing",
                  [&] { linkTo("a"); },
                  [&] { std::ofstream(synced + "/a") << theirs; },
                  {theirs},
                  "a",
                  {"a"}},
             Case{"changed twice",
                  ourFile,
                  [&] {
                      renamedOver(theirs, path);
                      PlayerPrefs::Save();
                      renamedOver(later, path);
                  },
                  {theirs, later},
                  ""},
         }) {
        SCOPED_TRACE(what);
        for (const char* suffix : {"", ".bak", ".changed", ".changed2", ".changed3"}) fs::remove(path + suffix);
        fs::remove_all(synced);
        fs::create_directory(synced);
        before();
        PlayerPrefs::Close();
        std::vector<std::string> told;
        PlayerPrefs::changeKeptAside().Clear();
        PlayerPrefs::changeKeptAside().Add([&](const std::string& copy) { told.push_back(copy); });
        PlayerPrefs::SetInt("played", 1);
        meanwhile();
        PlayerPrefs::Save();

        const std::string saved = "a file holding " + PlayerPrefs::lastBuildSaveContents();
        EXPECT_EQ(Look(path), linkedTo.empty() ? saved : "a link to " + synced + "/" + linkedTo + ", to " + saved);
        std::vector<std::string> names;
        for (std::size_t copy = 0; copy < 3; ++copy) {
            const std::string name = path + ".changed" + (copy == 0 ? "" : std::to_string(copy + 1));
            EXPECT_EQ(Look(name), copy < aside.size() ? "a file holding " + aside[copy] : "nothing") << name;
            if (copy < aside.size()) names.push_back(name);
        }
        EXPECT_EQ(told, names);
        std::vector<std::string> inSynced;
        for (const auto& entry : fs::directory_iterator(synced)) inSynced.push_back(entry.path().filename());
        std::ranges::sort(inSynced);
        EXPECT_EQ(inSynced, syncedHolds) << "the copies are the game's own files, in the data folder";
    }
    PlayerPrefs::changeKeptAside().Clear();
}

/// The game's own save is known by the file that it wrote, whatever the rename did to its change time: a program that
/// rewrites it in place afterwards and puts its time back is still caught.
TEST_F(PlayerPrefsTest, AFileRewrittenInPlaceAfterASaveIsKeptAside) {
    const std::string ours = Encode("i|coin|2;"), theirs = Encode("i|coin|7;");  // of the same size
    PlayerPrefs::SetInt("coin", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("coin", 2);
    PlayerPrefs::Save();
    ASSERT_EQ(FileText(), ours);
    EXPECT_EQ(FileText(".changed"), "missing") << "the game's own save is not another program's";

    struct stat status {};
    stat(path.c_str(), &status);
    std::ofstream(path, std::ios::in | std::ios::out) << theirs;
    const timespec times[] = {status.st_atim, status.st_mtim};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    PlayerPrefs::SetInt("coin", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(FileText(".changed"), theirs);
    EXPECT_EQ(FileText(), Encode("i|coin|3;"));
}

/// A file far too large to be a save, put in its place during play, is moved aside whole by a rename, never copied.
TEST_F(PlayerPrefsTest, AFarTooLargeFileInTheSavesPlaceIsMovedAsideBeforeASave) {
    namespace fs = std::filesystem;
    PlayerPrefs::Save();
    std::ofstream(path + ".sync").close();
    fs::resize_file(path + ".sync", WholeFile::MOST_BYTES + 1);  // sparse: it takes no room
    fs::rename(path + ".sync", path);
    struct stat before {};
    stat(path.c_str(), &before);
    std::vector<std::string> told;
    PlayerPrefs::changeKeptAside().Add([&](const std::string& copy) { told.push_back(copy); });

    PlayerPrefs::SetInt("coin", 2);
    PlayerPrefs::Save();
    PlayerPrefs::changeKeptAside().Clear();
    EXPECT_EQ(told, std::vector{path + ".changed"});
    struct stat after {};
    ASSERT_EQ(stat((path + ".changed").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FileText(), Encode("i|coin|2;"));
    EXPECT_FALSE(PlayerPrefs::isFailing());
}

/// A save that its owner kept from other eyes is kept from them in its copy too.
TEST_F(PlayerPrefsTest, TheCopyOfAChangedFileKeepsItsPermissions) {
    PlayerPrefs::Save();
    std::ofstream(path + ".sync") << Encode("i|coin|9;");
    std::filesystem::permissions(path + ".sync",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::rename(path + ".sync", path);
    PlayerPrefs::SetInt("coin", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(FileText(".changed"), Encode("i|coin|9;"));
    EXPECT_EQ(std::filesystem::status(path + ".changed").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

/// Where the copy can't be written, the other file is not saved over: the save fails as any does, and the state waits.
TEST_F(PlayerPrefsTest, AChangedFileThatCantBeKeptIsNotSavedOver) {
    PlayerPrefs::Save();
    const std::string theirs = Encode("s|bulk|" + std::string(3000, 'x') + ";");
    std::ofstream(path + ".sync") << theirs;
    std::filesystem::rename(path + ".sync", path);
    std::vector<std::pair<std::error_code, std::string>> failed;
    PlayerPrefs::saveFailed().Add(
        [&](std::error_code error, const std::string& file) { failed.emplace_back(error, file); });

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};  // room for the game's save, not for a copy of theirs
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    PlayerPrefs::SetInt("coin", 2);
    PlayerPrefs::Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(failed, (std::vector{std::pair{std::make_error_code(std::errc::file_too_large), path + ".changed"}}));
    EXPECT_EQ(FileText(), theirs);
    EXPECT_EQ(FileText(".changed"), "missing");

    PlayerPrefs::Save();
    EXPECT_EQ(FileText(".changed"), theirs);
    EXPECT_EQ(FileText(), Encode("i|coin|2;"));
}

/// Every name in a folder, with what it holds, through links.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> listing;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        listing.push_back(entry.path().filename().string() + ": " + Look(entry.path()));
    }
    std::ranges::sort(listing);
    return listing;
}

/// A save linked into a folder that isn't there, a drive not connected or a synced folder not mounted yet, stops the
/// start: the backup brought back through the link would be written over the newer save when the folder comes back.
TEST_F(PlayerPrefsTest, ALinkIntoAMissingFolderStopsTheStartAndChangesNothing) {
    namespace fs = std::filesystem;
    const Copies copies = MakeCopies();
    const std::string data = folder + "/data", synced = folder + "/synced";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  ///< each link and where it leads, the save's first
        std::string missing;                                     ///< the folder told, or "" where the start goes on
    };
    for (const auto& [what, links, missing] : {
             Case{"a drive not connected", {{path, folder + "/drive/vantrel/save"}}, folder + "/drive/vantrel"},
             Case{"a relative link", {{path, "../unmounted/save"}}, folder + "/unmounted"},
             Case{"a chain of links",
                  {{path, synced + "/hop"}, {synced + "/hop", "../gone/deeper/save"}},
                  folder + "/gone/deeper"},
             Case{"a file in the folder's place", {{path, synced + "/file/save"}}, synced + "/file"},
             Case{"a folder that is there", {{path, synced + "/save"}}, ""},
         }) {
        SCOPED_TRACE(what);
        fs::remove_all(data);
        fs::remove_all(synced);
        fs::create_directories(data);
        fs::create_directories(synced);
        std::ofstream(synced + "/file") << "not a folder";
        WriteFile(copies.older, ".bak");
        for (const auto& [link, target] : links) fs::create_symlink(target, link);
        const std::vector<std::string> before = Listing(data), syncedBefore = Listing(synced);

        PlayerPrefs::Close();
        if (missing.empty()) {
            EXPECT_EQ(CoinAndLevel(), std::pair(300, 6)) << "a link to nothing gets the backup";
            EXPECT_EQ(WholeFile::Read(synced + "/save"), copies.older);
            continue;
        }
        for (int use = 1; use <= 2; ++use) {
            try {
                PlayerPrefs::GetInt("coin");
                ADD_FAILURE() << "the start went on";
            } catch (const Brenth::MissingSaveFolder& stop) {
                EXPECT_EQ(stop.link(), path);
                EXPECT_EQ(stop.folder(), missing);
            }
        }
        EXPECT_THROW(PlayerPrefs::Save(), Brenth::MissingSaveFolder);
        EXPECT_EQ(Listing(data), before);
        EXPECT_EQ(Listing(synced), syncedBefore);
        EXPECT_FALSE(fs::is_directory(missing)) << "no folder is made where the link leads";
    }
}

/// A link in the backup's place, even one to the save itself, gives way to the game's own file: else an emptied save
/// would find its "backup" empty too.
TEST_F(PlayerPrefsTest, TheBackupIsTheGamesOwnFileAfterACleanStart) {
    namespace fs = std::filesystem;
    const Copies copies = MakeCopies();
    const std::string elsewhere = folder + "/elsewhere";
    for (const auto& [what, target] : {std::pair{"a link to the save", path}, {"a link to a copy", elsewhere}}) {
        SCOPED_TRACE(what);
        fs::remove(path + ".bak");
        WriteFile(copies.good);
        std::ofstream(elsewhere) << copies.good;
        fs::create_symlink(target, path + ".bak");

        PlayerPrefs::Close();
        EXPECT_EQ(CoinAndLevel(), std::pair(500, 7));
        EXPECT_EQ(Look(path + ".bak"), "a file holding " + copies.good);
        EXPECT_EQ(Look(elsewhere), "a file holding " + copies.good) << "what the link led to is left alone";

        WriteFile("");
        PlayerPrefs::Close();
        EXPECT_EQ(CoinAndLevel(), std::pair(500, 7)) << "the emptied save comes back from the backup";
    }
}

/// A kill while writing leaves a temporary file; the next start takes away those of the game's own files, and nothing
/// else of such a name.
TEST_F(PlayerPrefsTest, AStartRemovesOnlyTheLeftoversOfItsOwnWrites) {
    namespace fs = std::filesystem;
    const Copies copies = MakeCopies();
    const std::string data = folder + "/data", synced = folder + "/synced";
    fs::create_directories(synced);
    std::ofstream(synced + "/save") << copies.good;
    fs::create_symlink(synced + "/save", path);
    const std::vector<std::string> leftovers = {
        path + ".tmp",
        path + ".tmp2",
        path + ".bak.tmp",
        path + ".damaged3.tmp",
        path + ".bak.damaged.tmp4",
        path + ".changed2.tmp",
        synced + "/save.tmp",
    };
    const std::vector<std::string> others = {data + "/notes.tmp", synced + "/other.tmp", path + "x.tmp",
                                             path + ".bak.old.tmp"};
    for (const std::string& file : leftovers) std::ofstream(file) << "half";
    for (const std::string& file : others) std::ofstream(file) << "someone's";
    fs::create_directory(path + ".tmp3");
    fs::create_symlink(synced + "/save", path + ".tmp4");
    mkfifo((path + ".tmp5").c_str(), 0644);

    PlayerPrefs::Close();
    EXPECT_EQ(CoinAndLevel(), std::pair(500, 7));
    for (const std::string& file : leftovers) EXPECT_EQ(Look(file), "nothing") << file;
    for (const std::string& file : others) EXPECT_EQ(Look(file), "a file holding someone's") << file;
    EXPECT_EQ(Look(path + ".tmp3"), "a folder");
    EXPECT_EQ(Look(path + ".tmp4", 0), "a link to " + synced + "/save");
    EXPECT_EQ(Look(path + ".tmp5"), "a pipe");
    PlayerPrefs::Save();
    EXPECT_EQ(Look(synced + "/save"), "a file holding " + PlayerPrefs::lastBuildSaveContents());
}

TEST_F(PlayerPrefsTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileAndIsToldOnce) {
    PlayerPrefs::SetInt("coin", 1);
    PlayerPrefs::Save();
    std::vector<std::pair<std::error_code, std::string>> told;
    PlayerPrefs::saveFailed().Add(
        [&](std::error_code error, const std::string& file) { told.emplace_back(error, file); });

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
    EXPECT_EQ(told, (std::vector{std::pair{std::make_error_code(std::errc::file_too_large), path}}));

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
