/*
 * Starts the notification helper several times, each with a new centre on a folder, and checks
 * that the channel is kept in a file and written once.
 */
#include <filesystem>

#include "desktop/DesktopAndroid.h"
#include "desktop/services/LocalNotifications.h"
#include "engine/host/Host.h"
#include "services/notifications/NotificationHelper.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using NotificationTest = EngineTest;

TEST_F(NotificationTest, TheChannelIsRegisteredOnceAcrossRunsAndAFailureIsSwallowed) {
    Host::Install<AndroidBridge>(std::make_shared<DesktopAndroid>(folder));
    const auto startRun = [](const std::string& dataFolder) {
        Host::Install<NotificationCenter>(std::make_shared<LocalNotifications>(dataFolder));
        NotificationHelper::Initialize();
        return Host::Get<NotificationCenter>().GetChannel("Vantrel").name;
    };
    const std::string file = folder + "/NotificationChannels.txt";

    // The folder does not exist, so the channel cannot be stored; Initialize must still return
    // normally.
    EXPECT_EQ(startRun(folder + "/missing"), "");
    EXPECT_EQ(startRun(folder), "Miscellaneous");
    const auto size = std::filesystem::file_size(file);
    EXPECT_EQ(startRun(folder), "Miscellaneous");
    // An unchanged size shows that the second run found the channel in the file and added nothing.
    EXPECT_EQ(std::filesystem::file_size(file), size);
}

}  // namespace
}  // namespace vantrel
