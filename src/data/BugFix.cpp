/*
 * Renames saved keys by prefix, once for each migration, with a flag in the settings to tell that
 * it has run. Both migrations share `MigrateOnce` and differ in their flag and prefixes.
 */
#include "data/BugFix.h"

#include "data/GameSetting.h"
#include "foundation/storage/PlayerPrefs.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

void MigrateOnce(bool& hasRun, const std::string& oldPrefix, const std::string& newPrefix) {
    if (hasRun) return;
    // A second table is filled because renaming keys in the one being walked would disturb the
    // loop. "[Guest.X" becomes "[X", and other keys are carried over as they are.
    PreferenceTable renamed;
    for (const auto& [key, value] : Brenth::PlayerPrefs::table()) {
        renamed.Add(key.starts_with(oldPrefix) ? newPrefix + key.substr(oldPrefix.size()) : key, value);
    }
    Brenth::PlayerPrefs::table() = std::move(renamed);
    Brenth::PlayerPrefs::Save();
    hasRun = true;
}

}  // namespace

void BugFix::_160502_ModifyDataByGuestUserNameToDataByGuestID() {
    MigrateOnce(GameSetting::instance().bugFix_160502_ModifyDataByGuestUserNameToDataByGuestID, "[Guest.", "[");
}

void BugFix::_160502_ModifyDataByUserNameToDataByID() {
    if (!GameServiceHelper::isAuthenticated()) return;
    MigrateOnce(GameSetting::instance().bugFix_160502_ModifyDataByUserNameToDataByID,
                "[" + GameServiceHelper::userName() + ".", "[" + GameServiceHelper::ID() + ".");
}

}  // namespace vantrel
