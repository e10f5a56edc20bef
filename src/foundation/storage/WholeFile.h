#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Files that are read and written in one piece.
namespace vantrel::WholeFile {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Whatever happens meanwhile, a kill or a full disk included, the path holds either all of its old contents or all of
/// the new ones.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);

}  // namespace vantrel::WholeFile
