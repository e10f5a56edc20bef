// The desktop's services as a script runs them: they fail or hang on demand, and nothing reaches the real desktop.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/DesktopHost.h"
#include "desktop/DesktopAndroid.h"
#include "desktop/DesktopUrlOpener.h"
#include "desktop/services/LocalAdverts.h"
#include "desktop/services/LocalGameService.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "play/Script.h"

namespace vantrel {

namespace {

// SetHealth reads this enum and the next from the words of a script, through ParseEnum.
enum class Operation { login, report, scores, cloud, advert, display, permissions };
// The value works must stay first: looking up an operation that is not yet in the health map
// inserts the zero value, so services work until a script says otherwise.
enum class Health { works, fails, hangs };

std::map<Operation, Health> health;
// Holds calls that were made while their operation hung. SetHealth runs them, and until then their
// callers have had no answer.
std::vector<std::function<void()>> hanging;

/// Runs `work`, or `fail` in the next frame, or keeps `work` until the operation works again.
void Perform(Operation operation, std::function<void()> work, std::function<void()> fail) {
    switch (health[operation]) {
        case Health::works: return work();
        // Posting lets the caller return before its failure callback runs, whereas healthy work
        // starts inside the call itself.
        case Health::fails: return Engine::Post(std::move(fail));
        case Health::hangs: return hanging.push_back(std::move(work));
    }
}

// The local game service with a switch in front of its calls. Each override hands Perform the base
// class's version and a failure answer in the form that the callback expects. The lambdas copy
// their arguments, because hanging work outlives the call and references to the caller's strings
// would dangle. They hold a plain this, so the service must outlive whatever hangs.
class ScriptedGameService final : public LocalGameService {
public:
    ScriptedGameService() : LocalGameService(Application::persistentDataPath(), "Rider", GameServiceWords()) {}

    void Authenticate(OnResult onResult) override {
        Perform(
            Operation::login, [=, this] { LocalGameService::Authenticate(onResult); }, [=] { onResult(false); });
    }

    void ReportScore(std::int64_t time, const std::string& board, const std::string& metadata,
                     OnResult onResult) override {
        Perform(
            Operation::report, [=, this] { LocalGameService::ReportScore(time, board, metadata, onResult); },
            [=] { onResult(false); });
    }

    void LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) override {
        // A failed load has no error of its own: the caller gets an empty page.
        Perform(
            Operation::scores, [=, this] { LocalGameService::LoadScores(request, onResult); }, [=] { onResult({}); });
    }

    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution resolution,
                       std::function<void(std::optional<SavedGame>)> onResult) override {
        Perform(
            Operation::cloud, [=, this] { LocalGameService::OpenSavedGame(name, source, resolution, onResult); },
            [=] { onResult(std::nullopt); });
    }
};

// Splits advert trouble in two: the advert operation decides whether one is ready, and display
// decides what happens when it is shown. With "service display fails" an advert can be ready and
// still end in displayFailed.
class ScriptedAdverts final : public LocalAdverts {
public:
    bool IsReady(Format format, const std::string& unit) const override {
        // The answer is due at once, so hanging cannot be acted out here, and both fails and hangs
        // read as not ready.
        return health[Operation::advert] == Health::works && LocalAdverts::IsReady(format, unit);
    }

    void Show(Format format, const std::string& unit) override {
        Perform(
            Operation::display, [=, this] { LocalAdverts::Show(format, unit); },
            [=, this] { EventsOf(format).displayFailed(); });
    }
};

// Stands in for the desktop's shell: it notes what it was asked to do and reports success. The URL
// opener and the Android bridge share one instance, so addresses, clipboard texts and permission
// names land in a single list, in the order they were asked for.
class RecordingShell final : public DesktopShell {
public:
    std::vector<std::string> requests;

    bool Show(const std::string& address) override { return Record(address); }
    bool SetClipboard(const std::string& text) override { return Record(text); }

    bool Record(const std::string& request) {
        requests.push_back(request);
        return true;
    }
};

class ScriptedAndroid final : public DesktopAndroid {
public:
    explicit ScriptedAndroid(const std::shared_ptr<RecordingShell>& shell)
        : DesktopAndroid(Application::persistentDataPath(), shell), _shell(shell) {}

    // Empty until the "sdk" command sets it, and till then the base class answers for SDK_INT too.
    std::optional<int> sdkLevel;

    AndroidValue GetStatic(const AndroidHandle& target, std::string_view field) override {
        return sdkLevel && field == "SDK_INT" ? AndroidValue(*sdkLevel) : DesktopAndroid::GetStatic(target, field);
    }

    bool HasUserAuthorizedPermission(std::string_view) override {
        // One switch covers all permissions, whatever the name. Both fails and hangs count as not
        // granted.
        return health[Operation::permissions] == Health::works;
    }

    void RequestUserPermissions(const std::vector<std::string>& permissions) override {
        // Asking only leaves a record. Whether a permission is granted depends on the health of
        // permissions alone, so a request does not change it.
        for (const std::string& permission : permissions) _shell->Record(permission);
    }

private:
    std::shared_ptr<RecordingShell> _shell;
};

void SetHealth(Words& words) {
    const std::optional<Operation> operation = ParseEnum<Operation>(words.Take());
    const std::optional<Health> state = ParseEnum<Health>(words.Take());
    if (!operation || !state) throw ScriptError("expected an operation, then works, fails or hangs");
    health[*operation] = *state;
    if (*state != Health::works) return;
    // The list is emptied before any work runs, because work may call back into the game and make
    // new calls that hang. Those go into the fresh list, and the loop over the old one stays
    // valid.
    for (const auto& work : std::exchange(hanging, {})) work();
}

// Takes the board, the rival's name, the time in seconds and one more word that goes into the
// score as it is. A time of 62.5 is stored as 62500 milliseconds.
void AddRival(Words& words) {
    // The same folder that ScriptedGameService is given, so the rival is written where the local
    // service keeps its file name.
    GameServiceStore store(std::filesystem::path(Application::persistentDataPath()) / LocalGameService::FILENAME);
    const std::string board = words.Take();
    const std::string ID = store.AddProfile(words.Take()).ID;
    const auto milliseconds = static_cast<std::int64_t>(words.TakeNumber() * 1000);
    store.AddScore(board, ID, milliseconds, words.Take());
}

void ReplaceCloudCopy(Words& words) {
    GameServiceSdk& service = Host::Get<GameServiceSdk>();
    // The saved game is filed under the user's ID, so someone must have signed in before this
    // command.
    if (!service.localUser()) throw ScriptError("nobody is signed in");
    const std::string name = words.Take();
    service.CommitSavedGame({service.localUser()->ID, name}, {}, words.Take(), [](bool) {});
}

}  // namespace

void AddServiceCommands(Script& script) {
    const auto shell = std::make_shared<RecordingShell>();
    // Kept as its own type, since the "sdk" command needs sdkLevel, which AndroidBridge is not
    // known to have. The lambdas below share ownership of the bridge and the shell.
    const auto android = std::make_shared<ScriptedAndroid>(shell);
    Host::Install<AndroidBridge>(android);
    Host::Install<UrlOpener>(std::make_shared<DesktopUrlOpener>(Resources::folder() + "/Pages", shell));
    Host::Install<GameServiceSdk>(std::make_shared<ScriptedGameService>());
    Host::Install<AdvertSdk>(std::make_shared<ScriptedAdverts>());

    script.Add("service", SetHealth);
    script.Add("rival", AddRival);
    script.Add("cloud", ReplaceCloudCopy);
    script.Add("sdk", [android](Words& words) { android->sdkLevel = static_cast<int>(words.TakeNumber()); });
    script.AddCondition("asked", [shell](Words& words) {
        // The text is taken once, while the requests are read anew at each look, so "until asked"
        // notices those that arrive during the wait. Part of a request is enough: "asked CAMERA"
        // matches "android.permission.CAMERA".
        return [shell, part = words.Take()] {
            const auto mentions = [&](const std::string& request) { return request.find(part) != std::string::npos; };
            return Script::Finding{std::ranges::any_of(shell->requests, mentions), fmt::format("{}", shell->requests)};
        };
    });
}

}  // namespace vantrel
