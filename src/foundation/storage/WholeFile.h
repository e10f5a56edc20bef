#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Files that are read and written in one piece.
namespace vantrel::WholeFile {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// The same, telling why: a missing file gives `std::errc::no_such_file_or_directory`.
std::optional<std::string> Read(const std::string& path, std::error_code& error);

/// Whatever happens meanwhile, a kill, a full disk or a power cut included, the path holds either all of its old
/// contents or all of the new ones.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);

}  // namespace vantrel::WholeFile
