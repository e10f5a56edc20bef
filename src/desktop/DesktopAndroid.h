#pragma once

#include <filesystem>
#include <memory>

#include "desktop/DesktopShell.h"
#include "engine/host/AndroidBridge.h"

namespace vantrel {

/// Answers the game's Android calls with what a desktop has. Both files folders are the data folder, and so is the
/// app's settings page; every permission is granted; sharing a file opens it; the UI thread is the start of the next
/// frame. A call that the game does not make fails.
class DesktopAndroid : public AndroidBridge {
public:
    explicit DesktopAndroid(std::filesystem::path dataFolder,
                            std::shared_ptr<DesktopShell> shell = std::make_shared<DesktopShell>());

    AndroidHandle FindClass(std::string_view className) override;
    AndroidHandle New(std::string_view className, const AndroidArguments& arguments) override;
    AndroidValue Call(const AndroidHandle& target, std::string_view method, const AndroidArguments& arguments) override;
    AndroidValue GetStatic(const AndroidHandle& target, std::string_view field) override;

    bool HasUserAuthorizedPermission(std::string_view /*permission*/) override { return true; }
    void RequestUserPermissions(const std::vector<std::string>& /*permissions*/) override {}

private:
    AndroidValue CallContext(std::string_view method, const AndroidArguments& arguments);
    void StartActivity(const std::string& action, const std::string& uri);
    [[noreturn]] void Exit(int status);

    std::filesystem::path _dataFolder;
    std::shared_ptr<DesktopShell> _shell;
    bool _relaunchOnExit = false;
};

}  // namespace vantrel
