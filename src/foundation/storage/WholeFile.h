#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Files that are read and written in one piece. Only a regular file is read, and only up to `MOST_BYTES`: a pipe, a
/// device or a huge file in a file's place is told, never waited on or read into memory. A path that is a symbolic
/// link stays one: what is written replaces the file that it names.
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

/// Whatever happens meanwhile, a kill, a full disk or a power cut included, the path holds either all of its old
/// contents or all of the new ones. Through a symbolic link, the file that it names is replaced in its own folder, and
/// the link is kept; a link to nothing gets the file that it names.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);

}  // namespace vantrel::WholeFile

template <>
struct std::is_error_code_enum<vantrel::WholeFile::Fault> : std::true_type {};
