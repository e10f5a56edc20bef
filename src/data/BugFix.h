#pragma once

/// One-time migrations of the save keys, run in this order after the settings and before the game data are loaded. Each
/// writes the file and notes in the settings that it has run. Of two keys that come to clash, the earlier one stays.
namespace vantrel::BugFix {

/// Moves the keys under "[Guest." to the guest's category.
void _160502_ModifyDataByGuestUserNameToDataByGuestID();
/// Moves the keys under the signed-in player's name to the category of their ID. It waits for a start with a sign-in.
void _160502_ModifyDataByUserNameToDataByID();

}  // namespace vantrel::BugFix
