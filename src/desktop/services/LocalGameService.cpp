#include "desktop/services/LocalGameService.h"

#include <fmt/format.h>

#include "desktop/services/ServiceViews.h"
#include "engine/assets/Fields.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"

namespace vantrel {

namespace {

/// The most scores of one board that its view lists.
constexpr int VIEW_ROW_COUNT = 21;

template <class Callback, class... Arguments>
void AnswerLater(Callback callback, Arguments... arguments) {
    Engine::Post([=] { callback(arguments...); });
}

std::string TimeText(std::int64_t milliseconds) {
    return fmt::format("{:02}:{:02}.{:03}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

const GameServiceListing& Listing() {
    return *Resources::Load<GameServiceListing>(GameServiceListing::ASSET_PATH);
}

}  // namespace

void GameServiceListing::Entry::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("title", title);
}

void GameServiceListing::Describe(Fields& fields) {
    fields.Add("leaderboards", leaderboards);
    fields.Add("achievements", achievements);
}

LocalGameService::LocalGameService(const std::filesystem::path& dataFolder, std::string systemUserName)
    : _file(dataFolder / FILENAME), _systemUserName(std::move(systemUserName)) {}

bool LocalGameService::Attempt(const Work& work) {
    const auto fail = [&](const std::exception& error) {
        Log::Warning(fmt::format("The game service cannot use {}: {}.", _file.string(), error.what()));
        return false;
    };
    try {
        try {
            Run(work);
        } catch (const DatabaseError& error) {
            if (!error.isDamage()) throw;
            GameServiceStore::Recover(_file);
            Run(work);
        }
        return true;
    } catch (const DatabaseError& error) {
        return fail(error);
    } catch (const std::filesystem::filesystem_error& error) {
        return fail(error);
    }
}

void LocalGameService::Run(const Work& work) {
    try {
        if (!_store) _store.emplace(_file);
        work(*_store);
    } catch (...) {
        _store.reset();
        throw;
    }
}

void LocalGameService::BackUp() {
    Attempt([](GameServiceStore& store) { store.BackUp(); });
}

void LocalGameService::Authenticate(OnResult onResult) {
    std::optional<Profile> last;
    std::vector<Profile> profiles;
    const bool isReadable = Attempt([&](GameServiceStore& store) {
        last = store.lastProfile();
        profiles = store.profiles();
    });

    if (!isReadable) {
        AnswerLater(onResult, false);
    } else if (last || profiles.empty()) {
        SignIn([&](GameServiceStore& store) { return last ? *last : store.AddProfile(_systemUserName); }, onResult);
    } else {
        ShowChooser(profiles, onResult);
    }
}

void LocalGameService::SignIn(const std::function<Profile(GameServiceStore&)>& pick, const OnResult& onResult) {
    const bool success = Attempt([&](GameServiceStore& store) {
        const Profile profile = pick(store);
        store.setLastProfile(profile.ID);
        _user = profile;
    });
    if (success) {
        BackUp();
        SignInBanner::Show(_user->userName);
    }
    AnswerLater(onResult, success);
}

void LocalGameService::ShowChooser(const std::vector<Profile>& profiles, const OnResult& onResult) {
    const auto choose = [weak = weak_from_this(), onResult](const std::optional<Profile>& profile) {
        return [=] {
            const auto self = weak.lock();
            if (!self) return;
            self->SignIn(
                [&](GameServiceStore& store) { return profile ? *profile : store.AddProfile(self->_systemUserName); },
                onResult);
        };
    };

    ServiceListView::Section section{"Who is playing?"};
    for (const Profile& profile : profiles) {
        section.rows.push_back({.icon = "Icon - User", .name = {profile.userName}, .onChosen = choose(profile)});
    }
    section.rows.push_back({.icon = "Icon - Plus", .name = {"New profile", true}, .onChosen = choose(std::nullopt)});
    ServiceListView::Show("Sign in", {section}).onDismissed = [onResult] { onResult(false); };
}

void LocalGameService::SignOut() {
    if (Attempt([](GameServiceStore& store) { store.setLastProfile(""); })) BackUp();
    _user.reset();
}

void LocalGameService::LoadProfiles(std::vector<std::string> IDs, std::function<void(std::vector<Profile>)> onResult) {
    std::vector<Profile> found;
    Attempt([&](GameServiceStore& store) {
        found.clear();
        for (const std::string& ID : IDs) {
            if (const std::optional<Profile> profile = store.FindProfile(ID)) found.push_back(*profile);
        }
    });
    AnswerLater(onResult, found);
}

void LocalGameService::ReportProgress(const std::string& achievement, double percent, OnResult onResult) {
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) {
                    if (percent >= 100) store.Unlock(_user->ID, achievement);
                }));
}

void LocalGameService::ReportScore(std::int64_t milliseconds, const std::string& board, const std::string& metadata,
                                   OnResult onResult) {
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) {
                    store.AddScore(board, _user->ID, milliseconds, metadata);
                }));
}

void LocalGameService::LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) {
    ScorePage page;
    AttemptAsUser([&](GameServiceStore& store) { page = store.LoadPage(request, _user->ID); });
    AnswerLater(onResult, page);
}

void LocalGameService::OpenSavedGame(const std::string& name, DataSource /*source*/, ConflictResolution /*resolution*/,
                                     std::function<void(std::optional<SavedGame>)> onResult) {
    AnswerLater(onResult, _user ? std::optional(SavedGame{_user->ID, name}) : std::nullopt);
}

void LocalGameService::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::string bytes,
                                       OnResult onResult) {
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) { store.WriteSavedGame(game, update, bytes); }));
}

void LocalGameService::ReadSavedGame(const SavedGame& game, std::function<void(bool, std::string)> onResult) {
    std::string bytes;
    const bool success = AttemptAsUser([&](GameServiceStore& store) { bytes = store.ReadSavedGame(game); });
    AnswerLater(onResult, success, bytes);
}

void LocalGameService::ShowAchievements() {
    std::set<std::string> unlocked;
    if (!AttemptAsUser([&](GameServiceStore& store) { unlocked = store.unlocked(_user->ID); })) return;

    ServiceListView::Section section{"Claim an event's reward to unlock its achievement."};
    for (const GameServiceListing::Entry& achievement : Listing().achievements) {
        const bool isUnlocked = unlocked.contains(achievement.ID);
        section.rows.push_back({.icon = isUnlocked ? "Image - Trophy" : "Icon - Lock",
                                .name = {achievement.title, true},
                                .isHighlighted = isUnlocked});
    }
    ServiceListView::Show("Achievements", {section});
}

void LocalGameService::ShowLeaderboards() {
    std::vector<ServiceListView::Section> sections;
    const bool success = AttemptAsUser([&](GameServiceStore& store) {
        sections.clear();
        for (const GameServiceListing::Entry& board : Listing().leaderboards) {
            sections.push_back({board.title});
            for (const Score& score : store.LoadPage({board.ID, PageStart::TopScores, VIEW_ROW_COUNT}, "").scores) {
                const std::string name = store.FindProfile(score.playerID).value_or(Profile()).userName;
                sections.back().rows.push_back({.icon = score.rank == 1 ? "Image - Trophy" : "Icon - User",
                                                .name = {fmt::format("{}. {}", score.rank, name)},
                                                .detail = TimeText(score.milliseconds),
                                                .isHighlighted = score.playerID == _user->ID});
            }
        }
    });
    if (success) ServiceListView::Show("This week's best times", sections);
}

}  // namespace vantrel
