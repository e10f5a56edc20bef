#pragma once

#include "engine/scene/TypeName.h"

namespace vantrel::VariableTool {

/// The name of a member: `GetVariableName<&Door::openTime>()` is "openTime".
template <auto Member>
constexpr std::string_view GetVariableName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

}  // namespace vantrel::VariableTool
