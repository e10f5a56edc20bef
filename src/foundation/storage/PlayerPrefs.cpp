#include "foundation/storage/PlayerPrefs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "foundation/android/AndroidTool.h"
#include "foundation/storage/IntegrityTag.h"
#include "foundation/storage/WholeFile.h"
#include "foundation/text/PathText.h"

namespace vantrel::Brenth {
namespace {

std::string SaveFileIn(const std::string& folder) {
    return folder + "/" + std::string(PlayerPrefs::FILENAME);
}

/// What tells one file at the save's place from another, at the end of its links. A program that rewrites the file in
/// place and puts its modification time back still moves its change time.
using Identity = WholeFile::Stamp;

/// Nothing where there is no file.
std::optional<Identity> IdentityAt(const std::string& path) {
    return WholeFile::StampOf(path);
}

struct Store {
    std::string folder = Application::persistentDataPath();
    std::string internalPath = SaveFileIn(AndroidTool::internalFilesDir());
    std::string externalPath = SaveFileIn(AndroidTool::externalFilesDir());
    std::string path = SaveFileIn(folder);
    std::string backupPath = path + ".bak";
    PreferenceTable table;
    std::string lastBuild;
    bool opened = false;
    bool isFailing = false;         ///< The last save did not reach the disk.
    std::optional<Identity> known;  ///< the file that the game last read or wrote at the save's place
    std::string knownText;          ///< and what it held
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Nothing is at `path`, nor can be, as the folder that would hold it is missing, or a file stands in its place.
bool IsFolderMissing(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR)) return false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (stat(folder.c_str(), &status) == 0) return !S_ISDIR(status.st_mode);
    return errno == ENOENT || errno == ENOTDIR;
}

/// Throws where the save is a link into a folder that isn't there. A link whose folder is there but whose file is not
/// is a missing save, which the backup comes back through.
void StopAtALinkIntoAMissingFolder(const std::string& path) {
    if (!IsLink(path)) return;
    std::error_code error;
    const std::string target = WholeFile::FinalTarget(path, error);
    if (error || !IsFolderMissing(target)) return;
    // The part of the path that exists is told as it is, "../" and links resolved.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    throw MissingSaveFolder(path, (error ? folder : resolved).string());
}

/// The save, its backup, and the copies of either kept aside: `.damaged`, `.damaged2` and on, and the save's `.changed`
/// copies.
bool IsOwnFileName(std::string_view name) {
    constexpr std::string_view BACKUP = ".bak", DAMAGED = ".damaged", CHANGED = ".changed";
    if (!name.starts_with(PlayerPrefs::FILENAME)) return false;
    name.remove_prefix(PlayerPrefs::FILENAME.size());
    if (name.starts_with(BACKUP)) name.remove_prefix(BACKUP.size());
    if (name.empty()) return true;
    if (name.starts_with(DAMAGED)) {
        name.remove_prefix(DAMAGED.size());
    } else if (name.starts_with(CHANGED)) {
        name.remove_prefix(CHANGED.size());
    } else {
        return false;
    }
    return std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c); });
}

/// What writes killed before their end left: beside the game's own files in the data folder, and beside the file that
/// a linked save names.
void RemoveLeftovers(const Store& store) {
    WholeFile::RemoveLeftovers(store.folder, IsOwnFileName);
    std::error_code error;
    const std::filesystem::path target = WholeFile::FinalTarget(store.path, error);
    if (error || target == std::filesystem::path(store.path)) return;
    WholeFile::RemoveLeftovers(target.parent_path().string(),
                               [&](std::string_view name) { return name == target.filename().string(); });
}

Store& OpenStore() {
    Store& store = TheStore();
    if (!store.opened) {
        store = Store{.opened = true};
        try {
            StopAtALinkIntoAMissingFolder(store.path);
            PlayerPrefs::Backup();
            PlayerPrefs::Load();
            RemoveLeftovers(store);
        } catch (...) {
            store.opened = false;  // Nothing may be saved over a file that could not be read.
            throw;
        }
    }
    return store;
}

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(PlayerPrefs::table().Find(key));
}

/// A link counts even when it leads nowhere: a name is never reused while anything holds it.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// How much of the player's state a copy of the file holds, from least to most.
enum class Quality {
    None,     ///< missing, empty, blank, not Base64 or far too large
    Partial,  ///< a record stops the reading, or the text ends inside one
    Edited,   ///< whole, but a value no longer matches its digest, so it would read as its default
    Clean,    ///< every record whole and every digest right: the only kind that may become the backup
};

struct Copy {
    std::string path;
    std::optional<std::string> text;
    std::error_code error;  ///< why there is no text
    Quality quality = Quality::None;

    bool isTooLarge() const { return error == WholeFile::Fault::TooLarge; }
    /// There is something in its place, but nothing can be told of what it holds: a copy that can't be read, a folder,
    /// a pipe, a loop of links. It is not damaged, and is never moved or replaced.
    bool isUnreadable() const { return error && error != std::errc::no_such_file_or_directory && !isTooLarge(); }
    /// Whether there is anything to keep of it when it is not clean.
    bool isWorthKeeping() const {
        return isTooLarge() || (text && !std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c); }));
    }
};

Quality QualityOf(std::string_view text) {
    const auto contents = SaveText::Read(text);
    if (!contents || contents->table.size() == 0) return Quality::None;
    if (!contents->whole) return Quality::Partial;
    return IntegrityTag::AllHold(contents->table) ? Quality::Clean : Quality::Edited;
}

Copy Examine(const std::string& path) {
    Copy copy{.path = path};
    copy.text = WholeFile::Read(path, copy.error);
    if (copy.text) copy.quality = QualityOf(*copy.text);
    return copy;
}

/// A copy that the start needs but can't read stops it, rather than start a new player over it.
Copy Needed(Copy copy) {
    if (copy.isUnreadable()) throw UnreadableSaveFile(copy.path, copy.error);
    return copy;
}

/// The save may be a link to a file that the player keeps elsewhere; the copies beside it are the game's own files.
std::error_code Write(const std::string& path, std::string_view contents,
                      WholeFile::Link link = WholeFile::Link::Replaced, WholeFile::Stamp* written = nullptr,
                      const std::string& permissionsOf = {}) {
    std::error_code error;
    std::filesystem::create_directories(PlayerPrefs::PERSISTENT_DATA_PATH(), error);
    error = WholeFile::Replace(path, contents, link, written, permissionsOf);
    if (error) Log::Warning("Cannot write " + PathText::Escaped(path) + ": " + error.message());
    return error;
}

/// Writes the save, and gives the identity of the file written: taken before it is put in its place, so that a file
/// that another program puts there at the same instant is never taken for the game's own. The rename may move the
/// change time, which is then taken from the file in place when that is still the one written.
std::error_code WriteSave(const Store& store, std::string_view contents, std::optional<Identity>& identity) {
    Identity written;
    if (const std::error_code error = Write(store.path, contents, WholeFile::Link::Kept, &written)) return error;
    const std::optional<Identity> now = IdentityAt(store.path);
    identity = now && now->isSameWriteAs(written) ? *now : written;
    return {};
}

/// The name beside `path` that the copy is kept under; "" when it is kept already.
std::string NameAside(const std::string& path, const Copy& copy, const std::string& why = ".damaged") {
    std::string aside = path + why;
    for (int number = 2; Exists(aside); ++number) {
        if (!copy.isTooLarge() && WholeFile::Read(aside) == copy.text) return "";
        aside = path + why + std::to_string(number);
    }
    return aside;
}

/// A copy far too large is moved aside, never copied: the disk may not hold it twice. A rename can't leave the file's
/// own folder, so the file that a linked save names is renamed beside itself, and the link, kept, is given the copy
/// that replaces it. Where the file went, or nothing when it is still in the way.
std::optional<std::string> MoveAside(const Copy& copy, bool isLinkKept, const std::string& why = ".damaged") {
    std::error_code error;
    const std::string file = isLinkKept ? WholeFile::FinalTarget(copy.path, error) : copy.path;
    const std::string aside = NameAside(file, copy, why);
    if (!error) std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Warning("The file " + PathText::Escaped(file) +
                     " is far too large to be a save, and can't be moved: " + error.message());
        return std::nullopt;
    }
    Log::Warning("The file " + PathText::Escaped(file) + " is far too large to be a save. It is kept as " +
                 PathText::Escaped(aside));
    return aside;
}

/// An earlier damaged copy is never overwritten: it may be the one that can still be mended by hand. Whether a copy is
/// kept, now or before: where there is none, nothing may be written over the file.
[[nodiscard]] bool KeepDamaged(const Copy& copy, bool isLinkKept = false) {
    if (copy.isTooLarge()) return MoveAside(copy, isLinkKept).has_value();
    const std::string aside = NameAside(copy.path, copy);
    if (aside.empty()) return true;
    if (Write(aside, *copy.text)) return false;
    Log::Warning("The file " + PathText::Escaped(copy.path) + " is damaged. It is kept as " + PathText::Escaped(aside));
    return true;
}

/// The first clean copy of the Android folders and the backup, in that order, or else the one that holds most. A copy
/// in another app's folder is only ever read, so one that can't be read is passed over.
Copy BestCopyInstead(const Store& store) {
    std::vector<Copy> copies;
    for (const std::string& path : {store.internalPath, store.externalPath}) {
        if (path != store.path) copies.push_back(Examine(path));
    }
    copies.push_back(Needed(Examine(store.backupPath)));
    return *std::ranges::max_element(copies, std::less(), &Copy::quality);
}

void Remember(Store& store, std::optional<Identity> identity, std::string text) {
    store.known = identity;
    store.knownText = std::move(text);
}

/// The file that a save is written to: the one that a linked save leads to.
std::string SavedFile(const Store& store) {
    std::error_code error;
    std::string file = WholeFile::FinalTarget(store.path, error);
    return error ? store.path : file;
}

/// The save may sit in a synced folder, and the sync bring in another computer's save while the game runs, or its
/// link be turned to another file: a file at the save's place that the game did not read or write is kept beside the
/// save before the game's own state replaces it, kept from other eyes as the file was. One that can't be kept is not
/// replaced. `aside` gets the name of the copy kept now, and `failedOn` the file that a failure is met on.
std::error_code KeepChanged(const Store& store, std::string& aside, std::string* failedOn = nullptr) {
    if (IdentityAt(store.path) == store.known) return {};
    const Copy found = Examine(store.path);
    if (found.error == std::errc::no_such_file_or_directory) return {};
    if (found.isTooLarge()) {
        const std::optional<std::string> moved = MoveAside(found, true, ".changed");
        if (moved) aside = *moved;
        if (!moved && failedOn) *failedOn = SavedFile(store);
        return moved ? std::error_code() : found.error;
    }
    if (found.error) {
        if (failedOn) *failedOn = SavedFile(store);
        Log::Warning("Another program changed the save file " + PathText::Escaped(store.path) +
                     ", which can't be kept: " + found.error.message());
        return found.error;
    }
    if (!found.isWorthKeeping() || found.text == store.knownText) return {};
    const std::string name = NameAside(store.path, found, ".changed");
    if (name.empty()) return {};
    if (const std::error_code error = Write(name, *found.text, WholeFile::Link::Replaced, nullptr, store.path)) {
        if (failedOn) *failedOn = name;
        return error;
    }
    Log::Warning("Another program changed the save file " + PathText::Escaped(store.path) + ", which is kept as " +
                 PathText::Escaped(name));
    aside = name;
    return {};
}

}  // namespace

const std::string& PlayerPrefs::PERSISTENT_DATA_PATH() {
    return OpenStore().folder;
}

const std::string& PlayerPrefs::INTERNAL_PATH() {
    return OpenStore().internalPath;
}

const std::string& PlayerPrefs::EXTERNAL_PATH() {
    return OpenStore().externalPath;
}

const std::string& PlayerPrefs::PATH() {
    return OpenStore().path;
}

const std::string& PlayerPrefs::BACKUP_PATH() {
    return OpenStore().backupPath;
}

PreferenceTable& PlayerPrefs::table() {
    return OpenStore().table;
}

const std::string& PlayerPrefs::lastBuildSaveContents() {
    return OpenStore().lastBuild;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return table().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    table().Remove(key);
}

void PlayerPrefs::DeleteAll() {
    table().Clear();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = FindAs<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = FindAs<float>(key);
    return value ? *value : defaultValue;
}

std::optional<std::string> PlayerPrefs::GetString(std::string_view key) {
    const std::string* value = FindAs<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    table().Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    table().Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    table().Set(key, std::string(value));
}

void PlayerPrefs::Close() {
    TheStore().opened = false;
}

void PlayerPrefs::Load() {
    Store& store = OpenStore();
    // Taken before the read, so that a file changed while it is read is not taken for the one read.
    std::optional<Identity> read = IdentityAt(store.path);
    Copy file = Needed(Examine(store.path));
    std::string known = file.text.value_or("");
    if (file.quality != Quality::Clean) {
        Copy instead = BestCopyInstead(store);
        const bool isKept = !file.isWorthKeeping() || KeepDamaged(file, true);
        if (!isKept) {
            // The game plays on from the better copy, but the file stays as it is until it can be kept: the first save
            // takes it for another program's, and keeps it aside first or fails.
            Log::Warning("The save file " + PathText::Escaped(store.path) +
                         " is left as it is, as no copy of it can be kept");
            read.reset();
            known.clear();
        }
        if (instead.quality > file.quality) {
            if (isKept && !WriteSave(store, *instead.text, read)) {
                Log::Warning("The save file is taken from " + PathText::Escaped(instead.path));
                known = *instead.text;
            } else if (isKept) {
                Log::Warning("The save file can't be taken from " + PathText::Escaped(instead.path) +
                             ". The game plays on from it");
            }
            file = std::move(instead);
        }
    }
    Remember(store, read, known);
    if (file.text) Parse(*file.text);
}

void PlayerPrefs::Backup() {
    const Store& store = OpenStore();
    const Copy file = Needed(Examine(store.path));
    if (file.quality != Quality::Clean) return;
    const Copy backup = Examine(store.backupPath);
    // A link gives way, whatever it leads to, and that is left alone.
    const bool isLink = IsLink(store.backupPath);
    if (backup.isUnreadable() && !isLink) {
        Log::Warning("The backup " + PathText::Escaped(backup.path) +
                     " is left as it is, as it can't be read: " + backup.error.message());
        return;
    }
    if (backup.text == file.text && !isLink) return;
    if (backup.quality != Quality::Clean && backup.isWorthKeeping() && !KeepDamaged(backup)) {
        Log::Warning("The backup " + PathText::Escaped(backup.path) +
                     " is left as it is, as no copy of it can be kept");
        return;
    }
    (void)Write(store.backupPath, *file.text);  // Write logs a failure; the save itself is whole.
}

bool PlayerPrefs::Parse(std::string_view text) {
    auto contents = SaveText::Read(text);
    if (contents) table() = std::move(contents->table);
    return contents.has_value();
}

const std::string& PlayerPrefs::BuildSaveContents() {
    Store& store = OpenStore();
    store.lastBuild = SaveText::Write(store.table);
    return store.lastBuild;
}

void PlayerPrefs::Save() {
    Store& store = OpenStore();
    const std::string& contents = BuildSaveContents();
    std::string aside, failedOn;
    std::error_code error = KeepChanged(store, aside, &failedOn);
    if (!aside.empty()) changeKeptAside()(aside);
    std::optional<Identity> written;
    if (!error) error = WriteSave(store, contents, written);
    if (error && failedOn.empty()) failedOn = SavedFile(store);
    if (error && !std::exchange(store.isFailing, true)) saveFailed()(error, failedOn);
    if (error) return;
    store.isFailing = false;
    Remember(store, written, contents);
}

std::optional<std::string> PlayerPrefs::KeepChangedFile() {
    std::string aside;
    (void)KeepChanged(OpenStore(), aside);  // A file that can't be kept fails the save that follows.
    return aside.empty() ? std::nullopt : std::optional(aside);
}

Event<std::error_code, const std::string&>& PlayerPrefs::saveFailed() {
    static Event<std::error_code, const std::string&> event;
    return event;
}

Event<const std::string&>& PlayerPrefs::changeKeptAside() {
    static Event<const std::string&> event;
    return event;
}

bool PlayerPrefs::isFailing() {
    return OpenStore().isFailing;
}

MissingSaveFolder::MissingSaveFolder(const std::string& link, const std::string& folder)
    : std::runtime_error("The save " + link + " is a link into " + folder + ", which is missing"),
      _link(link),
      _folder(folder) {}

UnreadableSaveFile::UnreadableSaveFile(const std::string& path, std::error_code error)
    : std::runtime_error("Cannot read " + path + ": " + error.message()), _path(path), _error(error) {}

}  // namespace vantrel::Brenth
