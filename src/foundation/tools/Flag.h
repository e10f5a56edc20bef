#pragma once

#include <initializer_list>

namespace vantrel {

/// A set of bits.
struct Flag {
    int value = 0;

    Flag() = default;
    Flag(std::initializer_list<int> flags) {
        for (int flag : flags) Set(flag);
    }

    /// True when any bit of `flag` is set.
    bool Check(int flag) const { return (value & flag) != 0; }
    void Set(int flag) { value |= flag; }
    void Remove(int flag) { value &= ~flag; }
};

}  // namespace vantrel
