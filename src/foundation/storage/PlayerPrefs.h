#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/scene/Event.h"
#include "foundation/storage/PreferenceTable.h"
#include "foundation/storage/SaveText.h"

namespace vantrel::Brenth {

/// The save file, or the backup that must stand in for it, exists but cannot be read: a permission, a folder, a pipe or
/// a device in its place, a loop of links. Nothing has been written over either.
/// Its text is for the log: the player is told in their own language by the front end that stops the start.
class UnreadableSaveFile : public std::runtime_error {
public:
    UnreadableSaveFile(const std::string& path, std::error_code error);

    const std::string& path() const { return _path; }
    /// The system's reason, or one of `WholeFile::Fault`.
    std::error_code error() const { return _error; }

private:
    std::string _path;
    std::error_code _error;
};

/// The save file is a symbolic link into a folder that isn't there: a drive or a synced folder that is not connected
/// yet. That is no lost save, and nothing is written through the link or in its place: a copy brought back there would
/// be written over the newer save when the folder comes back.
class MissingSaveFolder : public std::runtime_error {
public:
    MissingSaveFolder(const std::string& link, const std::string& folder);

    /// The save's path, which is the link.
    const std::string& link() const { return _link; }
    /// Where the link leads the save, at the end of its links.
    const std::string& folder() const { return _folder; }

private:
    std::string _link;
    std::string _folder;
};

/// The one table of all saved state, and its file. The first use backs the file up and loads it. Reads and writes touch
/// only the table; `Save` replaces the file in one step, so it never holds half a state, and a file that is a symbolic
/// link stays one, its target replaced. A file that another program put at the save's place while the game ran is kept
/// beside it before a save replaces it. A start never puts less over a good copy: only a file that loads cleanly
/// becomes the backup, and a file that does not is set aside and replaced by the best copy there is. A missing key or
/// a value of another type reads as the default. Only the first use throws, `UnreadableSaveFile` or
/// `MissingSaveFolder`; a save that fails is logged and told by `saveFailed`.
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

    /// Reads the file. One that is missing, empty or damaged, far too large, or holds a value that fails its digest,
    /// is kept aside under another name when there is anything in it, and the first clean copy of the Android folders
    /// and the backup takes its place, or else the one that holds most. Only then is the backup needed.
    static void Load();
    /// Forgets the table and the file's place without saving; the next use opens the file again, as a new run of the
    /// game does. For a host that starts the game again in the same process.
    static void Close();
    /// Copies the file over its backup when it loads cleanly, so that the backup is the game's own file: a link in its
    /// place gives way, even to the same text. A backup that does not load cleanly is kept aside first; one that can't
    /// be read is left as it is, and logged.
    static void Backup();
    /// Replaces the table by the records of a save text. When that is not Base64, the table stays and the answer is
    /// false.
    static bool Parse(std::string_view text);
    static const std::string& BuildSaveContents();
    /// When it fails, the table keeps the state for the next save. A file at the save's place that is not the one last
    /// read or written, and holds something else, is first kept as `.changed` (`.changed2`, and on); where that can't
    /// be done, the save fails and the file stays.
    static void Save();
    /// Looks, as `Save` does first, whether a file at the save's place is not the one last read or written, and keeps
    /// it aside so. The name of the copy kept now, if any, which is not told by `changeKeptAside`: for a quit that
    /// tells it before the game ends.
    static std::optional<std::string> KeepChangedFile();

    /// Told why, and the file that it failed on (the save, where its link leads, or the copy kept aside of another
    /// program's), when a save fails after one that did not, or as the first.
    static Event<std::error_code, const std::string&>& saveFailed();
    /// The last save did not reach the disk.
    static bool isFailing();
    /// Told the name of each copy kept aside of a save file that another program changed.
    static Event<const std::string&>& changeKeptAside();
};

}  // namespace vantrel::Brenth
