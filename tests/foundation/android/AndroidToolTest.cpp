/*
 * Checks the Android helpers without a device, by comparing the calls they make with an expected
 * text. A recording bridge answers a call with an object named after that call, so when the result
 * is passed on, the log shows where the argument came from. The host holds the installed bridge
 * beyond a single test, so the tests that install one put null back at their end. The first test
 * depends on that, as it expects the results given when there is no bridge.
 */
#include "foundation/android/AndroidTool.h"

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "foundation/android/ClipboardTool.h"

namespace vantrel {
namespace {

/// Writes down each call. An object is known by the name of the class or of the call that gave it.
class RecordingBridge : public AndroidBridge {
public:
    std::string log;
    std::string prefix;  ///< Before the names of the fields that it gives.

    // Keeps what follows the last dot, so "android.content.Intent" becomes "Intent". Without a
    // dot, `rfind` gives npos, npos + 1 wraps to 0 and the whole name stays. The lookup itself is
    // not logged.
    AndroidHandle FindClass(std::string_view name) override { return Make(name.substr(name.rfind('.') + 1)); }
    AndroidHandle New(std::string_view name, const AndroidArguments& arguments) override {
        // Logged as a call of "new" on the class. The result of that call is dropped, and the new
        // object is "intent" in lower case, whatever its class, to tell it from the class "Intent"
        // in the log.
        Call(FindClass(name), "new", arguments);
        return Make("intent");
    }
    AndroidValue Call(const AndroidHandle& target, std::string_view method,
                      const AndroidArguments& arguments) override {
        log += Text(target) + "." + std::string(method) + "(";
        // The log still ends in the opening bracket before the first argument, which therefore
        // gets no comma.
        for (const auto& argument : arguments) log += (log.back() == '(' ? "" : ", ") + Text(argument);
        log += ")\n";
        return Make(method);
    }
    AndroidValue GetStatic(const AndroidHandle&, std::string_view field) override {
        return Make(prefix + std::string(field));
    }
    bool HasUserAuthorizedPermission(std::string_view permission) override {
        // Names are added with no separator, and only "b" is refused. Asking for a, b and c must
        // thus leave "ab": the check stops at the first refusal.
        log += permission;
        return permission != "b";
    }
    void RequestUserPermissions(const std::vector<std::string>&) override {}

private:
    struct Named : AndroidObject {
        std::string name;
    };

    static AndroidHandle Make(std::string_view name) {
        auto object = std::make_shared<Named>();
        object->name = name;
        return object;
    }

    static std::string Text(const AndroidValue& value) {
        // The cast holds because the handles come from `Make`, which creates nothing but `Named`.
        // A null handle must not get here, as it is dereferenced.
        if (const auto* object = std::get_if<AndroidHandle>(&value)) return static_cast<Named&>(**object).name;
        if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "null";
    }
};

TEST(AndroidToolTest, WithoutAndroidEachCallGivesItsFailureResult) {
    EXPECT_EQ(AndroidTool::internalFilesDir(), "");
    EXPECT_EQ(AndroidTool::externalFilesDir(), "");
    EXPECT_FALSE(AndroidTool::CheckPermission("any"));
    EXPECT_FALSE(AndroidTool::OpenAppSetting());
    // An empty list holds nothing that could be refused, so it counts as granted even without a
    // bridge.
    EXPECT_TRUE(AndroidTool::Permission::HasUserAuthorizedPermissions({}));
    EXPECT_THROW(AndroidTool::sdkVersion(), AndroidError);
    EXPECT_NO_THROW(AndroidTool::Share("", "", "", ""));
    EXPECT_NO_THROW(AndroidTool::GalleryRefresh(""));
    EXPECT_NO_THROW(ClipboardTool::setText(""));
}

TEST(AndroidToolTest, MakesTheFrameworksCallsInOrder) {
    const auto bridge = std::make_shared<RecordingBridge>();
    Host::Install<AndroidBridge>(bridge);

    EXPECT_FALSE(AndroidTool::Permission::HasUserAuthorizedPermissions({"a", "b", "c"}));
    // Takes the log and leaves a line feed in its place, because the raw string compared below
    // starts with one.
    EXPECT_EQ(std::exchange(bridge->log, "\n"), "ab");

    EXPECT_TRUE(AndroidTool::OpenAppSetting());
    AndroidTool::GalleryRefresh("/a b.jpg");
    AndroidTool::Share("subject", "text", "/a b.jpg", "image/jpeg");
    AndroidTool::Restart();
    EXPECT_EQ(bridge->log, R"(
currentActivity.getPackageName()
Uri.fromParts(package, getPackageName, null)
Intent.new(android.settings.APPLICATION_DETAILS_SETTINGS, fromParts)
intent.addCategory(android.intent.category.DEFAULT)
intent.setFlags(268435456)
currentActivity.startActivity(intent)
Uri.parse(file:///a b.jpg)
Intent.new(android.intent.action.MEDIA_SCANNER_SCAN_FILE, parse)
currentActivity.sendBroadcast(intent)
Intent.new()
Uri.parse(file:///a b.jpg)
intent.setAction(ACTION_SEND)
intent.putExtra(EXTRA_STREAM, parse)
intent.putExtra(EXTRA_TEXT, text)
intent.putExtra(EXTRA_SUBJECT, subject)
intent.setType(image/jpeg)
currentActivity.startActivity(intent)
currentActivity.getBaseContext()
getBaseContext.getPackageManager()
getBaseContext.getPackageName()
getPackageManager.getLaunchIntentForPackage(getPackageName)
getLaunchIntentForPackage.getComponent()
Intent.makeMainActivity(getComponent)
makeMainActivity.addFlags(FLAG_ACTIVITY_NEW_TASK)
makeMainActivity.addFlags(FLAG_ACTIVITY_CLEAR_TASK)
getBaseContext.startActivity(makeMainActivity)
System.exit(0)
)");
    Host::Install<AndroidBridge>(nullptr);
}

TEST(AndroidToolTest, AsksEachNewBridgeForTheActivityAfresh) {
    for (const std::string prefix : {"first ", "second "}) {
        Host::Install<AndroidBridge>(nullptr);  // The next bridge may take the address of the one before.
        const auto bridge = std::make_shared<RecordingBridge>();
        bridge->prefix = prefix;
        Host::Install<AndroidBridge>(bridge);
        EXPECT_TRUE(AndroidTool::OpenAppSetting());
        // An activity remembered from the first bridge would show here as "first currentActivity"
        // in the second round.
        EXPECT_TRUE(bridge->log.starts_with(prefix + "currentActivity.getPackageName()\n")) << bridge->log;
    }
    Host::Install<AndroidBridge>(nullptr);
}

}  // namespace
}  // namespace vantrel
