#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Files that are read and written in one piece.
namespace vantrel::WholeFile {

/// Why a path could not serve as a file, where the system has no error of its own for it.
enum class Fault {
    NotARegularFile = 1,  ///< a folder, a pipe, a device, a socket
    TooLarge,             ///< far larger than any file that the game writes
};
std::error_code make_error_code(Fault fault);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// The same, telling why: a missing file gives `std::errc::no_such_file_or_directory`.
std::optional<std::string> Read(const std::string& path, std::error_code& error);

/// Whatever happens meanwhile, a kill, a full disk or a power cut included, the path holds either all of its old
/// contents or all of the new ones.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);

}  // namespace vantrel::WholeFile

template <>
struct std::is_error_code_enum<vantrel::WholeFile::Fault> : std::true_type {};
