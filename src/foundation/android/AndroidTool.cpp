/*
 * Drives the Android framework by class, method and field names through the bridge. Handles to the
 * player class and the activity are kept between calls and fetched again once the bridge's serial
 * differs. Operations that promise a plain result on failure run inside `Succeeds`, which turns an
 * `AndroidError` into false; the others let it through to the caller.
 */
#include "foundation/android/AndroidTool.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "foundation/android/AndroidCall.h"

namespace vantrel::AndroidTool {
namespace {

using namespace AndroidCall;

constexpr std::string_view INTENT_CLASS = "android.content.Intent";
constexpr std::string_view URI_CLASS = "android.net.Uri";
constexpr int NEW_TASK_FLAG = 0x10000000;

AndroidValue Constant(std::string_view className, std::string_view field) {
    return Bridge().GetStatic(Bridge().FindClass(className), field);
}

AndroidHandle FileUri(const std::string& path) {
    return CallForObject(Bridge().FindClass(URI_CLASS), "parse", {"file://" + path});
}

// Stops at the first call that throws; what the earlier calls did stays done. Exceptions of other
// types pass through.
bool Succeeds(const std::function<void()>& calls) {
    try {
        calls();
        return true;
    } catch (const AndroidError&) {
        return false;
    }
}

std::string Folder(std::string_view getter, const AndroidArguments& arguments) {
    std::string path;
    Succeeds([&] {
        const AndroidHandle folder = CallForObject(currentActivity(), getter, arguments);
        // Assigned only after both calls have worked, so a failure in either leaves the path
        // empty.
        path = As<std::string>(Call(folder, "getAbsolutePath"));
    });
    return path;
}

/// A handle is good only for the bridge that gave it, so another bridge is asked again.
struct KeptHandle {
    unsigned bridge = 0;
    AndroidHandle handle;
};

}  // namespace

// The reference is to a static that is overwritten when the bridge changes, so copy the handle to
// keep it longer.
const AndroidHandle& enginePlayer() {
    static KeptHandle player;
    if (player.bridge != Bridge().serial) player = {Bridge().serial, Bridge().FindClass(AndroidBridge::PLAYER_CLASS)};
    return player.handle;
}

const AndroidHandle& currentActivity() {
    static KeptHandle activity;
    if (activity.bridge != Bridge().serial)
        activity = {Bridge().serial, As<AndroidHandle>(Bridge().GetStatic(enginePlayer(), "currentActivity"))};
    return activity.handle;
}

int sdkVersion() {
    return As<int>(Constant("android.os.Build$VERSION", "SDK_INT"));
}

std::string internalFilesDir() {
    return Folder("getFilesDir", {});
}

std::string externalFilesDir() {
    // The null argument asks for the root of the app's external files instead of the subfolder for
    // one type of media.
    return Folder("getExternalFilesDir", {AndroidValue()});
}

void runOnUiThread(std::function<void()> onProcess) {
    Call(currentActivity(), "runOnUiThread", {std::move(onProcess)});
}

void ProcessSystemService(std::string serviceClass, std::function<void(const AndroidHandle&)> onProcess) {
    // The task runs after this function has returned, so it must own both captures.
    runOnUiThread([serviceClass = std::move(serviceClass), onProcess = std::move(onProcess)] {
        // Nobody is left to catch an error on the UI thread, so a failure there is dropped and
        // `onProcess` may never run. Only a failure to post the task reaches the caller.
        Succeeds([&] {
            const AndroidValue name = Bridge().GetStatic(currentActivity(), serviceClass);
            onProcess(CallForObject(currentActivity(), "getSystemService", {name}));
        });
    });
}

bool CheckPermission(const std::string& permission) {
    bool granted = false;
    Succeeds([&] {
        const int state = As<int>(Call(currentActivity(), "checkCallingOrSelfPermission", {permission}));
        // Stays false unless both the state and the constant could be read and are equal.
        granted = state == As<int>(Constant("android.content.pm.PackageManager", "PERMISSION_GRANTED"));
    });
    return granted;
}

bool OpenAppSetting() {
    return Succeeds([] {
        const AndroidValue package = Call(currentActivity(), "getPackageName");
        // The parts form an address such as "package:com.example.game", with null for the missing
        // fragment.
        const auto uri = CallForObject(Bridge().FindClass(URI_CLASS), "fromParts", {"package", package, {}});
        const auto intent = Bridge().New(INTENT_CLASS, {"android.settings.APPLICATION_DETAILS_SETTINGS", uri});
        Call(intent, "addCategory", {"android.intent.category.DEFAULT"});
        Call(intent, "setFlags", {NEW_TASK_FLAG});
        Call(currentActivity(), "startActivity", {intent});
    });
}

void GalleryRefresh(const std::string& path) {
    Succeeds([&] {
        const auto uri = FileUri(path);
        // The scanner learns of the file by a broadcast, so this returns without waiting for the
        // scan.
        const auto intent = Bridge().New(INTENT_CLASS, {"android.intent.action.MEDIA_SCANNER_SCAN_FILE", uri});
        Call(currentActivity(), "sendBroadcast", {intent});
    });
}

void Share(const std::string& subject, const std::string& text, const std::string& path, const std::string& type) {
    Succeeds([&] {
        const auto intent = Bridge().New(INTENT_CLASS, {});
        const auto uri = FileUri(path);
        // The action and the keys are read from `Intent` itself, and a constant that cannot be
        // read abandons the share before any activity starts.
        Call(intent, "setAction", {Constant(INTENT_CLASS, "ACTION_SEND")});
        Call(intent, "putExtra", {Constant(INTENT_CLASS, "EXTRA_STREAM"), uri});
        Call(intent, "putExtra", {Constant(INTENT_CLASS, "EXTRA_TEXT"), text});
        Call(intent, "putExtra", {Constant(INTENT_CLASS, "EXTRA_SUBJECT"), subject});
        Call(intent, "setType", {type});
        Call(currentActivity(), "startActivity", {intent});
    });
}

void Restart() {
    // Nothing here is caught: if a step fails, the error leaves before the exit is reached and the
    // present process keeps running.
    const auto context = CallForObject(currentActivity(), "getBaseContext");
    const auto packages = CallForObject(context, "getPackageManager");
    const auto launch = CallForObject(packages, "getLaunchIntentForPackage", {Call(context, "getPackageName")});
    const auto component = CallForObject(launch, "getComponent");
    const auto intent = CallForObject(Bridge().FindClass(INTENT_CLASS), "makeMainActivity", {component});
    Call(intent, "addFlags", {Constant(INTENT_CLASS, "FLAG_ACTIVITY_NEW_TASK")});
    // Clearing the task takes effect only together with the new-task flag. It removes the old
    // activities, so the launched one starts alone.
    Call(intent, "addFlags", {Constant(INTENT_CLASS, "FLAG_ACTIVITY_CLEAR_TASK")});
    Call(context, "startActivity", {intent});
    // Must come last, since nothing after it would run and the new activity has to be requested
    // first.
    Call(Bridge().FindClass("java.lang.System"), "exit", {0});
}

bool Permission::HasUserAuthorizedPermissions(const std::vector<std::string>& permissions) {
    // Uses `Find` instead of `Bridge()`, so a host without a bridge gives false rather than an
    // exception. An empty list gives true even then.
    auto* bridge = Host::Find<AndroidBridge>();
    return std::ranges::all_of(permissions, [bridge](const std::string& permission) {
        return bridge && bridge->HasUserAuthorizedPermission(permission);
    });
}

}  // namespace vantrel::AndroidTool
