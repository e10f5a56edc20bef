#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "data/player/LapTimeData.h"

namespace vantrel {

/// The lap-time records of all races by name, in the order in which they were first asked for.
class LapTimeBook {
public:
    /// Adds an empty record when there is none. The reference is good until the book is cleared or parsed.
    LapTimeData& Get(std::string_view name);
    void Clear() { _records.clear(); }

    /// A line "NAME:TIMES" for each record that has a total time.
    std::string ToSaveString() const;
    /// Replaces all records. A bad line spoils only its own record.
    void ParseSaveString(std::string_view text);

private:
    std::deque<std::pair<std::string, LapTimeData>> _records;
};

}  // namespace vantrel
