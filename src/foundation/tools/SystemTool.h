#pragma once

#include <string>

namespace vantrel::SystemTool {

/// 40 random letters and digits, drawn once in a run.
const std::string& deviceUniqueID();

}  // namespace vantrel::SystemTool
