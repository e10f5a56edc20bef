/*
 * Runs the player data through whole game sessions against a real save file and a game service
 * that never answers. StartAs repeats the start-up order for a given player: sign in, reopen the
 * file, load the settings, migrate old keys, then load the data. The tests use it to check that
 * players stay apart, that old data moves once, and that quitting, pausing and failed saves
 * behave. GameData is a single object shared by all these sessions, so anything a load fails to
 * replace would show up under the next player.
 */
#include <gmock/gmock.h>

#include "data/BugFix.h"
#include "data/GameData.h"
#include "data/GameRealtimeManager.h"
#include "data/GameSetting.h"
#include "engine/host/Application.h"
#include "engine/host/GameServiceSdk.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "foundation/audio/AudioController.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/text/PathText.h"
#include "foundation/ui/UI_Popup.h"
#include "services/gameservices/GameServiceHelper.h"
#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;

/// Knows who is signed in, and never answers a request.
struct SilentService : GameServiceSdk {
    std::optional<Profile> user;

    // The pointer leads into the optional, so it is good only until the user is reset or replaced.
    const Profile* localUser() const override { return user ? &*user : nullptr; }
    void SignOut() override { user.reset(); }

    void Activate(const Configuration&) override {}
    void Authenticate(OnResult) override {}
    void LoadProfiles(std::vector<std::string>, std::function<void(std::vector<Profile>)>) override {}
    void ReportProgress(const std::string&, double, OnResult) override {}
    void ReportScore(std::int64_t, const std::string&, const std::string&, OnResult) override {}
    void ReportScoreWithoutMetadata(std::int64_t, const std::string&, OnResult) override {}
    void LoadScores(const PageRequest&, std::function<void(ScorePage)>) override {}
    void OpenSavedGame(const std::string&, DataSource, ConflictResolution,
                       std::function<void(std::optional<SavedGame>)>) override {}
    void CommitSavedGame(const SavedGame&, const SavedGameUpdate&, std::string, OnResult) override {}
    void ReadSavedGame(const SavedGame&, std::function<void(bool, std::string)>) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
};

class PlayersTest : public SaveFileTest {
protected:
    // The empty scene gives the tests something to load by this name. The service is installed
    // before the helper initializes, so the helper meets the silent one.
    PlayersTest() {
        WriteAsset("Scenes/Initialize2.yaml", "{}");
        Host::Install<GameServiceSdk>(service);
        GameServiceHelper::Initialize();
    }

    /// What the start-up screen does in a new run. An empty ID is the guest.
    void StartAs(const std::string& ID, const std::string& name = "Someone") {
        // The reset comes first because an empty ID assigns no user, and the player before would
        // stay signed in.
        service->user.reset();
        if (!ID.empty()) service->user = {ID, name};
        Reopen();
        GameSetting::instance().Load();
        // Both migrations run before data.Load, which would otherwise read the new keys while the
        // old values still sat under the old ones.
        BugFix::_160502_ModifyDataByGuestUserNameToDataByGuestID();
        BugFix::_160502_ModifyDataByUserNameToDataByID();
        data.Load();
    }

    // The category is static and goes in front of the key, so "[Ada.GameData] " with 222 writes
    // "[Ada.GameData] coin.value".
    static void StoreCoins(const std::string& category, int coins) {
        PlayerPrefsTool::category = category;
        PlayerPrefsTool::SetInt("coin.value", coins);
        PlayerPrefsTool::Save();
    }

    std::shared_ptr<SilentService> service = std::make_shared<SilentService>();
    GameData& data = GameData::instance();
};

TEST_F(PlayersTest, AGuestAndTwoPlayersStayApartInOneFile) {
    // One ID is the beginning of another, which would mix p7 with p77 if keys were matched by a
    // loose prefix.
    const std::vector<std::string> players = {"", "p7", "p77"};
    for (int i = 0; i < 3; ++i) {
        StartAs(players[i]);
        // The counter still held the former player's coins before this start, so the default
        // proves that the load replaced them.
        EXPECT_EQ(data.coin.value(), data.coin.default_);
        data.coin.setValue(10 + i);
        data.AddPurchaseSuit(1 + i);
        data.campaignRaces()[0]->star = 1 + i;
        data.Restart(true, true, true);
        RunFrames(1);
    }
    for (int i = 0; i < 3; ++i) {
        StartAs(players[i]);
        EXPECT_EQ(data.coin.value(), 10 + i);
        // A player owns one suit from the outset, so the bought one is at index 1.
        ASSERT_EQ(data.purchaseSuits().size(), 2u);
        EXPECT_EQ(data.purchaseSuits()[1].ID, 1 + i);
        EXPECT_EQ(data.campaignRaces()[0]->star, 1 + i);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("[p7.GameData] coin.value"), 11);
}

TEST_F(PlayersTest, AnOldFileIsMigratedOnceAndTheEarlierKeyWins) {
    // The guest has values under two old keys. 111 must win over 5, whichever was stored later.
    // Ada and Adam again share a beginning, so moving Ada's keys must not touch Adam's.
    StoreCoins("[Guest.GameData] ", 111);
    StoreCoins("[GameData] ", 5);
    StoreCoins("[Ada.GameData] ", 222);
    StoreCoins("[Adam.GameData] ", 333);

    StartAs("");
    EXPECT_EQ(data.coin.value(), 111);
    // Saved before the next StartAs reopens the file, so that the outcome of the migration is on
    // disk.
    GameRealtimeManager::SaveAll();
    StartAs("p7", "Ada");
    EXPECT_EQ(data.coin.value(), 222);
    EXPECT_FALSE(PlayerPrefs::HasKey("[Ada.GameData] coin.value"));
    GameRealtimeManager::SaveAll();

    // The move by user name has already happened for p7, so Adam's old key stays where it was,
    // even though he is now the one signed in.
    StartAs("p8", "Adam");
    EXPECT_EQ(PlayerPrefs::GetInt("[Adam.GameData] coin.value"), 333);
}

TEST_F(PlayersTest, QuittingWaitsFiveSecondsAtMostForAScoreRequest) {
    StartAs("p7");
    // These frames let the score request begin. The service drops its callback, so only the time
    // limit can end the wait: not yet at 4.9 seconds, but by 5.1.
    RunFrames(2);
    ASSERT_TRUE(GameServiceHelper::isLoadScoresRequestProcess());
    GameRealtimeManager::instance()->ApplicationQuit();
    RunSeconds(4.9f);
    EXPECT_FALSE(Application::isQuitRequested());
    RunSeconds(0.2f);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(PlayersTest, APauseSavesEverywhereAndMutesTheGameOnlyOutsideARace) {
    WriteAsset("Scenes/InGame - Test.yaml", "{}");
    StartAs("");
    for (const auto& [scene, volume] : {std::pair{"Initialize2", 0}, {"InGame - Test", 1}}) {
        SCOPED_TRACE(scene);
        Scenes::Load(scene);
        RunFrames(1);
        // Takes away whatever loading the scene saved, so the next TakeFile speaks for the pause
        // alone.
        TakeFile();
        Engine::SetPaused(Engine::PauseReason::Background, true);
        EXPECT_EQ(AudioController::instance()->allVolume, volume);
        EXPECT_TRUE(TakeFile()) << "the pause saved";
        Engine::SetPaused(Engine::PauseReason::Background, false);
        EXPECT_EQ(AudioController::instance()->allVolume, 1);
        EXPECT_FALSE(TakeFile()) << "the return saved";
    }
}

TEST_F(PlayersTest, AFailedSaveIsToldAfterTheRaceAndOnlyWhileSavesStillFail) {
    WriteAsset("Scenes/InGame - Test.yaml", "{}");
    StartAs("");
    // Gives the text of the focused popup, or nothing when no popup has the focus.
    const auto toldText = []() -> std::string {
        const UI_Popup* popup = UI::focus ? UI::focus->GetComponent<UI_Popup>() : nullptr;
        return popup ? popup->UI_contents->text() : "";
    };
    for (const bool isMendedInTheRace : {true, false}) {
        SCOPED_TRACE(isMendedInTheRace);
        Scenes::Load("InGame - Test");
        RunFrames(1);
        // Clears the path first, since create_directory throws if a plain file holds that name.
        TakeFile();
        std::filesystem::create_directory(path);  // No file can be put in its place.
        PlayerPrefs::Save();
        PlayerPrefs::Save();
        RunFrames(3);
        EXPECT_EQ(toldText(), "") << "the race goes on undisturbed";
        if (isMendedInTheRace) {
            // A save that succeeds before the race ends cancels the message. In the second round
            // the folder stays, and the message appears once the race scene is left.
            std::filesystem::remove(path);
            PlayerPrefs::Save();
        }
        Scenes::Load("Initialize2");
        RunFrames(3);
        // The path is shortened and escaped just as the message does it, or markup characters in a
        // folder name would break the match.
        const testing::Matcher<std::string> told =
            testing::HasSubstr("could not be saved to " + Markup::Escape(PathText::Shortened(path)) +
                               ": a folder is in its place. Move that folder somewhere else.");
        EXPECT_THAT(toldText(), isMendedInTheRace ? testing::IsEmpty() : told);
    }
}

}  // namespace
}  // namespace vantrel
