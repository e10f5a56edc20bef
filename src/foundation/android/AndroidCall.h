#pragma once

#include <string_view>

#include "engine/host/AndroidBridge.h"

/// Short forms of the bridge's calls. Each throws `AndroidError` when the host has no bridge, when the call fails, and
/// when its result is not of the type asked for.
namespace vantrel::AndroidCall {

AndroidBridge& Bridge();

template <class T>
T As(AndroidValue value) {
    if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
    throw AndroidError("An Android call gave null or a value of another type");
}

inline AndroidValue Call(const AndroidHandle& target, std::string_view method, const AndroidArguments& arguments = {}) {
    return Bridge().Call(target, method, arguments);
}

inline AndroidHandle CallForObject(const AndroidHandle& target, std::string_view method,
                                   const AndroidArguments& arguments = {}) {
    return As<AndroidHandle>(Call(target, method, arguments));
}

}  // namespace vantrel::AndroidCall
