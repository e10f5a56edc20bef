#include "app/DesktopHost.h"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "desktop/CurlHttpClient.h"
#include "desktop/DesktopAndroid.h"
#include "desktop/DesktopUrlOpener.h"
#include "desktop/services/LocalAdverts.h"
#include "desktop/services/LocalAnalytics.h"
#include "desktop/services/LocalGameService.h"
#include "desktop/services/LocalNotifications.h"
#include "desktop/video/TheoraDecoder.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

/// A software renderer takes and frees megabytes in every frame. Giving them back to the system each time would
/// treble the frame time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MEBIBYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * MEBIBYTE);
    mallopt(M_TRIM_THRESHOLD, 64 * MEBIBYTE);
#endif
}

fs::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string SystemUserName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "Rider";
}

}  // namespace

fs::path DefaultDataFolder() {
    const fs::path dataHome = FolderNamedBy("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : FolderNamedBy("HOME") / ".local/share") / "vantrel";
}

void InstallDesktopHost(const fs::path& dataFolder) {
    KeepFreedMemory();
    fs::create_directories(dataFolder);
    const fs::path folder = fs::canonical(dataFolder);
    Application::setPersistentDataPath(folder);
    Application::setPicturesPath(folder / "Pictures");

    Host::Install<AndroidBridge>(std::make_shared<DesktopAndroid>(folder));
    Host::Install<AdvertSdk>(std::make_shared<LocalAdverts>());
    Host::Install<AnalyticsSdk>(std::make_shared<LocalAnalytics>());
    Host::Install<GameServiceSdk>(std::make_shared<LocalGameService>(folder, SystemUserName()));
    Host::Install<NotificationCenter>(std::make_shared<LocalNotifications>(folder));
    Host::Install<HttpClient>(std::make_shared<CurlHttpClient>());
    Host::Install<UrlOpener>(std::make_shared<DesktopUrlOpener>(fs::path(Resources::folder()) / "Pages"));
    Host::Install<VideoDecoder>(std::make_shared<TheoraDecoder>());
}

}  // namespace vantrel
