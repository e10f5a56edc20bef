// Text files as lists of lines. The lines are UTF-8; `encoding` names the file's, such as "UTF-16" or "EUC-KR".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::FileTool {

inline constexpr const char* DEFAULT_ENCODING = "UTF-8";

/// Line breaks at the end of the file give no lines, so an empty file is one empty line. Nothing on any failure.
std::optional<std::vector<std::string>> File2List(const std::filesystem::path& path,
                                                  const std::string& encoding = DEFAULT_ENCODING);

/// Replaces the file, ending each line with "\r\n". A failed write is tried again after a second, ten times in all.
bool List2File(const std::filesystem::path& path, const std::vector<std::string>& list,
               const std::string& encoding = DEFAULT_ENCODING);

}  // namespace vantrel::FileTool
