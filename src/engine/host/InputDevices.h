// What is plugged into the machine.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

class InputDevices {
public:
    virtual ~InputDevices() = default;

    /// One for each connected pad; empty for one that gives no name.
    virtual std::vector<std::string> joystickNames() const = 0;
};

}  // namespace vantrel
