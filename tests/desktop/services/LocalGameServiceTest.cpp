#include "desktop/services/LocalGameService.h"

#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/host/Host.h"
#include "services/gameservices/GameServiceHelper.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// What a crash, a power cut, a bad sector or a hand can leave of a database: none means the file is taken away.
struct Damage {
    const char* name;
    std::optional<std::string> (*spoil)(std::string bytes);
};

const Damage DAMAGES[] = {
    {"missing", [](std::string) { return std::optional<std::string>(); }},
    {"zero bytes", [](std::string) { return std::optional<std::string>(""); }},
    {"cut in half", [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); }},
    {"garbage", [](std::string bytes) { return std::optional(std::string(bytes.size(), 'x')); }},
    {"a page size that is no power of two",
     [](std::string bytes) { return std::optional(bytes.replace(16, 2, "\x03\x01", 2)); }},
    {"a page of zeros", [](std::string bytes) { return std::optional(bytes.replace(4096, 4096, 4096, '\0')); }},
};

/// Writes the damaged bytes, or takes the file away.
void Spoil(const fs::path& file, const std::optional<std::string>& bytes) {
    if (bytes) {
        WriteFile(file, *bytes);
    } else {
        fs::remove(file);
    }
}

/// The bytes kept aside, or none.
std::optional<std::string> KeptAside(const fs::path& file) {
    const fs::path aside = file.string() + ".damaged";
    return fs::exists(aside) ? std::optional(ReadFile(aside)) : std::nullopt;
}

class LocalGameServiceTest : public WidgetTest {
protected:
    /// A start of the game on `dataFolder`: its service, signed in as a start-up does.
    static std::optional<bool> Start(const fs::path& dataFolder) {
        Host::Install<GameServiceSdk>(std::make_shared<LocalGameService>(dataFolder, "Ann"));
        const auto outcome = std::make_shared<std::optional<bool>>();
        GameServiceHelper::Login([outcome](bool success) { *outcome = success; });
        RunFrames(10);
        return *outcome;
    }

    /// Signs out and back in as a new profile, the second of the folder.
    static void ChooseNewProfile() {
        GameServiceHelper::Logout();
        GameServiceHelper::Login([](bool) {});
        RunFrames(2);
        TapButton("New profile");
        RunFrames(10);
    }

    static std::string Player() { return GameServiceHelper::ID() + " " + GameServiceHelper::userName(); }
};

TEST_F(LocalGameServiceTest, ADamagedFileIsKeptAsideAndTheLastPlayerComesBack) {
    enum class Backup { whole, damaged, missing };
    const struct {
        Backup backup;
        const char* player;
    } backups[] = {{Backup::whole, "local2 Ann 2"}, {Backup::damaged, "local1 Ann"}, {Backup::missing, "local1 Ann"}};

    int number = 0;
    for (const auto& [backup, player] : backups) {
        for (const Damage& damage : DAMAGES) {
            const fs::path dataFolder = fs::path(folder) / std::to_string(++number);
            fs::create_directory(dataFolder);
            const fs::path file = dataFolder / LocalGameService::FILENAME;
            const fs::path backupFile = GameServiceStore::BackupOf(file);
            const std::string context = fmt::format("{}, backup {}", damage.name, static_cast<int>(backup));

            ASSERT_EQ(Start(dataFolder), true);
            ChooseNewProfile();
            ASSERT_EQ(Player(), "local2 Ann 2");
            const std::optional<std::string> damaged = damage.spoil(ReadFile(file));
            Spoil(file, damaged);
            const std::optional<std::string> damagedBackup = damage.spoil(ReadFile(backupFile));
            if (backup == Backup::damaged) Spoil(backupFile, damagedBackup);
            if (backup == Backup::missing) fs::remove(backupFile);

            for (int start = 1; start <= 2; ++start) {
                EXPECT_EQ(Start(dataFolder), true) << context << ", start " << start;
                EXPECT_EQ(Player(), player) << context << ", start " << start;
            }
            EXPECT_TRUE(KeptAside(file) == damaged) << context;
            EXPECT_FALSE(fs::exists(file.string() + ".damaged2")) << context;
            if (backup == Backup::damaged) EXPECT_TRUE(KeptAside(backupFile) == damagedBackup) << context;
            EXPECT_TRUE(GameServiceStore(backupFile).FindProfile("local1")) << context << ": the next backup is made";
        }
    }
}

TEST_F(LocalGameServiceTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    ASSERT_EQ(Start(folder), true);
    for (const char* spoiled : {"first", "second", "third"}) {
        WriteFile(file, std::string(8192, *spoiled));
        EXPECT_EQ(Start(folder), true) << spoiled;
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), std::string(8192, 'f'));
    EXPECT_EQ(ReadFile(file.string() + ".damaged2"), std::string(8192, 's'));
    EXPECT_EQ(ReadFile(file.string() + ".damaged3"), std::string(8192, 't'));
}

TEST_F(LocalGameServiceTest, AFileDamagedDuringAStartIsMendedAtItsNextUse) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    ASSERT_EQ(Start(folder), true);
    ChooseNewProfile();
    WriteFile(file, std::string(fs::file_size(file), 'x'));

    bool reported = false;
    GameServiceHelper::ReportScore(80, "leaderboard_harbour", [&](bool success) { reported = success; });
    RunFrames(2);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    EXPECT_EQ(Start(folder), true);
    EXPECT_EQ(Player(), "local2 Ann 2");
}

TEST_F(LocalGameServiceTest, ADamagedFileNeverReplacesAGoodBackup) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    GameServiceStore store(file);
    store.AddProfile("Ann");
    store.BackUp();
    const std::string good = ReadFile(GameServiceStore::BackupOf(file));

    // A page that the profiles never read, and a new change count, so that the open file is read afresh.
    const auto page =
        store.database().Run("SELECT rootpage FROM sqlite_master WHERE name = 'saved_games'")[0].number(0);
    std::string bytes = ReadFile(file);
    bytes.replace((page - 1) * 4096, 4096, 4096, 'x');
    bytes[27] ^= 1;
    WriteFile(file, bytes);
    EXPECT_EQ(store.profiles().size(), 1);
    try {
        store.BackUp();
        ADD_FAILURE() << "a damaged file was backed up";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.isDamage()) << error.what();
    }
    EXPECT_TRUE(ReadFile(GameServiceStore::BackupOf(file)) == good);
}

TEST_F(LocalGameServiceTest, AFileThatIsLockedOrOutOfReachIsNotDamaged) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    ASSERT_EQ(Start(folder), true);
    const std::string whole = ReadFile(file);

    {
        Database other(file);
        other.RunScript("BEGIN EXCLUSIVE");
        EXPECT_EQ(Start(folder), false) << "locked";
    }
    if (geteuid() != 0) {
        fs::permissions(file, fs::perms::none);
        EXPECT_EQ(Start(folder), false) << "unreadable";
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::rename(file, file.string() + ".away");
    fs::create_directory(file);
    EXPECT_EQ(Start(folder), false) << "a folder in its place";
    fs::remove(file);
    fs::rename(file.string() + ".away", file);

    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    }
    EXPECT_TRUE(ReadFile(file) == whole);
    EXPECT_EQ(Start(folder), true);
    EXPECT_EQ(Player(), "local1 Ann");
}

}  // namespace
}  // namespace vantrel
