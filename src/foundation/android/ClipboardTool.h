#pragma once

#include <string>

namespace vantrel::ClipboardTool {

/// Puts the text on the system's clipboard a moment later. A failure is not reported.
void setText(std::string value);

}  // namespace vantrel::ClipboardTool
