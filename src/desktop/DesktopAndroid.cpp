/*
 * Answers Android framework calls by comparing class and method names. Classes and objects are
 * both `StandIn` records, which the game hands back as targets or arguments. `Call` chooses by the
 * target's class and passes contexts and intents on to their own functions; work for the desktop
 * goes to the shell. An unknown method, field or constructor throws `AndroidError`, so a new call
 * in the game needs an answer added here.
 */
#include "desktop/DesktopAndroid.h"

#include <cstdlib>
#include <map>

#include "engine/scene/Engine.h"

namespace vantrel {
namespace {

// Targets are matched by these exact texts, so they must equal the names that the game looks up.
constexpr std::string_view CONTEXT = "android.content.Context";
constexpr std::string_view INTENT = "android.content.Intent";
constexpr std::string_view URI = "android.net.Uri";
constexpr std::string_view CLIP = "android.content.ClipData";
constexpr std::string_view CLIPBOARD = "android.content.ClipboardManager";
constexpr std::string_view PACKAGES = "android.content.pm.PackageManager";
constexpr std::string_view FOLDER = "java.io.File";

constexpr std::string_view ACTION_MAIN = "android.intent.action.MAIN";
constexpr std::string_view ACTION_SEND = "android.intent.action.SEND";
constexpr std::string_view ACTION_SETTINGS = "android.settings.APPLICATION_DETAILS_SETTINGS";
constexpr std::string_view EXTRA_STREAM = "android.intent.extra.STREAM";
constexpr std::string_view FILE_SCHEME = "file://";
constexpr int API_LEVEL = 33;
constexpr int PERMISSION_GRANTED = 0;

/// Every framework object that the game meets is told by its class and at most two texts.
struct StandIn : AndroidObject {
    std::string className;
    /// A folder's path, a URI, a clip's text or an intent's action.
    std::string text;
    /// The URI that an intent sends.
    std::string stream;
};

AndroidHandle Make(std::string_view className, std::string_view text = {}) {
    auto object = std::make_shared<StandIn>();
    object->className = className;
    object->text = text;
    return object;
}

// Throws for a null handle and for an object of another type alike, since the cast gives null for
// both.
StandIn& Unwrap(const AndroidHandle& handle) {
    if (auto* object = dynamic_cast<StandIn*>(handle.get())) return *object;
    throw AndroidError("Null object");
}

template <class T>
const T& Argument(const AndroidArguments& arguments, std::size_t index) {
    // An index past the end and a value of another type both fail. Nothing is converted: the
    // variant must hold exactly `T`. The reference is good only as long as `arguments`.
    if (const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr) return *value;
    throw AndroidError("Missing or wrong argument");
}

const std::string& Text(const AndroidArguments& arguments, std::size_t index) {
    return Argument<std::string>(arguments, index);
}

StandIn& ObjectAt(const AndroidArguments& arguments, std::size_t index) {
    return Unwrap(Argument<AndroidHandle>(arguments, index));
}

[[noreturn]] void FailOn(std::string_view member) {
    throw AndroidError("The desktop cannot answer " + std::string(member));
}

// The setters change the intent in place and return an empty value, so calls cannot be chained on
// their result. Categories, flags and types are accepted without effect.
AndroidValue CallIntent(StandIn& intent, std::string_view method, const AndroidArguments& arguments) {
    if (method == "makeMainActivity") return Make(INTENT, ACTION_MAIN);
    if (method == "getComponent") return Make("android.content.ComponentName");
    if (method == "setAction") {
        intent.text = Text(arguments, 0);
    } else if (method == "putExtra") {
        // Only the stream is kept, as the text of its URI. Other extras, such as a subject, are
        // dropped.
        if (Text(arguments, 0) == EXTRA_STREAM) intent.stream = ObjectAt(arguments, 1).text;
    } else if (method != "addCategory" && method != "setFlags" && method != "addFlags" && method != "setType") {
        FailOn(method);
    }
    return {};
}

}  // namespace

DesktopAndroid::DesktopAndroid(std::filesystem::path dataFolder, std::shared_ptr<DesktopShell> shell)
    : _dataFolder(std::move(dataFolder)), _shell(std::move(shell)) {}

// Succeeds for any name; a wrong one shows only when a method is called on it. Since a class is
// the same kind of record as an object, static and instance calls take one path through `Call`.
AndroidHandle DesktopAndroid::FindClass(std::string_view className) {
    return Make(className);
}

AndroidHandle DesktopAndroid::New(std::string_view className, const AndroidArguments& arguments) {
    if (className != INTENT) FailOn(className);
    // Without arguments the action is empty until `setAction` fills it in.
    return Make(INTENT, arguments.empty() ? "" : Text(arguments, 0));
}

// The field's name alone decides, so two classes cannot have different values under one name.
AndroidValue DesktopAndroid::GetStatic(const AndroidHandle& /*target*/, std::string_view field) {
    // Built once, on the first read. The value of `CLIPBOARD_SERVICE` has to match the text that
    // `getSystemService` compares.
    static const std::map<std::string_view, AndroidValue> fields = {
        {"currentActivity", Make(CONTEXT)},          {"SDK_INT", API_LEVEL},
        {"PERMISSION_GRANTED", PERMISSION_GRANTED},  {"CLIPBOARD_SERVICE", "clipboard"},
        {"ACTION_SEND", std::string(ACTION_SEND)},   {"EXTRA_STREAM", std::string(EXTRA_STREAM)},
        {"EXTRA_TEXT", "android.intent.extra.TEXT"}, {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
        {"FLAG_ACTIVITY_NEW_TASK", 0x10000000},      {"FLAG_ACTIVITY_CLEAR_TASK", 0x8000},
    };
    const auto found = fields.find(field);
    if (found == fields.end()) FailOn(field);
    return found->second;
}

AndroidValue DesktopAndroid::Call(const AndroidHandle& target, std::string_view method,
                                  const AndroidArguments& arguments) {
    StandIn& object = Unwrap(target);
    const auto is = [&](std::string_view className, std::string_view name) {
        return object.className == className && method == name;
    };
    // Contexts and intents leave here for good, so their functions must themselves reject methods
    // that they do not know.
    if (object.className == CONTEXT) return CallContext(method, arguments);
    if (object.className == INTENT) return CallIntent(object, method, arguments);
    if (is(FOLDER, "getAbsolutePath")) return object.text;
    if (is(URI, "parse")) return Make(URI, Text(arguments, 0));
    // Joins scheme and part: "package" and "vantrel" give "package:vantrel". A fragment, the third
    // argument, is ignored.
    if (is(URI, "fromParts")) return Make(URI, Text(arguments, 0) + ":" + Text(arguments, 1));
    // Argument 0 is the clip's label, which is not kept; argument 1 is the text.
    if (is(CLIP, "newPlainText")) return Make(CLIP, Text(arguments, 1));
    if (is(PACKAGES, "getLaunchIntentForPackage")) return Make(INTENT, ACTION_MAIN);
    if (is("java.lang.System", "exit")) Exit(Argument<int>(arguments, 0));
    // When the shell cannot set the clipboard, control drops to `FailOn`, so the game gets an
    // error and not a silent loss.
    if (is(CLIPBOARD, "setPrimaryClip") && _shell->SetClipboard(ObjectAt(arguments, 0).text)) return {};
    FailOn(method);
}

AndroidValue DesktopAndroid::CallContext(std::string_view method, const AndroidArguments& arguments) {
    if (method == "getFilesDir" || method == "getExternalFilesDir") return Make(FOLDER, _dataFolder.string());
    if (method == "getPackageName") return "vantrel";
    if (method == "getBaseContext") return Make(CONTEXT);
    if (method == "getPackageManager") return Make(PACKAGES);
    if (method == "checkCallingOrSelfPermission") return PERMISSION_GRANTED;
    if (method == "getSystemService" && Text(arguments, 0) == "clipboard") return Make(CLIPBOARD);
    if (method == "runOnUiThread") {
        // The runnable is queued, so code after this call must not count on its effects yet.
        Engine::Post(Argument<AndroidRunnable>(arguments, 0));
    } else if (method == "startActivity") {
        StartActivity(ObjectAt(arguments, 0).text, ObjectAt(arguments, 0).stream);
    } else if (method != "sendBroadcast") {  // File managers notice a new picture without being told.
        FailOn(method);
    }
    return {};
}

// An unknown action, a shared stream that is not a file and a failure in the shell all leave
// `started` false and end in the same error.
void DesktopAndroid::StartActivity(const std::string& action, const std::string& uri) {
    bool started = false;
    if (action == ACTION_SEND && uri.starts_with(FILE_SCHEME)) {
        started = _shell->ShowFile(uri.substr(FILE_SCHEME.size()));
    } else if (action == ACTION_SETTINGS) {
        started = _shell->ShowFile(_dataFolder);
    } else if (action == ACTION_MAIN) {
        // Starts nothing yet, but notes that the next `Exit` is a restart. The game must therefore
        // start the main activity before it calls `System.exit`; the flag is not cleared again.
        started = _relaunchOnExit = true;
    }
    if (!started) FailOn(action);
}

void DesktopAndroid::Exit(int status) {
    // A successful relaunch replaces this process and does not come back, so the line below runs
    // for a plain exit or after a failed relaunch.
    if (_relaunchOnExit) _shell->Relaunch();
    // Ends at once, without destructors or exit handlers, so whatever must be kept has to be
    // written beforehand.
    std::_Exit(status);
}

}  // namespace vantrel
