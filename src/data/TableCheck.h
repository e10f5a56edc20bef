#pragma once

#include <string>
#include <vector>

namespace vantrel {

class GameData;

/// What the game requires of its tables beyond their form. Each error is one sentence that names the record.
namespace TableCheck {

/// Looks at the tables, and at whether the files that they name exist. It builds nothing, so it suits the game's start.
std::vector<std::string> Errors(GameData& data);
/// Builds every item's template, and looks for the parts that the game takes from it.
std::vector<std::string> TemplateErrors(const GameData& data);

}  // namespace TableCheck
}  // namespace vantrel
