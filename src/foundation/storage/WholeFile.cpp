#include "foundation/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

namespace vantrel::WholeFile {
namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr int MOST_LINKS = 40;  ///< as many as the system follows
constexpr std::string_view TEMPORARY = ".tmp";
constexpr int MOST_TEMPORARY_NAMES = 100;  ///< `.tmp`, then `.tmp2` to `.tmp100`

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The digits after `.tmp` in a temporary file's name: none, or 2 to `MOST_TEMPORARY_NAMES`.
bool IsTemporaryNumber(std::string_view digits) {
    if (digits.empty()) return true;
    if (digits.front() == '0' || digits.size() > 3) return false;
    const int number = std::stoi(std::string(digits));
    return number >= 2 && number <= MOST_TEMPORARY_NAMES;
}

std::error_code WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// A file in a synced or shared folder may have been kept from other eyes, or belong to someone else's group: what
/// takes its place is given the same.
void TakeOwnershipOf(int file, const std::string& replaced, const std::string& permissionsOf) {
    struct stat status {};
    if (stat(replaced.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        if (permissionsOf.empty() || stat(permissionsOf.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    }
    (void)fchown(file, status.st_uid, status.st_gid);  // only the superuser may give a file away
    fchmod(file, status.st_mode & 07777);
}

/// A new file beside `target`, named `temporary`: the first of its temporary names that nothing holds. Whatever stands
/// in their place, a file left by a kill, a folder, a link or a pipe, is neither removed nor written to.
int CreateTemporaryFile(const std::string& target, std::string& temporary) {
    for (int number = 1; number <= MOST_TEMPORARY_NAMES; ++number) {
        temporary = target + std::string(TEMPORARY) + (number == 1 ? "" : std::to_string(number));
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

Stamp StampFrom(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

std::error_code WriteToDisk(int file, std::string_view contents, const std::string& replaced,
                            const std::string& permissionsOf, Stamp* written) {
    TakeOwnershipOf(file, replaced, permissionsOf);
    std::error_code error = WriteAll(file, contents);
    if (!error && fsync(file) != 0) error = LastError();
    struct stat status {};
    if (!error && written && fstat(file, &status) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    if (!error && written) *written = StampFrom(status);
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

}  // namespace

bool Stamp::isSameWriteAs(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<Stamp> StampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return StampFrom(status);
}

std::string FinalTarget(std::string path, std::error_code& error) {
    error.clear();
    for (int link = 0; link <= MOST_LINKS; ++link) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : std::filesystem::path(path).parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

void RemoveLeftovers(const std::string& folder, const std::function<bool(std::string_view name)>& isWritten) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::string_view written = name;
        while (!written.empty() && std::isdigit(static_cast<unsigned char>(written.back()))) written.remove_suffix(1);
        if (!written.ends_with(TEMPORARY) || !IsTemporaryNumber(std::string_view(name).substr(written.size())))
            continue;
        written.remove_suffix(TEMPORARY.size());
        struct stat status {};
        if (!isWritten(written) || lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        unlink(entry.path().c_str());
    }
}

namespace {

/// A socket can't be opened at all, and a device may refuse to be; neither is a file.
std::error_code OpenError(const std::string& path) {
    const int number = errno;
    if (number == ENOTDIR) return std::make_error_code(std::errc::no_such_file_or_directory);
    struct stat status {};
    if (number != ENOENT && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        return Fault::NotARegularFile;
    }
    return {number, std::generic_category()};
}

std::error_code KindError(int file, std::size_t& size) {
    struct stat status {};
    if (fstat(file, &status) != 0) return LastError();
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return Fault::NotARegularFile;
    if (static_cast<std::uintmax_t>(status.st_size) > MOST_BYTES) return Fault::TooLarge;
    size = static_cast<std::size_t>(status.st_size);
    return {};
}

/// The file may grow while it is read.
std::error_code ReadAll(int file, std::string& contents) {
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = read(file, buffer, sizeof buffer);
        if (count < 0 && errno != EINTR) return LastError();
        if (count == 0) return {};
        if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
        if (contents.size() > MOST_BYTES) return Fault::TooLarge;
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

/// A pipe opened without `O_NONBLOCK` would wait for a writer, forever.
std::optional<std::string> Read(const std::string& path, std::error_code& error) {
    error.clear();
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        error = OpenError(path);
        return std::nullopt;
    }
    std::string contents;
    std::size_t size = 0;
    error = KindError(file, size);
    if (!error) {
        contents.reserve(size);
        error = ReadAll(file, contents);
    }
    close(file);
    return error ? std::nullopt : std::optional(std::move(contents));
}

/// The rename that makes the new contents whole would replace a link by a file, so it is done where the link leads.
std::error_code Replace(const std::string& path, std::string_view contents, Link link, Stamp* written,
                        const std::string& permissionsOf) {
    std::error_code error;
    const std::string target = link == Link::Kept ? FinalTarget(path, error) : path;
    if (error) return error;
    std::string temporary;
    const int file = CreateTemporaryFile(target, temporary);
    if (file < 0) return LastError();
    error = WriteToDisk(file, contents, target, permissionsOf, written);
    if (!error) std::filesystem::rename(temporary, target, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    return SyncFolderOf(target);
}

}  // namespace vantrel::WholeFile
