#include "app/DesktopHost.h"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "app/StartFailure.h"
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
#include "foundation/text/ErrorReason.h"
#include "foundation/text/PathText.h"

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

/// Empty unless the variable names an absolute path: a relative one would depend on where the game was started.
fs::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    const fs::path folder = value ? value : "";
    return folder.is_absolute() ? folder : fs::path();
}

fs::path UsersHome() {
    if (fs::path home = FolderNamedBy("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    const fs::path home = user && user->pw_dir ? user->pw_dir : "";
    return home.is_absolute() ? home : fs::path();
}

/// Makes the folder when it is missing, and makes sure that the game can write in it.
void OpenDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Named with a slash at its end, a file with the folder's own name is "already there" rather than "no folder";
    // a link into a folder that isn't there, as on a drive that isn't connected, is a missing folder.
    if (error == std::errc::file_exists) {
        const fs::path link = folder.has_filename() ? folder : folder.parent_path();
        const bool leadsNowhere = fs::is_symlink(fs::symlink_status(link, error)) && !fs::exists(link, error);
        error = std::make_error_code(leadsNowhere ? std::errc::no_such_file_or_directory : std::errc::not_a_directory);
    }
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw StartFailure(StartFailure::Reason::UnusableDataFolder, folder.string(), error);
}

std::string SystemUserName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "Rider";
}

}  // namespace

fs::path DefaultDataFolder() {
    if (const fs::path dataHome = FolderNamedBy("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "vantrel";
    const fs::path home = UsersHome();
    return home.empty() ? fs::path() : home / ".local/share/vantrel";
}

LocalGameService::Words GameServiceWords() {
    return {.reason = &ErrorReason, .path = [](const std::string& path) { return PathText::Shortened(path); }};
}

void InstallDesktopHost(const fs::path& dataFolder) {
    KeepFreedMemory();
    // Past a file-size limit a write fails like one on a full disk, which the saves tell the player of.
    std::signal(SIGXFSZ, SIG_IGN);
    OpenDataFolder(dataFolder);
    const fs::path folder = fs::canonical(dataFolder);
    Application::setPersistentDataPath(folder);
    Application::setPicturesPath(folder / "Pictures");

    Host::Install<AndroidBridge>(std::make_shared<DesktopAndroid>(folder));
    Host::Install<AdvertSdk>(std::make_shared<LocalAdverts>());
    Host::Install<AnalyticsSdk>(std::make_shared<LocalAnalytics>());
    Host::Install<GameServiceSdk>(std::make_shared<LocalGameService>(folder, SystemUserName(), GameServiceWords()));
    Host::Install<NotificationCenter>(std::make_shared<LocalNotifications>(folder));
    Host::Install<HttpClient>(std::make_shared<CurlHttpClient>());
    Host::Install<UrlOpener>(std::make_shared<DesktopUrlOpener>(fs::path(Resources::folder()) / "Pages"));
    Host::Install<VideoDecoder>(std::make_shared<TheoraDecoder>());
}

}  // namespace vantrel
