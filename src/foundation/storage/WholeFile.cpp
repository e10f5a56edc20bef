#include "foundation/storage/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vantrel::WholeFile {
namespace {

constexpr mode_t FILE_MODE = 0644;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteToDisk(const std::string& path, std::string_view contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FILE_MODE);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(file, contents);
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// The rename is only lasting once the folder that holds the name is on the disk too.
std::error_code SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return LastError();
    std::error_code error;
    if (fsync(file) != 0) error = LastError();
    close(file);
    return error;
}

std::error_code ReadAll(int file, std::string& contents) {
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = read(file, buffer, sizeof buffer);
        if (count < 0 && errno != EINTR) return LastError();
        if (count == 0) return {};
        if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
    }
}

class FaultCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int fault) const override {
        switch (static_cast<Fault>(fault)) {
            case Fault::NotARegularFile: return "Not a regular file";
            case Fault::TooLarge: return "File too large to be a save";
        }
        return "Unknown fault";
    }
};

}  // namespace

std::error_code make_error_code(Fault fault) {
    static const FaultCategory category;
    return {static_cast<int>(fault), category};
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    return Read(path, ignored);
}

std::optional<std::string> Read(const std::string& path, std::error_code& error) {
    error.clear();
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = LastError();
        if (error == std::errc::not_a_directory) error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    std::string contents;
    error = ReadAll(file, contents);
    close(file);
    return error ? std::nullopt : std::optional(std::move(contents));
}

std::error_code Replace(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteToDisk(temporary, contents);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    return SyncFolderOf(path);
}

}  // namespace vantrel::WholeFile
