/*
 * Looks the bridge up at the host on every call, so a replaced bridge is noticed at once.
 */
#include "foundation/android/AndroidCall.h"

#include "engine/host/Host.h"

namespace vantrel::AndroidCall {

AndroidBridge& Bridge() {
    if (auto* bridge = Host::Find<AndroidBridge>()) return *bridge;
    throw AndroidError("There is no Android bridge");
}

}  // namespace vantrel::AndroidCall
