#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/storage/PreferenceTable.h"
#include "foundation/storage/SaveText.h"

namespace vantrel::Brenth {

/// The one table of all saved state, and its file. The first use backs the file up and loads it. Reads and writes touch
/// only the table; `Save` replaces the file in one step, so it never holds half a state. Nothing here throws: a missing
/// key or a value of another type reads as the default, and file errors go to the log.
class PlayerPrefs {
public:
    static constexpr std::string_view FILENAME = "BrenthPlayerPrefs.dat";
    static constexpr std::string_view SEPARATOR = SaveText::SEPARATOR;
    static constexpr std::string_view SECTION = SaveText::SECTION;

    static const std::string& PERSISTENT_DATA_PATH();
    static const std::string& INTERNAL_PATH();
    static const std::string& EXTERNAL_PATH();
    static const std::string& PATH();
    static const std::string& BACKUP_PATH();

    static PreferenceTable& table();
    /// The Base64 text of the last build; empty before the first.
    static const std::string& lastBuildSaveContents();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::optional<std::string> GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Restores a missing file from the Android folders, then reads it. A damaged file is kept aside under another
    /// name, and the backup takes its place when that is whole.
    static void Load();
    /// Forgets the table and the file's place without saving; the next use opens the file again, as a new run of the
    /// game does. For a host that starts the game again in the same process.
    static void Close();
    /// Copies the file over its backup, unless it is damaged.
    static void Backup();
    /// Replaces the table by the records of a save text. When that is not Base64, the table stays and the answer is
    /// false.
    static bool Parse(std::string_view text);
    static const std::string& BuildSaveContents();
    static void Save();
};

}  // namespace vantrel::Brenth
