#include "foundation/storage/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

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

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

std::error_code Replace(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteToDisk(temporary, contents);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace vantrel::WholeFile
