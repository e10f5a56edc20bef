/*
 * Runs profiles, scores, achievements and saved games on one local database file, opened at first
 * use. Calls hand a piece of work to `Run` by way of `TryToRun`, which recovers a damaged file and
 * runs the work a second time, so work must bear being run again. Ordinary calls log a fault and
 * answer that they failed; the sign-in retries a lock over several frames and then asks the
 * player. A sign-in or sign-out that has been written is followed by a backup, from which a later
 * recovery restores the file.
 */
#include "desktop/services/LocalGameService.h"

#include <fmt/format.h>

#include <utility>

#include "desktop/services/ServiceViews.h"
#include "engine/assets/Fields.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"

namespace vantrel {

namespace {

/// The most scores of one board that its view lists.
constexpr int VIEW_ROW_COUNT = 21;

// Callback and arguments are captured by value, because the caller's locals are gone by the time
// the posted call runs.
template <class Callback, class... Arguments>
void AnswerLater(Callback callback, Arguments... arguments) {
    Engine::Post([=] { callback(arguments...); });
}

// 83456 gives 01:23.456. Minutes don't roll over into hours: 3600000 gives 60:00.000.
std::string TimeText(std::int64_t milliseconds) {
    return fmt::format("{:02}:{:02}.{:03}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

const GameServiceListing& Listing() {
    return *Resources::Load<GameServiceListing>(GameServiceListing::ASSET_PATH);
}

// The English texts, which are the keys of their rows in the string table. {0} is the path, {1} the reason.
constexpr const char* CANNOT_USE = "Vantrel cannot use the game service's file {0}: {1}.";
/// Follows the lock's reason, which says already to close the program that holds the file.
constexpr const char* HELD_ADVICE =
    "It may be a backup tool or a database browser. Nothing has been changed, and your progress is safe.";
// Chosen only while no copy has been kept aside, since after that it would be untrue that nothing
// has changed.
constexpr const char* FAULT_ADVICE =
    "Nothing has been changed, and your progress is safe. Put this right, then try again.";
/// {0} is the copy.
constexpr const char* KEPT_ADVICE = "The damaged file has been kept aside as {0}. Put this right, then try again.";

/// `text` with each {N} replaced by the Nth value, as markup that shows the value as it stands.
std::string Fill(const std::string& text, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only a single digit that has a value counts as a mark: with two values, {2} stays in the
        // text as it is. Inserted values are not scanned again, so a path that contains {1} is
        // shown with it.
        const bool isMark = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}' && text[at + 1] >= '0' &&
                            static_cast<std::size_t>(text[at + 1] - '0') < values.size();
        if (!isMark) {
            filled += text[at];
            continue;
        }
        filled += Markup::Escape(values[text[at + 1] - '0']);
        // With the loop's own step this passes the three characters of the mark.
        at += 2;
    }
    return filled;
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

// Opens nothing: the first `Run` does, so a fault of the file shows up there and not here.
LocalGameService::LocalGameService(const std::filesystem::path& dataFolder, std::string systemUserName, Words words)
    : _file(dataFolder / FILENAME), _systemUserName(std::move(systemUserName)), _words(std::move(words)) {}

// Returns nothing on success. The inner handler deals with damage alone; what it rethrows, and
// what recovery or the second run throws, reaches the outer handlers and becomes a `Fault`. Other
// exceptions pass through.
std::optional<LocalGameService::Fault> LocalGameService::TryToRun(const Work& work) {
    try {
        try {
            Run(work);
        } catch (const DatabaseError& error) {
            if (!error.isDamage()) throw;
            // Set before recovery and cleared only after a run that succeeds, so that a new file
            // begun at a later try is still logged.
            _isRecovering = true;
            GameServiceStore::Recover(_file, &_keptAside);
            Run(work);
        }
        // Told once it is so: a file that a full disk stops is taken away again, and tried for at the next use.
        if (std::exchange(_isRecovering, false) && _store->isBegun()) {
            Log::Warning(fmt::format("A new {} has begun.", GameServiceStore::Logged(_file)));
        }
        // Kept through failed tries, so that `ShowFault` can name a copy that an earlier try set
        // aside.
        _keptAside.clear();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return Fault{error.reason(), error.isLocked(), error.what()};
    } catch (const std::filesystem::filesystem_error& error) {
        // Never counts as a lock, so the sign-in tells the player at once instead of trying again.
        return Fault{error.code(), false, error.what()};
    }
}

// For calls that only need to know whether the work was done: the reason goes to the log, and the
// player sees nothing.
bool LocalGameService::Attempt(const Work& work) {
    const std::optional<Fault> fault = TryToRun(work);
    if (fault)
        Log::Warning(fmt::format("The game service cannot use {}: {}.", GameServiceStore::Logged(_file),
                                 GameServiceStore::Logged(fault->what)));
    return !fault;
}

void LocalGameService::Run(const Work& work) {
    try {
        if (_store) {
            // A store that is already open still has the wait of its last use.
            _store->database().setLockWait(_lockWaitMilliseconds);
        } else {
            _store.emplace(_file, _lockWaitMilliseconds);
        }
        work(*_store);
    } catch (...) {
        // Any failure closes the file. Recovery then renames a file that this service no longer
        // holds open, and the next use opens and checks it afresh.
        _store.reset();
        throw;
    }
}

// Damage found here starts a recovery like any other: the old backup takes the file's place, and
// the second run then copies that.
void LocalGameService::BackUp() {
    Attempt([](GameServiceStore& store) { store.BackUp(); });
}

// Tries without blocking, then posts itself again while the lock lasts, so that frames are drawn
// in between. `then` runs only after the work has succeeded, and `since` carries the time of the
// first failed try from one try to the next.
void LocalGameService::UseForSignIn(Work work, std::function<void()> then, std::optional<DateTime> since) {
    _lockWaitMilliseconds = 0;
    const std::optional<Fault> fault = TryToRun(work);
    // Put back before `then`, whose own uses of the store, such as the backup, wait the usual
    // time.
    _lockWaitMilliseconds = Database::LOCK_WAIT_MILLISECONDS;
    if (!fault) return then();

    const DateTime now = WallClock::Now();
    if (!since) since = now;
    const std::int64_t waited = now.ticks - since->ticks;
    // The limit is in ticks: 5000 milliseconds come to 5 times TICKS_PER_SECOND. A negative wait
    // means that the clock was set back, and ends the tries, which could otherwise go on for as
    // long as the clock was moved.
    if (fault->isLocked && waited >= 0 &&
        waited < std::int64_t{Database::LOCK_WAIT_MILLISECONDS} * DateTime::TICKS_PER_SECOND / 1000) {
        Engine::Post([weak = weak_from_this(), work, then, since] {
            if (const auto self = weak.lock()) self->UseForSignIn(work, then, since);
        });
        return;
    }
    Log::Warning(fmt::format("The game service cannot use {}: {}.", GameServiceStore::Logged(_file),
                             GameServiceStore::Logged(fault->what)));
    ShowFault(*fault, std::move(work), std::move(then));
}

void LocalGameService::ShowFault(const Fault& fault, Work work, std::function<void()> then) {
    // Damage and SQLite's own errors carry no reason, and are told as a general input or output
    // error.
    const std::error_code code = fault.reason ? fault.reason : std::make_error_code(std::errc::io_error);
    const auto pathText = [&](const std::filesystem::path& path) {
        return _words.path ? _words.path(path.string()) : path.string();
    };
    // A lock comes first, even if a copy was kept aside. Of several copies only the first is named
    // here; recovery logs each of them.
    const std::string advice = fault.isLocked       ? Label::Translated(HELD_ADVICE)
                               : _keptAside.empty() ? Label::Translated(FAULT_ADVICE)
                                                    : Fill(Label::Translated(KEPT_ADVICE), {pathText(_keptAside[0])});
    const std::string text =
        Fill(Label::Translated(CANNOT_USE), {pathText(_file), _words.reason ? _words.reason(code) : code.message()}) +
        "\n" + advice;
    const auto tryAgain = [weak = weak_from_this(), work = std::move(work), then = std::move(then)] {
        // Passes no `since`, so the new try gets the full time for a lock again.
        if (const auto self = weak.lock()) self->UseForSignIn(work, then);
    };
    ServiceFileView::Show(text, tryAgain, [] { Application::Quit(); });
}

void LocalGameService::Authenticate(OnResult onResult) {
    // Shared, because the work and what follows it may run frames after this call has returned.
    const auto last = std::make_shared<std::optional<Profile>>();
    const auto profiles = std::make_shared<std::vector<Profile>>();
    const Work read = [=, this](GameServiceStore& store) {
        // Written before the read below, which would otherwise find the player who signed out and
        // sign them in again.
        if (_isSignOutPending) store.setLastProfile("");
        *last = store.lastProfile();
        *profiles = store.profiles();
    };
    UseForSignIn(read, [=, this] {
        // The read has succeeded, so the sign-out is in the file. The backup must have it too, or
        // a recovery would bring the old player back.
        if (std::exchange(_isSignOutPending, false)) BackUp();
        // The last player signs in unasked, and a file without profiles gets one named after the
        // system's user. The chooser is left for profiles of which none was last.
        if (*last || profiles->empty()) {
            SignIn([=, this](GameServiceStore& store) { return *last ? **last : store.AddProfile(_systemUserName); },
                   onResult);
        } else {
            ShowChooser(*profiles, onResult);
        }
    });
}

// `pick` runs inside the transaction and once for each try, so it may add a profile: a failed try
// undoes it.
void LocalGameService::SignIn(const std::function<Profile(GameServiceStore&)>& pick, const OnResult& onResult) {
    const auto picked = std::make_shared<Profile>();
    // One transaction, so that a try that a lock stops leaves no new profile for the next try to add again.
    const Work signIn = [=](GameServiceStore& store) {
        // A sign-in that would write nothing still needs a file that can be written, for the race's scores.
        store.database().CheckWritable();
        // `AddProfile` opens a transaction of its own, which becomes part of this one.
        store.database().InWriteTransaction([&] {
            *picked = pick(store);
            store.setLastProfile(picked->ID);
        });
    };
    UseForSignIn(signIn, [=, this] {
        // Set only after the transaction has gone through, so a failed sign-in leaves `_user` as
        // it was. A backup that fails is logged and doesn't change the answer.
        _user = *picked;
        BackUp();
        SignInBanner::Show(_user->userName);
        AnswerLater(onResult, true);
    });
}

void LocalGameService::ShowChooser(const std::vector<Profile>& profiles, const OnResult& onResult) {
    // Makes the action of one row; no profile stands for a new one. The inner lambda copies the
    // profile, as the list it comes from doesn't outlive this call.
    const auto choose = [weak = weak_from_this(), onResult](const std::optional<Profile>& profile) {
        return [=] {
            const auto self = weak.lock();
            if (!self) return;
            // A plain pointer, so that the pick doesn't keep the service alive. It is used only
            // within `UseForSignIn`, whose posted tries first check that the service still exists.
            LocalGameService* service = self.get();
            self->SignIn(
                [=](GameServiceStore& store) {
                    return profile ? *profile : store.AddProfile(service->_systemUserName);
                },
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
    // Not waited for here, where no frame is drawn: the sign-in that follows writes what a lock or a fault stopped,
    // over frames and telling the player, before it reads whom to sign in.
    _user.reset();
    // Set before the write and cleared only once it succeeds, so `Authenticate` can make up for a
    // failed one.
    _isSignOutPending = true;
    _lockWaitMilliseconds = 0;
    const bool isWritten = Attempt([](GameServiceStore& store) { store.setLastProfile(""); });
    _lockWaitMilliseconds = Database::LOCK_WAIT_MILLISECONDS;
    if (isWritten) {
        _isSignOutPending = false;
        BackUp();
    }
}

void LocalGameService::LoadProfiles(std::vector<std::string> IDs, std::function<void(std::vector<Profile>)> onResult) {
    std::vector<Profile> found;
    Attempt([&](GameServiceStore& store) {
        // A second run after a recovery would otherwise list the profiles twice. IDs without a
        // profile are left out, so the result can be shorter than the request.
        found.clear();
        for (const std::string& ID : IDs) {
            if (const std::optional<Profile> profile = store.FindProfile(ID)) found.push_back(*profile);
        }
    });
    AnswerLater(onResult, found);
}

void LocalGameService::ReportProgress(const std::string& achievement, double percent, OnResult onResult) {
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) {
                    // Partial progress is not stored: 99.5 writes nothing, yet the answer is still
                    // a success if the file could be used.
                    if (percent >= 100) store.Unlock(_user->ID, achievement);
                }));
}

void LocalGameService::ReportScore(std::int64_t milliseconds, const std::string& board, const std::string& metadata,
                                   OnResult onResult) {
    // Success means that the file took the work, not that the time was kept: a slower one than
    // this week's best changes nothing.
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) {
                    store.AddScore(board, _user->ID, milliseconds, metadata);
                }));
}

void LocalGameService::LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) {
    ScorePage page;
    // `LoadPage` marks the page valid; after a failure the page keeps its defaults.
    AttemptAsUser([&](GameServiceStore& store) { page = store.LoadPage(request, _user->ID); });
    AnswerLater(onResult, page);
}

void LocalGameService::OpenSavedGame(const std::string& name, DataSource /*source*/, ConflictResolution /*resolution*/,
                                     std::function<void(std::optional<SavedGame>)> onResult) {
    // Only makes a handle and never looks into the file, so a game that was never saved opens too.
    AnswerLater(onResult, _user ? std::optional(SavedGame{_user->ID, name}) : std::nullopt);
}

void LocalGameService::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::string bytes,
                                       OnResult onResult) {
    // Stored under the owner in the handle, which is the user who opened it.
    AnswerLater(onResult, AttemptAsUser([&](GameServiceStore& store) { store.WriteSavedGame(game, update, bytes); }));
}

void LocalGameService::ReadSavedGame(const SavedGame& game, std::function<void(bool, std::string)> onResult) {
    std::string bytes;
    // Success with no bytes means that nothing was saved under that name.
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
        // Drops what a first run gathered before it failed, so that no board is listed twice.
        sections.clear();
        for (const GameServiceListing::Entry& board : Listing().leaderboards) {
            sections.push_back({board.title});
            for (const Score& score : store.LoadPage({board.ID, PageStart::TopScores, VIEW_ROW_COUNT}, "").scores) {
                // A score whose player has no profile is listed with an empty name.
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
