// The enabled components of one class, in the order in which they were enabled.
#pragma once

#include <vector>

namespace vantrel {

template <class T>
std::vector<T*>& EnabledList() {
    // Never destroyed: components may still be disabled while the process ends.
    static auto* list = new std::vector<T*>();
    return *list;
}

}  // namespace vantrel
