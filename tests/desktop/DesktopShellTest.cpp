#include "desktop/DesktopShell.h"

#include <gmock/gmock.h>

#include <fstream>

#include "data/GameData.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopAndroid.h"
#include "desktop/DesktopUrlOpener.h"
#include "engine/host/Host.h"
#include "foundation/android/AndroidTool.h"
#include "foundation/android/ClipboardTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct RecordingShell : DesktopShell {
    std::vector<std::string> shown;
    std::string clipboard;

    bool Show(const std::string& address) override {
        shown.push_back(address);
        return true;
    }
    bool SetClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    // The exit test runs this in a child process, whose fields the parent can't read. Text on
    // stderr does get across.
    void Relaunch() override { std::fputs("relaunched", stderr); }
};

class DesktopShellTest : public EngineTest {
protected:
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
};

TEST_F(DesktopShellTest, AnswersTheGamesAndroidCalls) {
    Host::Install<AndroidBridge>(std::make_shared<DesktopAndroid>(folder, shell));
    EXPECT_EQ(AndroidTool::internalFilesDir(), folder);
    EXPECT_EQ(AndroidTool::externalFilesDir(), folder);
    EXPECT_GE(AndroidTool::sdkVersion(), 26);
    EXPECT_TRUE(AndroidTool::CheckPermission("android.permission.POST_NOTIFICATIONS"));

    ClipboardTool::setText("Vantrel ID: 7");
    // The text reaches the shell with the next frame, not during the call.
    EXPECT_EQ(shell->clipboard, "");
    RunFrames(1);
    EXPECT_EQ(shell->clipboard, "Vantrel ID: 7");

    std::ofstream(folder + "/a b.jpg").put('x');
    // Only the file that exists is shown, with its space as %20. The second entry in the list
    // comes from OpenAppSetting.
    AndroidTool::Share("", "", folder + "/a b.jpg", "image/jpeg");
    AndroidTool::Share("", "", folder + "/missing.jpg", "image/jpeg");
    EXPECT_TRUE(AndroidTool::OpenAppSetting());
    EXPECT_THAT(shell->shown, ElementsAre(EndsWith("/a%20b.jpg"), testing::StartsWith("file:///")));

    EXPECT_EXIT(AndroidTool::Restart(), testing::ExitedWithCode(0), "relaunched");
}

TEST_F(DesktopShellTest, OpensOnlyWebMailAndTheShippedPages) {
    DesktopUrlOpener opener(Resources::folder() + "/Pages", shell);
    // The last entry names a page that does exist, but through a path, and is refused all the
    // same.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "https://a b",
                            "page:", "page:Missing", "page:../Pages/Help"}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    const GameData& data = GameData::instance();
    for (const std::string& url : {std::string("https://example.org/?a=$(b)"), std::string("mailto:a@example.org"),
                                   data.helpMailURL(), data.privacyPolicyURL(), data.marketURL(), data.facebookURL()}) {
        EXPECT_TRUE(opener.Open(url)) << url;
    }
    // Six accepted addresses give six entries, so none of the refused ones got through. Entry 2 is
    // the help address, which ends up at a shipped page.
    ASSERT_EQ(shell->shown.size(), 6u);
    EXPECT_EQ(shell->shown[0], "https://example.org/?a=$(b)");
    EXPECT_THAT(shell->shown[2], EndsWith("/Pages/Help.html"));
}

TEST_F(DesktopShellTest, OneCopyAtATimeHoldsTheDataFolder) {
    {
        // The nested folder doesn't exist yet, so the lock has to create it.
        const DataFolderLock first(folder + "/new/data");
        EXPECT_FALSE(first.heldByAnother());
        EXPECT_TRUE(DataFolderLock(folder + "/new/data").heldByAnother());
    }
    // The first lock ended with its block, so the folder is free again.
    EXPECT_FALSE(DataFolderLock(folder + "/new/data").heldByAnother());
}

}  // namespace
}  // namespace vantrel
