/*
 * Does the desktop's part of the work through SDL, GLib and `/proc`. Opening and copying report
 * failure as false, while `Relaunch` returns only when it has failed.
 */
#include "desktop/DesktopShell.h"

#include <SDL.h>
#include <glib.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace vantrel {

std::filesystem::path DesktopShell::PicturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    // GLib gives null when the user has no pictures folder set up.
    return chosen ? std::filesystem::path(chosen) : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

bool DesktopShell::Show(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool DesktopShell::SetClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void DesktopShell::Relaunch() {
    std::vector<std::string> words;
    std::ifstream commandLine("/proc/self/cmdline");
    // The system separates the arguments with zero bytes, so one that contains spaces stays whole.
    for (std::string word; std::getline(commandLine, word, '\0');) words.push_back(word);

    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into `words`, which must not change before `execv`; the list has to end
    // with a null.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv("/proc/self/exe", arguments.data());
}

bool DesktopShell::ShowFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto absolute = std::filesystem::canonical(path, error);
    if (error) return false;
    const std::unique_ptr<gchar, decltype(&g_free)> address(g_filename_to_uri(absolute.c_str(), nullptr, nullptr),
                                                            g_free);
    return address && Show(address.get());
}

}  // namespace vantrel
