#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/AndroidBridge.h"

/// The game's direct calls into the Android framework. An operation throws `AndroidError` unless it says what a failure
/// gives.
namespace vantrel::AndroidTool {

const AndroidHandle& enginePlayer();
const AndroidHandle& currentActivity();
int sdkVersion();

/// Empty on failure.
std::string internalFilesDir();
/// Empty on failure.
std::string externalFilesDir();

/// Returns at once; `onProcess` runs later, on the Android UI thread.
void runOnUiThread(std::function<void()> onProcess);
/// Hands `onProcess` the system service that the activity's constant `serviceClass` names, on the UI thread.
void ProcessSystemService(std::string serviceClass, std::function<void(const AndroidHandle&)> onProcess);

/// False on failure.
bool CheckPermission(const std::string& permission);
/// Opens the app's page in the system settings. False on failure.
bool OpenAppSetting();
/// Tells the media scanner of a new picture. A failure is ignored.
void GalleryRefresh(const std::string& path);
/// Offers a file to other apps. A failure is ignored.
void Share(const std::string& subject, const std::string& text, const std::string& path, const std::string& type);
/// Launches the app afresh and ends this process.
void Restart();

namespace Permission {

/// Stops at the first permission that is refused.
bool HasUserAuthorizedPermissions(const std::vector<std::string>& permissions);

}  // namespace Permission
}  // namespace vantrel::AndroidTool
