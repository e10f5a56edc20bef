#pragma once

#include <string>
#include <vector>

/// The screens, overlays and passes that only a developer reaches. They open over the lobby.
namespace vantrel::DeveloperViews {

std::vector<std::string> names();
/// False for an unknown name.
bool Open(const std::string& name);

}  // namespace vantrel::DeveloperViews
