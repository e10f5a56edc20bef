#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

/// What the user's desktop does for the game. Tests put a recorder in its place.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    /// Where the user keeps pictures.
    static std::filesystem::path PicturesFolder();

    /// Hands an address to the program that the user has chosen for its kind. No command interpreter is involved.
    virtual bool Show(const std::string& address);
    virtual bool SetClipboard(const std::string& text);
    /// Starts the program again in this process, with the same arguments. Returns only when that fails.
    virtual void Relaunch();

    /// Shows a file or a folder that exists.
    bool ShowFile(const std::filesystem::path& path);
};

}  // namespace vantrel
