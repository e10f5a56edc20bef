#pragma once

#include "engine/host/Host.h"
#include "engine/host/InputDevices.h"

namespace vantrel::InputTool {

/// The connected pads that have a name.
inline std::vector<std::string> GetJoystickNames() {
    const InputDevices* devices = Host::Find<InputDevices>();
    std::vector<std::string> names = devices ? devices->joystickNames() : std::vector<std::string>();
    std::erase(names, "");
    return names;
}

}  // namespace vantrel::InputTool
