#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/storage/PreferenceTable.h"

/// The format of the save file and of its cloud copy: one line of Base64 over a run of UTF-8 records. A record is a
/// type tag, SEPARATOR, the key, SEPARATOR, the value and SECTION.
namespace vantrel::SaveText {

inline constexpr std::string_view SEPARATOR = "{BPP.Separator}";
inline constexpr std::string_view SECTION = "\n{BPP.Section}\n";

struct Contents {
    /// The records before the first repeated key or bad value.
    PreferenceTable table;
    /// No record stopped the reading, and the text does not end inside one.
    bool whole = false;
};

std::string Write(const PreferenceTable& table);
/// Nothing when the text is not Base64.
std::optional<Contents> Read(std::string_view text);
bool IsWhole(std::string_view text);

}  // namespace vantrel::SaveText
