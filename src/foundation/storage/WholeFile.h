#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Files that are read and written in one piece. Only a regular file is read, and only up to `MOST_BYTES`: a pipe, a
/// device or a huge file in a file's place is told, never waited on or read into memory. A path that is a symbolic
/// link stays one unless the writer asks otherwise: what is written replaces the file that it names. A file that is
/// replaced keeps its permissions and, where the system lets it, its owner.
namespace vantrel::WholeFile {

/// Why a path could not serve as a file, where the system has no error of its own for it.
enum class Fault {
    NotARegularFile = 1,  ///< a pipe, a device, a socket
    TooLarge,             ///< far larger than any file that the game writes
};
std::error_code make_error_code(Fault fault);

/// The largest file that is read, in bytes: the save, the largest file that the game reads this way, is under 100 KB.
inline constexpr std::size_t MOST_BYTES = std::size_t{64} << 20;

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// The same, telling why: a missing file, or a link to none, gives `std::errc::no_such_file_or_directory`, a folder
/// `std::errc::is_a_directory`, a loop of links `std::errc::too_many_symbolic_link_levels`.
std::optional<std::string> Read(const std::string& path, std::error_code& error);

/// What a write does where the path is a symbolic link.
enum class Link {
    Kept,      ///< the file that it names is replaced, in its own folder; a link to nothing gets that file
    Replaced,  ///< the link gives way to the file
};

/// What tells one file from another at a path: where it is on the disk, its size and the times of its last change.
struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::timespec modified{};
    std::timespec changed{};  ///< A rename of the file may move it, on some file systems.

    /// The same file, as its writer left it, whatever its change time.
    bool isSameWriteAs(const Stamp& other) const;
    friend bool operator==(const Stamp& a, const Stamp& b) {
        return a.isSameWriteAs(b) && a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
    }
};
/// The stamp of the file that a path names at the end of its links; nothing where there is none.
std::optional<Stamp> StampOf(const std::string& path);

/// Whatever happens meanwhile, a kill, a full disk or a power cut included, the path holds either all of its old
/// contents or all of the new ones. The new contents are written beside the file as `NAME.tmp`, or `NAME.tmp2` and on
/// where something holds that name, and renamed over it. `written`, when given, gets the new file's stamp as it was
/// before the rename: what was written, even when another program puts a file of its own there at the same instant.
/// A new file that replaces none takes the permissions of `permissionsOf` when that is given, before it holds anything.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents, Link link = Link::Kept,
                                      Stamp* written = nullptr, const std::string& permissionsOf = {});

/// Removes what writes killed before their end left in `folder`: the regular files named as a temporary file of a
/// file whose name `isWritten` accepts. What is not a regular file under such a name, a link, a folder or a pipe, is
/// not the game's, and stays.
void RemoveLeftovers(const std::string& folder, const std::function<bool(std::string_view name)>& isWritten);

/// The file that a path names at the end of its links: the path itself when it is no link, even when it is missing. A
/// loop gives `std::errc::too_many_symbolic_link_levels`.
std::string FinalTarget(std::string path, std::error_code& error);

}  // namespace vantrel::WholeFile

template <>
struct std::is_error_code_enum<vantrel::WholeFile::Fault> : std::true_type {};
