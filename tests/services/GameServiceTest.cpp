

/*
 * Runs the leaderboards, cloud saves, sign-in and service views against the real local service and
 * its database file. A watched subclass counts requests and can hold back or spoil score pages,
 * while the rest goes on to the local service. Answers arrive through callbacks during later
 * frames, so cases start an operation, run frames and then look. A second store or database opened
 * on the same file plays the part of other players, or of another program holding the lock.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

#include "desktop/services/LocalGameService.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/WidgetInspector.h"
#include "services/leaderboards/LeaderboardHelper.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

/// The real local service, with score pages that can be counted, held back and spoiled.
class WatchedService final : public LocalGameService {
public:
    using LocalGameService::LocalGameService;

    int pagesAsked = 0;
    int profileLookUps = 0;
    std::vector<std::optional<std::string>> reportedMetadata;
    bool spoilsPages = false;
    bool holdsPages = false;
    std::vector<std::function<void()>> held;

    void LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) override {
        ++pagesAsked;
        // The empty page goes through the engine's queue, so even a failure reaches the caller
        // after LoadScores has returned.
        if (spoilsPages) return Engine::Post([=] { onResult({}); });
        // The request is captured by value, since the reference may be gone by the time a held
        // answer is released.
        held.emplace_back([=, this] { LocalGameService::LoadScores(request, onResult); });
        if (!holdsPages) Release();
    }

    void ReportScore(std::int64_t milliseconds, const std::string& board, const std::string& metadata,
                     OnResult onResult) override {
        reportedMetadata.emplace_back(metadata);
        LocalGameService::ReportScore(milliseconds, board, metadata, onResult);
    }

    void ReportScoreWithoutMetadata(std::int64_t milliseconds, const std::string& board, OnResult onResult) override {
        // An empty optional marks a report without metadata, which is distinct from one with an
        // empty string.
        reportedMetadata.emplace_back();
        LocalGameService::ReportScoreWithoutMetadata(milliseconds, board, onResult);
    }

    void LoadProfiles(std::vector<std::string> IDs, std::function<void(std::vector<Profile>)> onResult) override {
        ++profileLookUps;
        LocalGameService::LoadProfiles(IDs, onResult);
    }

    void Release() {
        // The list is emptied before the answers run. An answer may ask for another page, and that
        // must not grow the list being walked.
        for (const auto& answer : std::exchange(held, {})) answer();
    }
};

class GameServiceTest : public WidgetTest {
protected:
    static constexpr const char* BOARD = "leaderboard_harbour";

    GameServiceTest() {
        // The function itself is handed over, not its present result, so that a later change of
        // profile is seen.
        LeaderboardHelper::playerID = GameServiceHelper::ID;
        StartService();
    }

    void StartService() {
        // The name holds a markup tag, a quote and an SQL comment mark; all must be stored and
        // shown as plain characters. Calling this again on the same folder acts as a restart of
        // the game.
        service = std::make_shared<WatchedService>(Application::persistentDataPath(), "[b]Ann'; --");
        Host::Install<GameServiceSdk>(service);
    }

    static std::filesystem::path file() { return Application::persistentDataPath() + "/" + LocalGameService::FILENAME; }

    /// Runs an operation, and the frames that its answer needs.
    static std::optional<bool> Outcome(const std::function<void(GameServiceHelper::OnResult)>& operation) {
        // The result is shared with the callback, so an answer that comes after this function has
        // returned still has somewhere to go. No answer within ten frames gives an empty optional,
        // which is different from false.
        const auto outcome = std::make_shared<std::optional<bool>>();
        operation([outcome](bool success) { *outcome = success; });
        RunFrames(10);
        return *outcome;
    }

    static std::optional<bool> SignIn() { return Outcome(GameServiceHelper::Login); }

    /// Rivals at 101, 102... seconds.
    static void AddRivals(int count) {
        GameServiceStore store(file());
        // The country between the underscores is left empty, and such a row is shown as "World".
        for (int i = 1; i <= count; ++i) store.AddScore(BOARD, store.AddProfile("Rival").ID, (100 + i) * 1000, "v1__B");
    }

    static std::vector<int> ShownRanks(const Leaderboard& board) {
        std::vector<int> ranks;
        ranks.reserve(board.showDatas.size());
        for (const Leaderboard::ShowData& row : board.showDatas)
            ranks.push_back(row.userName ? std::stoi(*row.userName) : 0);
        return ranks;
    }

    std::shared_ptr<WatchedService> service;
};

TEST_F(GameServiceTest, AReportedTimeComesBackAsTheRightViewUntilTheWeekEnds) {
    ASSERT_EQ(SignIn(), true);
    AddRivals(14);
    const auto board = LeaderboardHelper::NewLeaderboard(BOARD);
    RunFrames(10);
    const auto report = [&](float seconds) {
        return Outcome([&](auto onResult) { board->ReportScore("Korea", "A", seconds, onResult); });
    };

    // Each time beats the one before, as a slower one would not change the board. At 111.5 eleven
    // rivals are ahead, so the player is 12th: five leaders, a gap, then ranks 10 to 13. The tie
    // at 109 goes to the rival who was there first, which makes the player 10th. At 108.5 the
    // player is 9th, and as only rank 6 would be left out the list runs on without a gap.
    const struct {
        float seconds;
        std::vector<int> ranks;
        int ownIndex;
    } cases[] = {{200, {1, 2, 3, 4, 5, 0, 12, 13, 14, 15}, 9},
                 {111.5f, {1, 2, 3, 4, 5, 0, 10, 11, 12, 13}, 8},
                 {109, {1, 2, 3, 4, 5, 0, 8, 9, 10, 11}, 8},
                 {108.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8},
                 {59.9999f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0}};
    for (const auto& [seconds, ranks, ownIndex] : cases) {
        ASSERT_EQ(report(seconds), true);
        EXPECT_EQ(ShownRanks(*board), ranks) << seconds;
        EXPECT_EQ(board->showSelectUserIndex, ownIndex) << seconds;
        EXPECT_TRUE(board->isUserRankValueUp());
    }
    EXPECT_EQ(board->playerCount, 15);
    // 59.9999 is cut to milliseconds; rounding would show a full minute.
    EXPECT_EQ(board->showDatas[0].totalLapTime, "00:59.999");
    EXPECT_EQ(board->showDatas[0].country + board->showDatas[0].class_, "KoreaA");
    EXPECT_EQ(*board->showDatas[2].userName + board->showDatas[2].country, "3. Rival 2World");

    const int lookUps = service->profileLookUps;
    ASSERT_EQ(report(150), true);
    EXPECT_FALSE(board->isUserRankValueUp()) << "a slower time leaves the best one";
    EXPECT_EQ(service->profileLookUps, lookUps) << "all names are cached";

    // The fixture's clock starts on a Wednesday, so five days lead into the next week, where the
    // board has no scores yet.
    WallClock::Advance(5 * 86'400);
    ASSERT_EQ(Outcome([&](auto onResult) { board->LoadScores(onResult); }), true);
    EXPECT_TRUE(board->isEmptyShow);
    EXPECT_EQ(board->showDatas[0].totalLapTime, "__:__.___");
}

TEST_F(GameServiceTest, AHugeBoardIsServedFromItsIndex) {
    GameServiceStore store(file());
    store.AddScore(BOARD, "me", 70'000, "");
    // The join with the single score already there supplies the board and the week for 100000 new
    // rows, timed at 1, 2, 3... milliseconds.
    store.database().RunScript(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
        INSERT INTO scores (board, week, player, milliseconds, metadata) SELECT board, week, i, i, '' FROM n, scores)");

    const int before = store.database().unindexedSteps();
    const auto page = store.LoadPage({BOARD, GameServiceSdk::PageStart::PlayerCentered, 7}, "me");
    ASSERT_EQ(page.scores.size(), 7);
    EXPECT_EQ(page.scores[3].playerID, "me");
    // 69999 rows are faster. The row that also has 70000 was added later and ranks behind.
    EXPECT_EQ(page.scores[3].rank, 70'000);
    EXPECT_EQ(page.approximateCount, 100'001);
    // The counter must not move: finding the rank and the count may not walk the table without an
    // index.
    EXPECT_EQ(store.database().unindexedSteps(), before);
}

TEST_F(GameServiceTest, RequestsGoOneAtATimeAndAnAnswerForADroppedBoardIsHarmless) {
    SignIn();
    service->holdsPages = true;
    LeaderboardHelper::NewLeaderboard("first");
    LeaderboardHelper::NewLeaderboard("second");
    RunFrames(5);
    // One load of a board asks for two pages. Both belong to the first board, and the second has
    // to wait its turn.
    EXPECT_EQ(service->pagesAsked, 2);

    // Drops both boards while the pages are still held. The late answers must end the running
    // request without touching a board, and the waiting second board must not be asked for any
    // more.
    LeaderboardHelper::instance()->Initialize();
    EXPECT_TRUE(GameServiceHelper::isLoadScoresRequestProcess());
    service->Release();
    RunFrames(5);
    EXPECT_FALSE(GameServiceHelper::isLoadScoresRequestProcess());
    EXPECT_EQ(service->pagesAsked, 2);
}

TEST_F(GameServiceTest, AFailingBoardRetriesFiveTimesAndThenWaitsForTheRefresh) {
    SignIn();
    service->spoilsPages = true;
    const auto board = LeaderboardHelper::NewLeaderboard(BOARD);
    RunSeconds(2);
    // The first try and five retries, at two pages each.
    EXPECT_EQ(service->pagesAsked, 2 * 6);
    EXPECT_FALSE(board->isConnect() || board->isLoadScores());

    service->spoilsPages = false;
    LeaderboardHelper::instance()->setAutoUpdate(true);
    RunSeconds(31);
    EXPECT_TRUE(board->isConnect());
    EXPECT_TRUE(board->isChange());
    // After the load the board reports no change for 145 seconds; the next refresh comes within
    // the 5 after that.
    RunSeconds(145);
    EXPECT_FALSE(board->isChange());
    RunSeconds(5);
    EXPECT_TRUE(board->isChange());
}

TEST_F(GameServiceTest, ACloudCopyComesBackWholeAndOnlyToItsOwnProfile) {
    std::string bytes(256, '\0');
    // All 256 byte values, zero included, so a copy that stops at a zero or is treated as text
    // would differ.
    std::iota(bytes.begin(), bytes.end(), '\0');
    const auto loadCloud = [] {
        std::string loaded = "failed";
        GameServiceHelper::LoadCloud("Vantrel.dat", [&](bool success, const std::string& datas) {
            if (success) loaded = datas;
        });
        RunFrames(5);
        return loaded;
    };
    EXPECT_EQ(loadCloud(), "failed") << "a guest";

    SignIn();
    const std::string firstID = GameServiceHelper::ID();
    ASSERT_EQ(Outcome([&](auto onResult) { GameServiceHelper::SaveCloud("Vantrel.dat", bytes, onResult); }), true);

    GameServiceHelper::Logout();
    // After a logout the sign-in waits for a choice and pauses the engine, so there is no answer
    // yet.
    EXPECT_EQ(SignIn(), std::nullopt) << "the chooser is open";
    EXPECT_TRUE(Engine::isPaused());
    TapButton("New profile");
    RunFrames(2);
    EXPECT_NE(GameServiceHelper::ID(), firstID);
    // A new profile loads successfully but has no copy, so the result is empty and not "failed".
    EXPECT_EQ(loadCloud(), "");

    GameServiceHelper::Logout();
    SignIn();
    // Escaping and then parsing the name gives the text as a label shows it, which is what the
    // button is found by.
    TapButton(Markup::Parse(Markup::Escape("[b]Ann'; --")).text);
    RunFrames(2);
    StartService();
    EXPECT_EQ(SignIn(), true) << "the next start asks nothing";
    EXPECT_EQ(loadCloud(), bytes);
}

TEST_F(GameServiceTest, LeavingTheChooserIsAFailedSignIn) {
    SignIn();
    GameServiceHelper::Logout();
    EXPECT_EQ(Outcome([](auto onResult) {
                  GameServiceHelper::Login(onResult);
                  // The chooser has to be open before the key arrives, so these frames run inside
                  // the operation; those of Outcome then bring the answer.
                  RunFrames(2);
                  InputFeed::SetKey(Key::Escape, true);
              }),
              false);
    EXPECT_EQ(GameServiceHelper::userName(), "Guest");
    EXPECT_FALSE(Engine::isPaused());
}

TEST_F(GameServiceTest, AScoreWithoutMetadataIsReportedWithoutIt) {
    SignIn();
    EXPECT_EQ(Outcome([](auto onResult) { GameServiceHelper::ReportScore(80, BOARD, onResult); }), true);
    EXPECT_EQ(Outcome([](auto onResult) { GameServiceHelper::ReportScore(80, BOARD, "v1_Korea_A", 7, onResult); }),
              true);
    EXPECT_THAT(service->reportedMetadata, testing::ElementsAre(std::nullopt, "v1_Korea_A"));
}

TEST_F(GameServiceTest, ADamagedFileIsMendedAndALockedOneFailsTheOperation) {
    std::ofstream(file()) << std::string(4096, 'x');
    EXPECT_EQ(SignIn(), true);
    // The unreadable file is set aside under a new name and not deleted, and the sign-in goes on
    // with a fresh one.
    EXPECT_TRUE(std::filesystem::exists(file().string() + ".damaged"));

    const auto report = [](auto onResult) { GameServiceHelper::ReportScore(80, BOARD, onResult); };
    {
        Database other(file());
        // The open transaction keeps the service from writing until the block ends and the
        // connection closes, which gives up the lock.
        other.RunScript("BEGIN EXCLUSIVE");
        EXPECT_EQ(Outcome(report), false);
    }
    EXPECT_EQ(Outcome(report), true);
}

TEST_F(GameServiceTest, ItsViewsListTimesAndAchievementsInsideTheirFrames) {
    const auto expectShown = [](const std::string& text) {
        RunFrames(30);
        const auto labels = WidgetInspector::VisibleLabels();
        // Exactly one label may carry the text, and no visible label may leave its frame or need a
        // glyph that its font lacks. Going back closes the view for the next check.
        EXPECT_EQ(std::ranges::count(labels, text, &WidgetInspector::LabelView::text), 1) << text;
        for (const auto& label : labels) EXPECT_FALSE(label.leavesFrame || label.lacksGlyph) << label.path;
        PressBack();
        RunFrames(3);
    };
    SignIn();
    expectShown("Scores and cloud saves stay on this computer.");
    RunSeconds(5);
    AddRivals(9);
    GameServiceHelper::ShowLeaderboardUI();
    // The rivals run from 101 to 109 seconds; this is the seventh, at 107.
    expectShown("01:47.000");
    GameServiceHelper::SetAchievement("achievement_c_class_championship_clear", true, nullptr);
    GameServiceHelper::ShowAchievementsUI();
    expectShown("Class C champion");
}

}  // namespace
}  // namespace vantrel
