#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class Fields;
class Node;

enum class SpeedUnit { KPH, MPH };

/// What goes with one of the game's languages.
struct LocalizeData {
    std::string language;  ///< the system's name for it, and its column in the string table
    std::string showText;  ///< its own name for itself
    SpeedUnit speedUnit = SpeedUnit::KPH;
    std::string helpMailURL;  ///< empty for the default

    void Describe(Fields& fields);
};

/// The names of the countries, with "-" for a blank. Authored as a map from each name to the code of its flag.
class CountryList : public std::vector<std::string> {
public:
    void Read(const Node& node);
    /// The ISO 3166 code in lower case; empty for a name that is not in the list.
    std::string_view FlagCode(std::string_view country) const;

private:
    std::vector<std::string> _flagCodes;
};

}  // namespace vantrel
