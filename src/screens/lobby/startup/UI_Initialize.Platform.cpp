// What the start-up asks of the platform: permissions, and the sign-in.
#include <fmt/format.h>

#include <memory>
#include <optional>

#include "data/GameSetting.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "foundation/android/AndroidTool.h"
#include "foundation/text/xLocalizeManager.h"
#include "foundation/tools/WaitConditions.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_Wait.h"
#include "screens/lobby/startup/UI_Initialize.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/notifications/NotificationHelper.h"

namespace vantrel {
namespace {

constexpr int FIRST_SDK_WITH_MEDIA_PERMISSIONS = 33;
constexpr int MOST_REQUESTS = 2;
constexpr float SYSTEM_VIEW_DELAY = 1;  ///< Seconds that a view of the system is given to come up.

/// Waits for a one-shot callback's value. The callback may outlive it.
template <class T>
class Answer final : public WaitCondition {
public:
    // The receiver shares the value rather than pointing at this object, so a late callback writes
    // to memory that still exists even when the waiting routine is gone.
    std::function<void(T)> receiver() const {
        return [value = _value](T received) { *value = std::move(received); };
    }
    // Valid only once the wait has ended; before that `optional::value` throws.
    const T& value() const { return _value->value(); }
    bool keepWaiting() override { return !_value->has_value(); }

private:
    // The `optional` tells "no answer yet" from an answer of false, which `Answer<bool>` needs.
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

UI_Popup::OnButtonClick CloseAndReportTo(const Answer<std::string>& answer) {
    // Captures the receiver by value, not `answer`, which may be gone by the time a button is
    // clicked.
    return [report = answer.receiver()](UI_Popup& popup, const std::string& button) {
        popup.Close();
        report(button);
    };
}

std::string Text(const std::string& key) {
    return xLocalizeManager::instance().GetString(key);
}

std::string Explanation(const std::string& heading, const std::string& detail) {
    return fmt::format("[b]{}[/b]\r\n{}\r\n{}\r\n\r\n[b]{}[/b]\r\n{}", Text("Request Permission"),
                       Text("Please allow access to following permissions to play this game."),
                       Text("You can play the game without granting optional permissions."), Text(heading),
                       Text(detail));
}

std::string NotificationExplanation() {
    return Explanation("Notification Reception (Optional)",
                       "- This permission is required to provide notifications for game announcements, event updates, "
                       "and other related information.");
}

std::string StorageExplanation() {
    return Explanation("Access photos, media, and files (OPTIONAL)",
                       "- This permission is needed to save game resources to your external memory.") +
           "\r\n" + Text("- We will not access your photos or files.");
}

}  // namespace

// Asks only when `installRun` is set: on SDK 32 that means one storage request, on 33
// notifications and then the three media permissions together. `NotificationHelper` is initialized
// in either case, after the questions.
Routine UI_Initialize::SetUpPermissions() {
    if (GameSetting::instance().installRun) {
        if (AndroidTool::sdkVersion() < FIRST_SDK_WITH_MEDIA_PERMISSIONS) {
            co_await PermissionProcess("android.permission.READ_EXTERNAL_STORAGE", StorageExplanation());
        } else {
            const Permissions media = {"android.permission.READ_MEDIA_IMAGES", "android.permission.READ_MEDIA_VIDEO",
                                       "android.permission.READ_MEDIA_AUDIO"};
            co_await PermissionProcess("android.permission.POST_NOTIFICATIONS", NotificationExplanation());
            co_await PermissionProcess(media, StorageExplanation());
        }
    }
    NotificationHelper::Initialize();
}

Routine UI_Initialize::PermissionProcess(std::string permission, std::string message) {
    return PermissionProcess(Permissions{std::move(permission)}, std::move(message));
}

// The parameters are taken by value because a coroutine keeps its own copies across its waits,
// while a reference could outlive the caller's temporaries.
Routine UI_Initialize::PermissionProcess(Permissions permissions, std::string message) {
    if (AndroidTool::Permission::HasUserAuthorizedPermissions(permissions)) co_return;

    const Ref<UI_Popup> popup = UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE, message, TextAlignment::Left, {}, true, 0);
    // `WaitFalse` waits while the condition is false, so the system's request comes only after the
    // explanation has been closed.
    co_await WaitFalse([popup] { return IsNullOrClose(popup); });
    const auto request = [permissions] { Host::Get<AndroidBridge>().RequestUserPermissions(permissions); };
    co_await WaitProcess(request, SYSTEM_VIEW_DELAY);
}

Routine UI_Initialize::PermissionProcess(std::string permission, std::string message, std::string tryMessage) {
    return PermissionProcess(Permissions{std::move(permission)}, std::move(message), std::move(tryMessage));
}

Routine UI_Initialize::PermissionProcess(Permissions permissions, std::string message, std::string tryMessage) {
    // The inner routine returns at once when all is granted, so a yes to the first request makes
    // the second round do nothing.
    for (int request = 0; request < MOST_REQUESTS; ++request) co_await PermissionProcess(permissions, message);
    // Neither request reports its answer, so the state is asked again.
    if (AndroidTool::Permission::HasUserAuthorizedPermissions(permissions)) co_return;

    Answer<std::string> button;
    UI_Popup::Show(UI_Popup::DEFAULT_TITLE, tryMessage, TextAlignment::Left,
                   {Text("CONTINUE TO GAME"), Text("GO TO SETTINGS")}, CloseAndReportTo(button), true);
    co_await button;
    // Buttons are numbered from 1 in the order given, so "2" is the way to the settings.
    if (button.value() == "2") co_await WaitProcess(AndroidTool::OpenAppSetting, SYSTEM_VIEW_DELAY);
}

Routine UI_Initialize::WaitProcess(std::function<void()> onProcess, float delay) {
    onProcess();
    // Without this delay the pause test could run before the system's view is up, find the
    // application unpaused and end the wait at once.
    co_await Seconds(delay);
    co_await WaitTrue(Engine::isPaused);
}

Routine UI_Initialize::SignIn() {
    const Ref<UI_Wait> wait = UI_Wait::Show();
    while (true) {
        // Each round needs a fresh `Answer`; a used one already holds a value and would end the
        // wait immediately.
        Answer<bool> signedIn;
        GameServiceHelper::Login(signedIn.receiver());
        co_await signedIn;
        if (signedIn.value()) break;

        Answer<std::string> button;
        UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, GameServiceHelper::text_login1, CloseAndReportTo(button), true);
        co_await button;
        // Button "2" goes on without a sign-in; another answer tries `Login` again.
        if (button.value() == "2") break;
    }
    wait->Close();
}

}  // namespace vantrel
