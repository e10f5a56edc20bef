/*
 * Puts a real database file and its backup into a bad state, then starts the service on that
 * folder and checks who is signed in, what the player is shown and what is left on disk. The tests
 * share a pattern: a good start writes the file, a step damages, locks or replaces it, a new start
 * runs for a number of frames, and the files are then read back. Sign-in answers arrive through
 * frames, so an answer still outstanding is a result of its own, apart from success and failure.
 * Locks and file size limits outlast a single call, so they must be released before the step that
 * expects recovery.
 */
#include "desktop/services/LocalGameService.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>

#include "app/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "services/gameservices/GameServiceHelper.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that can't be opened reads as an empty
// string, the same as one of zero bytes.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// reader sees the whole content.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// What a crash, a power cut, a bad sector or a hand can leave of a database: none means the file is taken away.
struct Damage {
    const char* name;
    // Takes its bytes by value so that an entry can edit them in place. An absent result and an
    // empty string differ: the first removes the file, the second leaves one of zero bytes.
    std::optional<std::string> (*spoil)(std::string bytes);
};

// The last two entries edit at fixed offsets, and `replace` throws if the offset is past the end,
// so they need a database of at least 4096 bytes. SQLite keeps its page size big-endian at offset
// 16: the bytes 03 01 read as 769, which no database can have. The page of zeros is the second
// one, so the header stays intact and the damage shows only further in.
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
    // No copy gives an empty optional, which equals what the "missing" damage yields, so callers
    // can compare the two without a special case.
    const fs::path aside = file.string() + ".damaged";
    return fs::exists(aside) ? std::optional(ReadFile(aside)) : std::nullopt;
}

/// Another program that holds a lock on the file, taken by `lock`, until it is told to let go.
class LockHolder {
public:
    // The child opens its own connection after the fork, because an SQLite connection must not be
    // carried across one. If the fork fails, no writer of `_isLocked` is left once the parent
    // closes its end, and `WaitUntilLocked` answers false.
    LockHolder(const fs::path& file, const char* lock) {
        if (pipe(_isLocked) != 0 || pipe(_release) != 0) throw std::runtime_error("no pipe");
        _child = fork();
        if (_child == 0) {
            close(_isLocked[0]);
            // The child must drop its copy of this write end. With it open, its own `read` below
            // would never see the end of the pipe and `LetGo` would wait forever.
            close(_release[1]);
            try {
                Database database(file);
                database.RunScript(lock);
                char byte = 1;
                // The byte goes out after the script has run, so its arrival proves that the lock
                // is held. The `read` then blocks until the parent closes the pipe, which makes it
                // return 0. `_exit` skips the destructors, and the system drops the locks with the
                // process.
                if (write(_isLocked[1], &byte, 1) == 1 && read(_release[0], &byte, 1) >= 0) _exit(0);
            } catch (...) {
            }
            // A child that fails ends here without having sent its byte. It must not return, or a
            // second copy of the test run would carry on.
            _exit(1);
        }
        // With the parent's copy closed, the child holds the last write end, so its death ends the
        // wait in `WaitUntilLocked` instead of hanging it.
        close(_isLocked[1]);
        close(_release[0]);
    }
    ~LockHolder() {
        LetGo();
        close(_isLocked[0]);
    }

    /// Whether the lock was taken.
    bool WaitUntilLocked() const {
        char byte = 0;
        // Blocks until the child has sent its byte, or has ended without it, when `read` returns 0
        // and the answer is false.
        return read(_isLocked[0], &byte, 1) == 1;
    }
    /// Returns once the lock is gone.
    void LetGo() {
        // Makes a second call harmless: the destructor calls this again after a test has already
        // let go, and the pipe must not be closed twice.
        if (_child <= 0) return;
        // Closing the pipe is the signal; no byte is sent. Waiting for the child's end afterwards
        // is what guarantees that its locks are gone on return.
        close(_release[1]);
        waitpid(_child, nullptr, 0);
        _child = 0;
    }

private:
    // Zero means that there is no child to wait for, either not yet or no longer.
    pid_t _child = 0;
    // From child to parent: carries one byte once the lock is held.
    int _isLocked[2] = {-1, -1};
    // From parent to child: carries nothing, its closing is the message.
    int _release[2] = {-1, -1};
};

class LocalGameServiceTest : public WidgetTest {
protected:
    /// A start of the game on `dataFolder`: its service, signed in as a start-up does.
    static std::optional<bool> Start(const fs::path& dataFolder, int frames = 10) {
        // A new service object stands for a new process: what it knows of earlier starts has to
        // come from the folder.
        Host::Install<GameServiceSdk>(std::make_shared<LocalGameService>(dataFolder, "Ann", GameServiceWords()));
        // Each start gets its own cell, which the callback shares. A late answer to an earlier
        // sign-in lands in the old cell and can't pass for the new one's.
        outcome = std::make_shared<std::optional<bool>>();
        GameServiceHelper::Login([answer = outcome](bool success) { *answer = success; });
        RunFrames(frames);
        // Empty while the sign-in has not answered, which is not the same as an answer of false.
        // With 0 frames the caller runs them itself and reads `outcome` later.
        return *outcome;
    }

    /// The text of the view that tells of a file that can't be used, or none.
    static std::optional<std::string> FaultShown() {
        for (const Transform* root : World::roots()) {
            // An inactive view counts as not shown, even if its text is still set.
            const Transform* message = root->gameObject().activeInHierarchy() ? root->Find("Action/Message") : nullptr;
            if (root->gameObject().name == "ServiceFileView" && message) {
                return message->gameObject().GetComponent<Label>()->text();
            }
        }
        return std::nullopt;
    }

    /// The answer of the last `Start`'s sign-in, so far.
    static inline std::shared_ptr<std::optional<bool>> outcome;

    /// Signs out and back in as a new profile, the second of the folder.
    static void ChooseNewProfile() {
        GameServiceHelper::Logout();
        // This callback drops its answer, so `outcome` still holds that of the last `Start`.
        GameServiceHelper::Login([](bool) {});
        // The choice of profiles needs frames to appear before its button can be tapped.
        RunFrames(2);
        TapButton("New profile");
        RunFrames(10);
    }

    static std::string Player() { return GameServiceHelper::ID() + " " + GameServiceHelper::userName(); }

    /// Runs `work`, then frames, and answers the longest that `work` or any one frame took.
    static std::chrono::steady_clock::duration Slowest(const std::function<void()>& work, int frames) {
        // Takes the longest single step, not the sum, so many short frames pass while one blocked
        // frame is caught: steps of 5 ms, 5 ms and 1200 ms give 1200 ms. `work` is timed too,
        // because a call that blocks would freeze the game just as well.
        auto begin = std::chrono::steady_clock::now();
        work();
        std::chrono::steady_clock::duration slowest = std::chrono::steady_clock::now() - begin;
        for (int frame = 0; frame < frames; ++frame) {
            begin = std::chrono::steady_clock::now();
            RunFrames(1);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - begin);
        }
        return slowest;
    }
};

/// Well under the wait for a lock: a frame that took this long was held up by it.
constexpr std::chrono::seconds SLOW_FRAME{1};

TEST_F(LocalGameServiceTest, ADamagedFileIsKeptAsideAndTheLastPlayerComesBack) {
    enum class Backup { whole, damaged, missing };
    // Who must be signed in afterwards. The second profile is chosen before the damage, so a whole
    // backup brings back "local2 Ann 2". Without a usable backup the file is begun anew and its
    // first profile is "local1 Ann".
    const struct {
        Backup backup;
        const char* player;
    } backups[] = {{Backup::whole, "local2 Ann 2"}, {Backup::damaged, "local1 Ann"}, {Backup::missing, "local1 Ann"}};

    int number = 0;
    for (const auto& [backup, player] : backups) {
        for (const Damage& damage : DAMAGES) {
            // Three backup states times six damages make 18 runs, each in a folder of its own so
            // that no copy kept aside by one run is seen by another.
            const fs::path dataFolder = fs::path(folder) / std::to_string(++number);
            fs::create_directory(dataFolder);
            const fs::path file = dataFolder / LocalGameService::FILENAME;
            const fs::path backupFile = GameServiceStore::BackupOf(file);
            const std::string context = fmt::format("{}, backup {}", damage.name, static_cast<int>(backup));

            ASSERT_EQ(Start(dataFolder), true);
            ChooseNewProfile();
            ASSERT_EQ(Player(), "local2 Ann 2");
            // The damaged bytes are held on to, since the copy kept aside must later equal them
            // exactly.
            const std::optional<std::string> damaged = damage.spoil(ReadFile(file));
            Spoil(file, damaged);
            const std::optional<std::string> damagedBackup = damage.spoil(ReadFile(backupFile));
            if (backup == Backup::damaged) Spoil(backupFile, damagedBackup);
            if (backup == Backup::missing) fs::remove(backupFile);

            // The second start shows that the recovery reached the disk: it must find the same
            // player without mending again, which the check for ".damaged2" confirms.
            for (int start = 1; start <= 2; ++start) {
                EXPECT_EQ(Start(dataFolder), true) << context << ", start " << start;
                EXPECT_EQ(Player(), player) << context << ", start " << start;
            }
            // Compared inside EXPECT_TRUE, so that a mismatch doesn't print whole databases into
            // the test's output.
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
        // `*spoiled` is the word's first letter, so the three rounds write 8192 times 'f', 's' and
        // 't'. The start in between mends the file, so each round damages a good one, and the
        // letter tells which copy is which.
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
    // The size is taken while the argument is built, before `WriteFile` truncates the file, so the
    // garbage is as long as the database was.
    WriteFile(file, std::string(fs::file_size(file), 'x'));

    bool reported = false;
    GameServiceHelper::ReportScore(80, "leaderboard_harbour", [&](bool success) { reported = success; });
    RunFrames(2);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    // A new service finds the second profile, so the mending restored the file on disk and did not
    // just let the one report through.
    EXPECT_EQ(Start(folder), true);
    EXPECT_EQ(Player(), "local2 Ann 2");
}

TEST_F(LocalGameServiceTest, ADamagedFileNeverReplacesAGoodBackup) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    // Stays open throughout, so the damage below happens beneath a live connection.
    GameServiceStore store(file);
    store.AddProfile("Ann");
    store.BackUp();
    const std::string good = ReadFile(GameServiceStore::BackupOf(file));

    // A page that the profiles never read, and a new change count, so that the open file is read afresh.
    const auto page =
        store.database().Run("SELECT rootpage FROM sqlite_master WHERE name = 'saved_games'")[0].number(0);
    std::string bytes = ReadFile(file);
    // SQLite counts pages from 1, so page 5 would begin at byte 16384.
    bytes.replace((page - 1) * 4096, 4096, 4096, 'x');
    // Bytes 24 to 27 of the header are SQLite's change counter, big-endian, and this is its lowest
    // byte. Flipping a bit makes it differ from the one the connection remembers; otherwise pages
    // already in its cache could hide the damage.
    bytes[27] ^= 1;
    WriteFile(file, bytes);
    // Ordinary reads still succeed, so the backup has to look for damage itself.
    EXPECT_EQ(store.profiles().size(), 1);
    try {
        store.BackUp();
        ADD_FAILURE() << "a damaged file was backed up";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.isDamage()) << error.what();
    }
    EXPECT_TRUE(ReadFile(GameServiceStore::BackupOf(file)) == good);
}

/// Sets the limit on the size of the files that the process writes, which stands for a full disk; none lifts it.
void LimitFileSize(std::optional<rlim_t> bytes) {
    // By default this signal ends the process at a write past the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, bytes ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers just the soft limit. The hard one is kept, because a process without privileges
    // couldn't raise it again. The limit covers every regular file that the process writes, not
    // the database alone.
    limit.rlim_cur = bytes.value_or(limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(LocalGameServiceTest, AFileThatCannotBeUsedIsToldWithItsReasonAndTriedAgainUntilItCan) {
    // Declared before the table, whose first entry captures it by reference: `spoil` fills it, and
    // `mend` destroys the connection and its lock with it.
    std::optional<Database> other;  ///< another program's hold on the file
    const struct {
        const char* name;
        bool isFirstStart;
        std::function<void(const fs::path& file)> spoil;
        std::function<void(const fs::path& file)> mend;
        const char* shown;  ///< a part of the view's text
    } faults[] = {
        {"locked past the wait", false,
         [&](const fs::path& file) {
             other.emplace(file);
             other->RunScript("BEGIN EXCLUSIVE");
         },
         [&](const fs::path&) { other.reset(); }, "Close that program"},
        {"a folder in its place", false,
         [](const fs::path& file) {
             fs::rename(file, file.string() + ".away");
             fs::create_directory(file);
         },
         [](const fs::path& file) {
             // `remove` throws on a folder that is not empty, so anything the service had put
             // inside would fail the test here.
             fs::remove(file);
             fs::rename(file.string() + ".away", file);
         },
         "a folder is in its place"},
        // The folder of a link comes back, as a drive that is connected again: the backup never took the link's place.
        {"a link into a folder that is not there", false,
         [](const fs::path& file) {
             const fs::path drive = file.parent_path() / "drive";
             fs::create_directory(drive);
             fs::rename(file, drive / LocalGameService::FILENAME);
             fs::create_symlink(drive / LocalGameService::FILENAME, file);
             // The link stays while its target's folder is gone, so `fs::exists(file)` is false
             // although something stands at the name. Treating that as a missing file would
             // replace the link.
             fs::rename(drive, drive.string() + ".away");
         },
         [](const fs::path& file) {
             const fs::path drive = file.parent_path() / "drive";
             fs::rename(drive.string() + ".away", drive);
         },
         "Nothing has been changed"},
        // As while a sync tool brings the file back: a backup put there would stand against the newer file.
        {"a link to a file that is gone, beside a backup", false,
         [](const fs::path& file) {
             const fs::path synced = file.parent_path() / "synced";
             fs::create_directory(synced);
             fs::rename(file, synced / "away");
             // Unlike the entry above, the folder of the target exists, so opening through the
             // link could create a new file there.
             fs::create_symlink(synced / LocalGameService::FILENAME, file);
         },
         [](const fs::path& file) { fs::rename(file.parent_path() / "synced" / "away", fs::read_symlink(file)); },
         "Nothing has been changed"},
        {"a full disk at the first start", true, [](const fs::path&) { LimitFileSize(0); },
         [](const fs::path&) { LimitFileSize(std::nullopt); }, "the file would be larger than the system allows"},
        {"no permission", false, [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
         [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); },
         "the game has no permission"},
        {"read-only", false, [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); },
         [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); },
         "the game has no permission"},
    };
    int number = 0;
    for (const auto& [name, isFirstStart, spoil, mend, shown] : faults) {
        // The superuser may write any file.
        if ((std::string_view(name) == "no permission" || std::string_view(name) == "read-only") && geteuid() == 0) {
            continue;
        }
        const fs::path dataFolder = fs::path(folder) / std::to_string(++number);
        fs::create_directory(dataFolder);
        const fs::path file = dataFolder / LocalGameService::FILENAME;
        if (!isFirstStart) ASSERT_EQ(Start(dataFolder), true) << name;
        const std::string before = isFirstStart ? "" : ReadFile(file);

        spoil(file);
        // Well past the wait for a lock, in frames that go on being drawn.
        EXPECT_LT(Slowest([&] { Start(dataFolder, 0); }, 400), SLOW_FRAME) << name;
        // The sign-in stays open while the view is shown: an answer of false here would count as a
        // failure of the test too.
        EXPECT_EQ(*outcome, std::nullopt) << name << ": the sign-in answered";
        const std::optional<std::string> text = FaultShown();
        ASSERT_TRUE(text) << name;
        EXPECT_NE(text->find(file.string()), std::string::npos) << *text;
        EXPECT_NE(text->find(shown), std::string::npos) << *text;
        TapButton("RETRY");
        // Long enough to pass the wait for a lock a second time, since a retry waits anew.
        RunFrames(400);
        EXPECT_TRUE(FaultShown()) << name << ": a try that fails again tells it again";
        EXPECT_EQ(*outcome, std::nullopt) << name;
        EXPECT_EQ(GameServiceHelper::ID(), "") << name;

        mend(file);
        // Checked after the mending, because until then the file may be unreadable or away, and
        // before the next try, which may write to it.
        if (isFirstStart) {
            EXPECT_FALSE(fs::exists(file)) << name << ": the file that could not be begun is left";
        } else {
            EXPECT_TRUE(ReadFile(file) == before) << name << ": the file changed";
        }
        TapButton("RETRY");
        RunFrames(10);
        EXPECT_FALSE(FaultShown()) << name;
        EXPECT_EQ(*outcome, true) << name;
        EXPECT_EQ(Player(), "local1 Ann") << name;
        // The failed tries must not have added further profiles.
        EXPECT_EQ(GameServiceStore(file).profiles().size(), 1) << name;
        // None of these faults is damage, so nothing may have been kept aside, not even the
        // backup.
        for (const auto& entry : fs::directory_iterator(dataFolder)) {
            EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << name << ": " << entry.path();
        }
    }
}

TEST_F(LocalGameServiceTest, ALockThatIsLetGoDuringTheWaitSignsTheSamePlayerIn) {
    const struct {
        const char* name;
        // With a rollback journal, EXCLUSIVE keeps other connections from reading as well, while
        // IMMEDIATE lets them read and stops them at their first write. The sign-in has to wait in
        // both cases.
        const char* lock;
        bool isFirstStart;
    } locks[] = {
        {"written by another program", "BEGIN EXCLUSIVE", false},
        {"about to be written by another program", "BEGIN IMMEDIATE", false},
        {"about to be written, at the first start", "BEGIN IMMEDIATE", true},
    };
    int number = 0;
    for (const auto& [name, lock, isFirstStart] : locks) {
        const fs::path dataFolder = fs::path(folder) / std::to_string(++number);
        fs::create_directory(dataFolder);
        const fs::path file = dataFolder / LocalGameService::FILENAME;
        if (isFirstStart) {
            // A temporary store creates the database and closes it at the semicolon, leaving no
            // profile in it. The braces matter: with parentheses this would declare a new variable
            // named `file`.
            GameServiceStore{file};
        } else {
            ASSERT_EQ(Start(dataFolder), true) << name;
        }

        LockHolder holder(file, lock);
        ASSERT_TRUE(holder.WaitUntilLocked()) << name;
        // 60 frames stay within the wait for a lock, where the 400 of the other tests go past it,
        // so neither an answer nor a fault may show yet.
        EXPECT_LT(Slowest([&] { Start(dataFolder, 0); }, 60), SLOW_FRAME) << name;
        EXPECT_EQ(*outcome, std::nullopt) << name << ": the sign-in did not wait";
        EXPECT_FALSE(FaultShown()) << name << ": told before the wait was over";
        holder.LetGo();
        RunFrames(10);
        EXPECT_EQ(*outcome, true) << name;
        EXPECT_EQ(Player(), "local1 Ann") << name;
        EXPECT_EQ(GameServiceStore(file).profiles().size(), 1) << name;
    }
}

TEST_F(LocalGameServiceTest, ASignOutThatALockStopsIsWrittenBeforeTheNextSignIn) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    ASSERT_EQ(Start(folder), true);
    LockHolder holder(file, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(holder.WaitUntilLocked());

    // As the profile screen's sign-out does: the game restarts, and its start-up signs in.
    EXPECT_LT(Slowest([] { GameServiceHelper::Logout(); }, 0), SLOW_FRAME);
    // The player is signed out at once, though the lock keeps this from being written.
    EXPECT_EQ(GameServiceHelper::ID(), "");
    // The earlier start left true in the old cell, which would hide that the new sign-in has not
    // answered.
    outcome = std::make_shared<std::optional<bool>>();
    EXPECT_LT(Slowest([] { GameServiceHelper::Login([answer = outcome](bool success) { *answer = success; }); }, 400),
              SLOW_FRAME);
    ASSERT_TRUE(FaultShown());
    holder.LetGo();
    TapButton("RETRY");
    RunFrames(10);
    EXPECT_FALSE(FaultShown());
    // Had the sign-out been lost, the file would still name Ann as its last player and the sign-in
    // would have answered true.
    EXPECT_EQ(*outcome, std::nullopt) << "the player was signed in without being asked who is playing";
    EXPECT_EQ(GameServiceStore(file).lastProfile(), std::nullopt);
    // The backup must forget the player too, or a later recovery from it would sign her back in.
    EXPECT_EQ(GameServiceStore(GameServiceStore::BackupOf(file)).lastProfile(), std::nullopt);
    TapButton("Ann");
    RunFrames(10);
    EXPECT_EQ(*outcome, true);
}

TEST_F(LocalGameServiceTest, WhatIsNoFileAtTheBackupsNameIsPassedOver) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    const fs::path backup = GameServiceStore::BackupOf(file);
    // Made before the first start, so the service never gets to write a backup in this folder.
    fs::create_directory(backup);
    ASSERT_EQ(Start(folder), true) << "a first start";
    EXPECT_EQ(Player(), "local1 Ann");
    ChooseNewProfile();

    fs::remove(file);
    EXPECT_EQ(Start(folder), true) << "the file missing";
    // The second profile is gone with the file, as there was no backup to bring it back from.
    EXPECT_EQ(Player(), "local1 Ann");
    WriteFile(file, std::string(8192, 'x'));
    EXPECT_EQ(Start(folder), true) << "the file damaged";
    EXPECT_EQ(KeptAside(file), std::string(8192, 'x'));
    EXPECT_TRUE(fs::is_directory(backup));
    // Nothing was moved or written into the folder either.
    EXPECT_TRUE(fs::is_empty(backup));
}

/// A folder's name may hold a line feed; the log keeps one line a record all the same.
TEST_F(LocalGameServiceTest, TheLogWritesOutTheControlCharactersOfAPath) {
    const fs::path odd = fs::path(folder) / "two\nlines\x1b[31m";
    fs::create_directories(odd);
    const fs::path file = odd / LocalGameService::FILENAME;
    ASSERT_EQ(Start(odd), true);
    // Damage gives the next start something to log about this path.
    WriteFile(file, std::string(8192, 'x'));
    std::vector<std::string> log;
    const int listener = Log::AddListener([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(Start(odd), true);
    // The listener holds a reference to `log`, so it must go before `log` does. It is removed
    // ahead of the assertion below, which may leave the test early.
    Log::RemoveListener(listener);

    // Without this, a start that logged nothing would pass the loop unchecked.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) {
        EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
        // The doubled backslashes stand for the written-out form: a backslash and an n, not a line
        // feed.
        EXPECT_NE(line.find("two\\nlines\\x1b[31m"), std::string::npos) << line;
    }
}

TEST_F(LocalGameServiceTest, ACopyKeptAsideIsNamedWhenTheFileCannotBeBegunAnew) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    ASSERT_EQ(Start(folder), true);
    // Without a backup, beginning a new file is the one way left.
    fs::remove(GameServiceStore::BackupOf(file));
    WriteFile(file, std::string(8192, 'x'));
    std::vector<std::string> log;
    const int listener = Log::AddListener([&](Log::Level, std::string_view line) { log.emplace_back(line); });

    // A limit of 0 lets no file grow, but a rename writes no file data, so the damaged file can
    // still be moved aside.
    LimitFileSize(0);
    for (int start = 1; start <= 2; ++start) {
        // The second try makes no copy of its own, yet its text must still name the one from the
        // first.
        if (start == 1)
            Start(folder);
        else
            TapButton("RETRY");
        RunFrames(10);
        const std::optional<std::string> text = FaultShown();
        ASSERT_TRUE(text) << start;
        EXPECT_NE(text->find(file.string() + ".damaged"), std::string::npos) << *text;
        EXPECT_EQ(text->find("Nothing has been changed"), std::string::npos) << *text;
    }
    EXPECT_FALSE(fs::exists(file));
    // The log may speak of a file begun anew only once that has succeeded: 0 times after two
    // failed tries, and once after the last.
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.find("begun") != line.npos; }), 0);
    LimitFileSize(std::nullopt);
    TapButton("RETRY");
    RunFrames(10);
    Log::RemoveListener(listener);
    EXPECT_EQ(*outcome, true);
    EXPECT_EQ(KeptAside(file), std::string(8192, 'x'));
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.find("begun") != line.npos; }), 1);
}

TEST_F(LocalGameServiceTest, ABackupThatFailsLeavesNoDraftAndTheOldBackupWhole) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    const fs::path backup = GameServiceStore::BackupOf(file);
    const fs::path away = backup.string() + ".away";
    GameServiceStore store(file);
    store.AddProfile("Ann");
    store.BackUp();
    const std::string good = ReadFile(backup);
    // Added after the backup, so file and backup differ and a backup that was replaced by mistake
    // would show in its bytes.
    store.AddProfile("Bea");

    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
    } failures[] = {
        {"a full disk",
         [] {
             // The signal is ignored before the limit falls and restored after it is lifted, so no
             // write in between can end the process.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = 0;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [] {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"a folder in the backup's place",
         [&] {
             fs::rename(backup, away);
             fs::create_directory(backup);
         },
         [&] {
             fs::remove(backup);
             fs::rename(away, backup);
         }},
    };
    for (const auto& [name, spoil, mend] : failures) {
        spoil();
        EXPECT_ANY_THROW(store.BackUp()) << name;
        // Comes before the checks, since in the second case the old backup stands under another
        // name until then.
        mend();
        for (const char* draft : {".new", ".new-journal"}) {
            EXPECT_FALSE(fs::exists(backup.string() + draft)) << name << ": " << draft;
        }
        EXPECT_TRUE(ReadFile(backup) == good) << name;
    }
    // The same open store must still work after both failures, and now carries Bea over as
    // "local2".
    store.BackUp();
    EXPECT_TRUE(GameServiceStore(backup).FindProfile("local2"));
}

TEST_F(LocalGameServiceTest, TheBackupKeepsTheFilesModeAndStepsAroundWhatStandsAtItsDraft) {
    const fs::path file = fs::path(folder) / LocalGameService::FILENAME;
    const fs::path backup = GameServiceStore::BackupOf(file);
    GameServiceStore store(file);
    store.AddProfile("Ann");
    // Narrower than the usual default for new files, so a backup made without regard to the mode
    // would be readable by others.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    // Not the game's own: they stay as they are.
    fs::create_directory(backup.string() + ".new");
    // Points at the live database: a draft written through it would destroy the very file being
    // backed up.
    fs::create_symlink(file, backup.string() + ".new2");
    // Here ".new3" itself is free, but SQLite would need this name for the draft's journal, so the
    // pair can't be used.
    fs::create_directory(backup.string() + ".new3-journal");
    // What a crash left of earlier backups: they go.
    WriteFile(backup.string() + ".new4", "cut short");
    WriteFile(backup.string() + ".new4-journal", "cut short");

    store.BackUp();
    EXPECT_TRUE(GameServiceStore(backup).FindProfile("local1"));
    EXPECT_EQ(fs::status(backup).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_directory(backup.string() + ".new"));
    EXPECT_TRUE(fs::is_symlink(backup.string() + ".new2"));
    EXPECT_TRUE(fs::is_directory(backup.string() + ".new3-journal"));
    EXPECT_TRUE(ReadFile(file).size() > 0) << "the link's target was written over";
    // Whichever name the draft took, it and its journal must be gone once the backup is in place,
    // along with the leftovers of the crash.
    for (const char* draft : {".new3", ".new4", ".new4-journal", ".new5"}) {
        EXPECT_FALSE(fs::exists(backup.string() + draft)) << draft;
    }
}

}  // namespace
}  // namespace vantrel
