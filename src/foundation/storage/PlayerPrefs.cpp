#include "foundation/storage/PlayerPrefs.h"

#include <filesystem>

#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "foundation/android/AndroidTool.h"
#include "foundation/storage/WholeFile.h"

namespace vantrel::Brenth {
namespace {

std::string SaveFileIn(const std::string& folder) {
    return folder + "/" + std::string(PlayerPrefs::FILENAME);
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
};

Store& TheStore() {
    static Store store;
    return store;
}

Store& OpenStore() {
    Store& store = TheStore();
    if (!store.opened) {
        store = Store{.opened = true};
        PlayerPrefs::Backup();
        PlayerPrefs::Load();
    }
    return store;
}

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(PlayerPrefs::table().Find(key));
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void Write(const std::string& path, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(PlayerPrefs::PERSISTENT_DATA_PATH(), ignored);
    if (const auto error = WholeFile::Replace(path, contents)) {
        Log::Error("Cannot write " + path + ": " + error.message());
    }
}

std::optional<std::string> ReadIfWhole(const std::string& path) {
    auto text = WholeFile::Read(path);
    return text && SaveText::IsWhole(*text) ? text : std::nullopt;
}

void RestoreFromAndroidFolders(const Store& store) {
    for (const std::string& source : {store.internalPath, store.externalPath}) {
        if (source == store.path || !Exists(source)) continue;
        if (const auto text = WholeFile::Read(source)) Write(store.path, *text);
        return;
    }
}

/// An earlier damaged file is never overwritten: it may be the one that can still be mended by hand.
void KeepDamagedFile(const std::string& path, const std::optional<std::string>& text) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside) && (!text || WholeFile::Read(aside) != text); ++number) {
        aside = path + ".damaged" + std::to_string(number);
    }
    Log::Warning("The save file is damaged. It is kept as " + aside);
    if (text) {
        Write(aside, *text);
    } else {
        std::error_code ignored;
        std::filesystem::rename(path, aside, ignored);
    }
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
    if (!Exists(PATH())) RestoreFromAndroidFolders(OpenStore());
    if (!Exists(PATH())) return;

    auto text = WholeFile::Read(PATH());
    if (!text || !SaveText::IsWhole(*text)) {
        KeepDamagedFile(PATH(), text);
        if (auto backup = ReadIfWhole(BACKUP_PATH())) {
            text = std::move(backup);
            Write(PATH(), *text);
        }
    }
    if (text) Parse(*text);
}

void PlayerPrefs::Backup() {
    if (const auto text = ReadIfWhole(PATH())) Write(BACKUP_PATH(), *text);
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
    Write(PATH(), BuildSaveContents());
}

}  // namespace vantrel::Brenth
